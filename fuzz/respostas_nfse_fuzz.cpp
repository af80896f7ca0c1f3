// libFuzzer target over the NFS-e bindings reading the city halls' answers:
// for any text, each loader must load it or fail with the node layer's
// errors, and a loaded tree must be walked, each node's name, text and XML
// read, without a crash, a hang or a sanitizer report. The first byte picks
// the loader; the rest is the answer (UTF-8).
//
// Built and run as described in the README (fuzz/build.sh).
#include "nfse/binding/carregar_nfse.h"
#include "percorrer_no.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

using Carregador = std::function<std::shared_ptr<xmlbind::TXMLNode>(const QString&)>;

const Carregador kCarregadores[] = {
    [](const QString& X) { return nfse::nfsexsd::LoadListaNfseFromXML(X); },
    [](const QString& X) { return nfse::nfsexsdNL::LoadConsultarNfseRpsRespostaFromXML(X); },
    [](const QString& X) { return nfse::nfsexsdNL::LoadEnviarLoteRpsRespostaFromXML(X); },
    [](const QString& X) { return nfse::nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(X); },
    [](const QString& X) { return nfse::retProcessamentoNFSE::LoadTRetGerarNfseRespostaFromXML(X); },
    [](const QString& X) { return nfse::retProcessamentoNFSE::LoadTRetConsultarLoteRpsRespostaFromXML(X); },
    [](const QString& X) { return nfse::retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(X); },
    [](const QString& X) { return nfse::retConsSitLoteNFSE::LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(X); },
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/nfse-fuzz-home-XXXXXX"));
    qputenv("MOVANTA_HOME", pasta.path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const Carregador& carregar = kCarregadores[dados[0] % std::size(kCarregadores)];
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(dados) + 1, qsizetype(tamanho - 1));
    try {
        percorrerNo(carregar(texto));
    } catch (const xmlbind::EDOMParseError&) {
    } catch (const xmlbind::EIntfCastError&) {
    } catch (const xmlbind::EXMLDocError&) {
        // A text asked of an element that holds more than one: the node
        // layer's own refusal.
    }
    return 0;
}
