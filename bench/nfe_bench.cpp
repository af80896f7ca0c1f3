// The NF-e benchmarks, not run by CI. The DANFE's reading: an issued NF-e of
// 41 items loaded with LoadNFe from its file and every value the DANFE
// prints read through the binding (limit 5 ms). Prints the median and the
// slowest of several runs.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target nfe_bench
//   build-bench/bench/nfe_bench
#include "medicao_bench.h"
#include "nfe/binding/leitura_danfe.h"
#include "nfe/binding/nfe_exemplo.h"

#include "nfe/binding/carregar_nfe.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kExecucoes = 21;

// True when the median is within the limit.
bool medirCargaELeituraDanfe()
{
    constexpr int kItens = 41;
    constexpr double kLimiteMs = 5;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nfe.xml"));
    QFile saida(arquivo);
    saida.open(QIODevice::WriteOnly);
    saida.write(nfeExemplo::nfe({.Itens = kItens}));
    saida.close();

    qsizetype campos = 0;
    const Tempos t = medir(kExecucoes, [] {}, [&] { campos = leituraDanfe::lerCampos(nfe::LoadNFe(arquivo)).size(); });
    std::printf("NF-e de %d itens carregada e lida como o DANFE a imprime (%lld campos), %d execuções:\n", kItens,
                static_cast<long long>(campos), kExecucoes);
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)\n", t.mediana, t.pior, kLimiteMs);
    return t.mediana <= kLimiteMs;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool certo = medirCargaELeituraDanfe();
    return certo ? 0 : 1;
}
