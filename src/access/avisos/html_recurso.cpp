#include "access/avisos/html_recurso.h"

#include "core/funcoes/excecao.h"
#include "core/texto/rotinas_texto.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

namespace {

bool caractereLivreUrl(QChar c)
{
    return c == u'-' || c == u'.' || c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')
           || (c >= u'a' && c <= u'z');
}


}  // namespace

QString THTMLRecurso::FCodificaURL(const QString& Texto)
{
    QString saida;
    for (const QChar c : Texto) {
        if (caractereLivreUrl(c))
            saida += c;
        else
            saida += QStringLiteral("%%1").arg(FCodigoCaractere(QString(c)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return saida;
}

QString THTMLRecurso::FNomeRecurso(const TNome& Recurso)
{
    if (const std::optional<int> numero = Recurso.Numero())
        return QStringLiteral("#") + QString::number(*numero);
    return Recurso.Nome();
}

QString THTMLRecurso::FURLRecurso(const QString& ArquivoModulo, const TNome& Nome, const std::optional<TNome>& Tipo)
{
    if (ArquivoModulo.isEmpty() || (!Nome.Numero() && Nome.Nome().isEmpty()))
        throw Exception(QStringLiteral("O módulo e o nome do recurso devem ser informados."));
    QString url = QStringLiteral("res://") + FCodificaURL(ArquivoModulo);
    if (Tipo)
        url += QStringLiteral("/") + FCodificaURL(FNomeRecurso(*Tipo));
    return url + QStringLiteral("/") + FCodificaURL(FNomeRecurso(Nome));
}

QString THTMLRecurso::ArquivoModulo()
{
    const QString caminho = QCoreApplication::applicationFilePath();
    return caminho.isEmpty() ? QStringLiteral("Movanta") : caminho;
}

QString THTMLRecurso::FURLRecursoModulo(const TNome& Nome, const std::optional<TNome>& Tipo)
{
    return FURLRecurso(ArquivoModulo(), Nome, Tipo);
}

QString THTMLRecurso::RecursoDoModulo(const QString& Endereco)
{
    const QString prefixo = QStringLiteral("res://") + FCodificaURL(ArquivoModulo()) + QStringLiteral("/");
    if (!Endereco.startsWith(prefixo))
        return {};
    const QStringList partes = Endereco.mid(prefixo.size()).split(u'/');
    if (partes.size() > 2 || (partes.size() == 2 && partes[0] != FCodificaURL(FNomeRecurso(RT_HTML))))
        return {};
    // The program's documents have plain names, so the percent escapes of
    // their addresses are ASCII.
    return QUrl::fromPercentEncoding(partes.back().toLatin1());
}
