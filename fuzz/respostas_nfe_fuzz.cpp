// libFuzzer target over the NF-e bindings reading the authority's answers
// and stored notes: for any file, each loader must load it or fail with the
// node layer's errors, and a loaded tree must be walked, each node's name,
// text and XML read, without a crash, a hang or a sanitizer report. The
// first byte picks the loader; the rest is the file.
//
// Built and run as described in the README (fuzz/build.sh).
#include "nfe/binding/carregar_nfe.h"
#include "percorrer_no.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

QString arquivoDeTrabalho()
{
    // Memory-backed when the machine has it: every run rewrites the file.
    static QTemporaryDir pasta(QDir(QStringLiteral("/dev/shm")).exists()
                                   ? QStringLiteral("/dev/shm/nfe-fuzz-XXXXXX")
                                   : QDir::tempPath() + QStringLiteral("/nfe-fuzz-XXXXXX"));
    return pasta.filePath(QStringLiteral("resposta.xml"));
}

using Carregador = std::function<std::shared_ptr<xmlbind::TXMLNode>(const QString&)>;

const Carregador kCarregadores[] = {
    [](const QString& A) { return nfe::LoadNFe(A); },
    [](const QString& A) { return nfe::LoadretConsStatServ(A); },
    [](const QString& A) {
        auto r = nfe::LoadretEnviNFe(A);
        (void)r->Get_infRec()->Get_nRec();
        (void)r->Get_protNFe()->Get_infProt()->Get_cStat();
        return r;
    },
    [](const QString& A) {
        auto r = nfe::LoadretConsReciNFe(A);
        for (int i = 0; i < r->Get_protNFe()->Count(); ++i)
            (void)r->Get_protNFe()->Get_Item(i)->Get_infProt()->Get_chNFe();
        return r;
    },
    [](const QString& A) { return nfe::LoadretInutNFe(A); },
    [](const QString& A) { return nfe::LoadretConsSitNFe(A); },
    [](const QString& A) { return nfe::LoadretEnvEvento(A); },
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/nfe-fuzz-home-XXXXXX"));
    qputenv("MOVANTA_HOME", pasta.path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const Carregador& carregar = kCarregadores[dados[0] % std::size(kCarregadores)];
    const QString arquivo = arquivoDeTrabalho();
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(dados) + 1, qint64(tamanho - 1));
    }
    try {
        percorrerNo(carregar(arquivo));
    } catch (const xmlbind::EDOMParseError&) {
    } catch (const xmlbind::EIntfCastError&) {
    } catch (const xmlbind::EXMLDocError&) {
        // A text asked of an element that holds more than one: the node
        // layer's own refusal.
    }
    return 0;
}
