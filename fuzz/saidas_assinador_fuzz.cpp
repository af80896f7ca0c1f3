// libFuzzer target over what the smart-card signer and G2KA leave on disk:
// the signer's result file and console output, and G2KA's send and
// cancellation return files. For any bytes the result file's lines must
// join back to its text, the console's code must be one of the four, the
// normalised text must hold no double blank, and a return file must read or
// fail with its message, without a crash, a hang or a sanitizer report.
//
// Built and run as described in the README (fuzz/build.sh).
#include "core/funcoes/excecao.h"
#include "nfe/exchange/saida_assinador_a3.h"
#include "nfse/g2ka/arquivo_retorno_g2ka.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString arquivoDeTrabalho()
{
    // Memory-backed when the machine has it: every run rewrites the file.
    static QTemporaryDir pasta(QDir(QStringLiteral("/dev/shm")).exists()
                                   ? QStringLiteral("/dev/shm/saidas-fuzz-XXXXXX")
                                   : QDir::tempPath() + QStringLiteral("/saidas-fuzz-XXXXXX"));
    return pasta.filePath(QStringLiteral("retsai0000000001.txt"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    const QStringList linhas = saidaAssinadorA3::linhasDoResultado(bytes);
    if (linhas.join(QLatin1Char('\n')) != saidaAssinadorA3::decodificar(bytes).remove(QLatin1Char('\r')))
        std::abort();
    const int codigo = saidaAssinadorA3::codigoDoConsole(bytes);
    if (codigo < 0 || codigo > 3)
        std::abort();
    if (saidaAssinadorA3::normalizaTexto(saidaAssinadorA3::decodificar(bytes)).contains(QStringLiteral("  ")))
        std::abort();

    const QString arquivo = arquivoDeTrabalho();
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(bytes);
    }
    try {
        const TClasseRetornoEnv envio(arquivo);
        (void)envio.ValorLinha(int(envio.Linha0.size()) % 20);
    } catch (const Exception&) {
    }
    try {
        const TClasseRetornoCanc cancelamento(arquivo);
    } catch (const Exception&) {
    }
    return 0;
}
