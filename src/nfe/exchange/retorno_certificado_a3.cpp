#include "nfe/exchange/retorno_certificado_a3.h"

#include "params/faturamento/paranfe.h"
#include "platform/win1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

TTrataRetornoCertificadoA3::TTrataRetornoCertificadoA3(TSQLConnection* Conexao, const QString& Arquivo,
                                                       const QString& CodEmpresa)
    : conexao_(Conexao),
      arquivo_(Arquivo.endsWith(QLatin1String(".txt")) ? Arquivo : Arquivo + QStringLiteral(".txt")),
      codEmpresa_(CodEmpresa)
{
}

QString TTrataRetornoCertificadoA3::MensagemPorCodigo(int Codigo)
{
    switch (Codigo) {
    case 1:
        return QStringLiteral("A operação foi cancelada pelo usuário.");
    case 2:
        return QStringLiteral("Certificado digital não encontrado!\rVerifique se o certificado digital A3 está "
                              "conectado.");
    case 3:
        return QStringLiteral("Erro ao assinar XML.\rVerifique se o certificado digital A3 está conectado.");
    default:
        return QString();
    }
}

int TTrataRetornoCertificadoA3::CodigoMensagem(const QString& Mensagem)
{
    for (int codigo = 1; codigo <= 3; ++codigo)
        if (Mensagem == MensagemPorCodigo(codigo))
            return codigo;
    return 0;
}

QString TTrataRetornoCertificadoA3::NormalizaTexto(const QString& Texto)
{
    QString t = Texto.trimmed();
    if (t.isEmpty())
        return t;
    static const QString de = QStringLiteral("çàáóãêôüÇÀÁÓÃÊÔÜéíúÉÍÚâõÂÕ");
    static const QString para = QStringLiteral("caaoaeoucaaoaeoueiueiuaoao");
    for (QChar& c : t) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = para[i];
    }
    for (const QChar sinal : {QChar(u'§'), QChar(u'$'), QChar(u'@'), QChar(u'£'), QChar(u'#')})
        t.replace(sinal, QLatin1Char(' '));
    t.replace(QStringLiteral("1ª"), QStringLiteral("1")).replace(QStringLiteral("1º"), QStringLiteral("1"));
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

QString TTrataRetornoCertificadoA3::RetornaMensagem(TEstadoAssinaturaA3* Estado) const
{
    const std::unique_ptr<TParanfe> parametros = TParanfeDao(conexao_).Busca(codEmpresa_);
    if (!parametros || parametros->GetCertificadoa3() != QLatin1String("S"))
        return QString();
    QFile f(arquivo_);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // The console wrote UTF-8 or Windows-1252.
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(bytes);
    if (utf8.hasError())
        texto = plataforma::win1252::decodificar(bytes);
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    QString erro;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].contains(QStringLiteral("Erro Fatal"))) {
            erro = QLatin1Char('-') + (i + 1 < linhas.size() ? linhas[i + 1].trimmed() : QString());
            break;
        }
    if (erro.isEmpty())
        return QString();
    if (erro.contains(QStringLiteral("cancel")))
        return MensagemPorCodigo(1);
    const QString normal = NormalizaTexto(erro).toLower();
    if (normal.contains(QStringLiteral("certificado digital nao encontrado"))
        || normal.contains(QStringLiteral("certificado digital não encontrado")) || normal.contains(QStringLiteral("not found")))
        return MensagemPorCodigo(2);
    if (normal.contains(QStringLiteral("falha na etapa de assinatura")) || normal.contains(QStringLiteral("ssl"))) {
        if (Estado)
            Estado->FalhaAssinaturaA3 = true;
        return MensagemPorCodigo(3);
    }
    return QString();
}
