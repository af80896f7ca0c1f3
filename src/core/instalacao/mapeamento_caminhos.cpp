#include "core/instalacao/mapeamento_caminhos.h"

#include "core/instalacao/configuracao_instalacao.h"
#include "platform/ini_file.h"

#include <QPair>
#include <optional>

namespace caminhos {

namespace {

QString comBarras(QString caminho)
{
    caminho.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return caminho;
}

QString semBarraFinal(QString caminho)
{
    while (caminho.size() > 1 && caminho.endsWith(QLatin1Char('/')))
        caminho.chop(1);
    return caminho;
}

// The longest key of [Caminhos] that covers the path, as its local folder and
// the rest of the path after it; nothing when no key does.
std::optional<QPair<QString, QString>> mapeamento(const QString& caminho)
{
    QString melhorOrigem;
    QString melhorDestino;
    const QStringList entradas = TIniFile(instalacao::arquivo()).ReadSectionValues(QStringLiteral("Caminhos"));
    for (const QString& entrada : entradas) {
        const qsizetype igual = entrada.indexOf(QLatin1Char('='));
        if (igual <= 0)
            continue;
        const QString origem = semBarraFinal(comBarras(entrada.left(igual).trimmed()));
        const QString destino = entrada.mid(igual + 1).trimmed();
        if (origem.isEmpty() || destino.isEmpty() || origem.size() <= melhorOrigem.size())
            continue;
        if (!caminho.startsWith(origem, Qt::CaseInsensitive))
            continue;
        // Only whole folder names: "C:/Movanta" does not map "C:/Movanta2".
        if (caminho.size() > origem.size() && caminho.at(origem.size()) != QLatin1Char('/')
            && !origem.endsWith(QLatin1Char('/')))
            continue;
        melhorOrigem = origem;
        melhorDestino = destino;
    }
    if (melhorOrigem.isEmpty())
        return std::nullopt;
    QString resto = caminho.mid(melhorOrigem.size());
    if (resto.startsWith(QLatin1Char('/')))
        resto.remove(0, 1);
    return QPair<QString, QString>(melhorDestino, resto);
}

QString juntar(const QString& destino, const QString& resto)
{
    return resto.isEmpty() ? destino : semBarraFinal(destino) + QLatin1Char('/') + resto;
}

}  // namespace

QString mapearCaminho(const QString& Caminho)
{
    const QString caminho = comBarras(Caminho.trimmed());
    if (caminho.isEmpty())
        return caminho;
    const auto m = mapeamento(caminho);
    return m ? juntar(m->first, m->second) : caminho;
}

QString caminhoMapeado(const QString& Caminho)
{
    const QString caminho = comBarras(Caminho.trimmed());
    const auto m = caminho.isEmpty() ? std::nullopt : mapeamento(caminho);
    if (!m || m->second.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    return juntar(m->first, m->second);
}

bool caminhoDeRede(const QString& Caminho)
{
    const QString texto = Caminho.trimmed();
    if (texto.startsWith(QStringLiteral("\\\\")))
        return true;
    const QString caminho = semBarraFinal(comBarras(texto));
    if (caminho.isEmpty())
        return false;
    const QStringList entradas = TIniFile(instalacao::arquivo()).ReadSectionValues(QStringLiteral("Caminhos"));
    for (const QString& entrada : entradas) {
        const qsizetype igual = entrada.indexOf(QLatin1Char('='));
        if (igual <= 0 || !entrada.left(igual).trimmed().startsWith(QStringLiteral("\\\\")))
            continue;
        const QString destino = semBarraFinal(comBarras(entrada.mid(igual + 1).trimmed()));
        if (destino.isEmpty())
            continue;
        if (caminho.compare(destino, Qt::CaseSensitive) == 0
            || caminho.startsWith(destino.endsWith(QLatin1Char('/')) ? destino : destino + QLatin1Char('/')))
            return true;
    }
    return false;
}

}  // namespace caminhos
