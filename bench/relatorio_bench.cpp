// Text report throughput: a 10,000-line report written through the report
// engine to a port mapped to a plain file (with its page file), next to the
// same device bytes written with plain buffered file output, and the ratio.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target relatorio_bench
//   build-bench-release/bench/relatorio_bench
#include "platform/ini_file.h"
#include "printing/codigos_impressora.h"
#include "printing/print_fast.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kLinhas = 10000;

QString descricao(int i)
{
    return QStringLiteral("Produto de referência nº %1 — ação").arg(i);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    qputenv("MOVANTA_HOME", pasta.path().toLocal8Bit());
    const QString saida = pasta.filePath(QStringLiteral("saida.prn"));
    TIniFile(pasta.filePath(QStringLiteral("Impressoras.ini")))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"), QStringLiteral("arquivo:") + saida);

    QElapsedTimer relogio;

    // Through the engine: header on every page, three pieces per line, accents
    // converted, page file kept.
    TPrintFast motor;
    motor.PrinterPort = QStringLiteral("LPT1");
    motor.PageWidth = 80;
    motor.HeaderData().Title1 = QStringLiteral("Relatório de teste");
    motor.DefineArquivoSaida(pasta.filePath(QStringLiteral("paginas.txt")));
    relogio.start();
    if (!motor.IniciaImpressao())
        return 1;
    for (int i = 0; i < kLinhas; ++i) {
        motor.ImprimeTexto(QString(), QString::number(i), 0, false);
        motor.ImprimeTexto(QString(), descricao(i), 8, false);
        motor.ImprimeTexto(QString(), QStringLiteral("1.234,56"), 70, true);
    }
    motor.FinalizaImpressao();
    const qint64 nsMotor = relogio.nsecsElapsed();

    // Plain buffered output of the same bytes (prepared outside the timing,
    // lines split as the engine wrote them).
    QFile feito(saida);
    if (!feito.open(QIODevice::ReadOnly))
        return 1;
    const QList<QByteArray> linhas = feito.readAll().split('\n');
    feito.close();
    const QString copia = pasta.filePath(QStringLiteral("copia.prn"));
    relogio.restart();
    {
        QFile f(copia);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            f.write(linhas[i]);
            if (i + 1 < linhas.size())
                f.write("\n", 1);
        }
    }
    const qint64 nsSimples = relogio.nsecsElapsed();

    const double porSegMotor = kLinhas / (nsMotor / 1e9);
    const double porSegSimples = kLinhas / (nsSimples / 1e9);
    std::printf("report engine: %d lines in %.1f ms, %.0f lines/s (%lld device lines)\n", kLinhas, nsMotor / 1e6,
                porSegMotor, static_cast<long long>(linhas.size() - 1));
    std::printf("plain output:  %d lines in %.1f ms, %.0f lines/s\n", kLinhas, nsSimples / 1e6, porSegSimples);
    std::printf("ratio: the engine takes %.1fx the time of plain output\n",
                static_cast<double>(nsMotor) / static_cast<double>(nsSimples));
    return 0;
}
