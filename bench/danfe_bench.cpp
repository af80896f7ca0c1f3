// The DANFE benchmark, not run by CI: an issued NF-e of 41 items read from
// its file with the NF-e loader, its item lines, payment slots and texts
// built, its pages drawn and written as a PDF file (limit 300 ms). Prints
// the median and the slowest of several runs.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target danfe_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bench/danfe_bench

#include "medicao_bench.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/binding/nfe_exemplo.h"
#include "nfe/danfe/danfe_bo.h"
#include "nfe/danfe/desenho_danfe.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    const QString xml = pasta.filePath(QStringLiteral("DANF1234.xml"));
    const QString pdf = pasta.filePath(QStringLiteral("DANF1234.pdf"));
    {
        QFile arquivo(xml);
        if (!arquivo.open(QIODevice::WriteOnly))
            return 1;
        arquivo.write(nfeExemplo::nfe({.Itens = 41, .Assinada = true}));
    }
    TOpcoesDanfe opcoes;
    TNotaDanfe nota;
    nota.Protocolo = QStringLiteral("135240000012345");
    nota.Hoje = QDate::currentDate();
    int paginas = 0;
    const Tempos t = medir(
        21, [] {},
        [&] {
            const auto nfe = nfe::LoadNFe(xml);
            const QList<TPaginaDanfe> p =
                TDesenhoDanfe::FPaginas(TDanfeBO::FMontaDocumento(*nfe, opcoes, nota, {}, true, false));
            paginas = int(p.size());
            gerarPdfDanfe(p, pdf, QStringLiteral("Nota Fiscal Eletrônica"));
        });
    std::printf("DANFE de 41 itens em PDF (%d paginas, %lld bytes): mediana %.1f ms, pior %.1f ms (limite 300 ms)\n",
                paginas, static_cast<long long>(QFile(pdf).size()), t.mediana, t.pior);
    return t.mediana < 300 ? 0 : 1;
}
