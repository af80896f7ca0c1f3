// libFuzzer target over the scanners of the city halls' answers: São Paulo
// and Campinas (success, messages, RPS keys), Montes Claros (the
// cancellation's messages) and the ABRASF 2.04 RPS consultation's
// normaliser. For any text each must give what a plain reading of the whole
// text gives (the scanners read each tag from where it stands, in time in
// proportion to the text), and none, the normaliser included, may crash,
// hang or trip a sanitizer. The first byte picks the city (São Paulo or
// Campinas); the rest is the answer (UTF-8).
//
// Built and run as described in the README (fuzz/build.sh).
#include "nfse/engine/processing/leitura_resposta_cidade.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// The plain readings: each search from where it stands to the text's end.
QString textoTag(const QString& Texto, const QString& Tag, qsizetype Inicio = 0)
{
    const QString abre = QLatin1Char('<') + Tag + QLatin1Char('>');
    const qsizetype a = Texto.indexOf(abre, Inicio);
    if (a < 0)
        return {};
    const qsizetype b = Texto.indexOf(QStringLiteral("</") + Tag + QLatin1Char('>'), a);
    if (b < 0)
        return {};
    return Texto.mid(a + abre.size(), b - a - abre.size()).trimmed();
}

QStringList mensagens(const QString& Texto, const QString& Nome, bool SoComDescricao)
{
    QStringList lista;
    const QString abre = QLatin1Char('<') + Nome;
    const QString fecha = QStringLiteral("</") + Nome + QLatin1Char('>');
    qsizetype i = Texto.indexOf(abre);
    while (i >= 0) {
        const QChar seguinte = i + abre.size() < Texto.size() ? Texto.at(i + abre.size()) : QChar();
        if (seguinte != QLatin1Char('>') && !seguinte.isSpace()) {
            i = Texto.indexOf(abre, i + 1);
            continue;
        }
        const qsizetype fim = Texto.indexOf(fecha, i);
        const QString bloco = fim < 0 ? Texto.mid(i) : Texto.mid(i, fim - i);
        const QString descricao = textoTag(bloco, QStringLiteral("Descricao"));
        if (!SoComDescricao || bloco.contains(QStringLiteral("<Descricao>")))
            lista << (lista.isEmpty() ? Nome + QStringLiteral(": ") + descricao : descricao);
        i = Texto.indexOf(abre, (fim < 0 ? i : fim) + 1);
    }
    return lista;
}

QString mensagensMOC(const QString& Resposta)
{
    const QString texto = QString(Resposta).remove(QStringLiteral("\r\n"));
    QString saida;
    for (qsizetype i = texto.indexOf(QStringLiteral("<Mensagem>")); i >= 0;) {
        const qsizetype fim = texto.indexOf(QStringLiteral("</Mensagem>"), i);
        saida += (fim < 0 ? QString() : texto.mid(i + 10, fim - i - 10).trimmed()) + QLatin1Char('\r');
        i = texto.indexOf(QStringLiteral("<Mensagem>"), fim < 0 ? i + 1 : fim + 11);
    }
    return saida;
}

void conferirChaves(const QString& Lido, const QString& Elemento, bool Campinas)
{
    const QString texto = Campinas ? QString(Lido).remove(QStringLiteral("\r\n")) : Lido;
    const auto lista = FProcessarRPSNFSe(Lido, Elemento, Campinas);
    if (lista->GetSucesso() != (textoTag(texto, QStringLiteral("Sucesso")) == QLatin1String("true")))
        std::abort();
    if (lista->GetErros() != mensagens(texto, QStringLiteral("Erro"), Campinas)
        || lista->GetAlertas() != mensagens(texto, QStringLiteral("Alerta"), Campinas))
        std::abort();
    if (Campinas && lista->GetProtocolo() != textoTag(texto, QStringLiteral("NumeroLote")))
        std::abort();
    int n = 0;
    const QString abre = QLatin1Char('<') + Elemento;
    for (qsizetype i = texto.indexOf(abre); i >= 0; i = texto.indexOf(abre, i + 1), ++n) {
        if (n >= lista->Count())
            std::abort();
        const TDadosRPSNFSe& d = lista->Item(n);
        if (d.GetNumeroNFSe() != textoTag(texto, QStringLiteral("NumeroNFe"), i)
            || d.GetCodigoVerificacao() != textoTag(texto, QStringLiteral("CodigoVerificacao"), i)
            || d.GetNumeroRPS() != textoTag(texto, QStringLiteral("NumeroRPS"), i)
            || d.GetSerieRPS() != textoTag(texto, QStringLiteral("SerieRPS"), i))
            std::abort();
    }
    if (n != lista->Count())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/cidade-fuzz-home-XXXXXX"));
    qputenv("MOVANTA_HOME", pasta.path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(dados) + 1, qsizetype(tamanho - 1));
    const bool campinas = dados[0] & 1;
    conferirChaves(texto, campinas ? QStringLiteral("ConsultaNFSe") : QStringLiteral("ChaveNFeRPS"), campinas);
    if (FMensagensMOC(texto) != mensagensMOC(texto))
        std::abort();
    (void)FNormalizaRetornoConsultaRpsNL(texto);
    return 0;
}
