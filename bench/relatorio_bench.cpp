// Text report throughput: a 10,000-line report written through the report
// engine to a port mapped to a plain file (with its page file), next to the
// same report written by hand with plain buffered file output: the same
// pieces at the same columns, converted to the printer's code page, CR LF,
// and the same page-file lines. The texts of both come ready, so neither
// side pays for making up the test data. The ratio is the target (at most
// 2x); the engine is also set against a bare copy of its own output bytes,
// which measures the disk alone.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target relatorio_bench
//   build-bench-release/bench/relatorio_bench
#include "platform/ini_file.h"
#include "platform/win1252.h"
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
    QStringList numeros;
    QStringList descricoes;
    for (int i = 0; i < kLinhas; ++i) {
        numeros << QString::number(i);
        descricoes << descricao(i);
    }
    const QString valor = QStringLiteral("1.234,56");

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
        motor.ImprimeTexto(QString(), numeros[i], 0, false);
        motor.ImprimeTexto(QString(), descricoes[i], 8, false);
        motor.ImprimeTexto(QString(), valor, 70, true);
    }
    motor.FinalizaImpressao();
    const qint64 nsMotor = relogio.nsecsElapsed();

    // The same report by hand: each line's pieces padded to their columns,
    // converted and written with buffered output, and its page-file line.
    const auto tabela = codigosImpressora::tabelaCaracteres();
    relogio.restart();
    {
        QFile dispositivo(pasta.filePath(QStringLiteral("manual.prn")));
        QFile paginas(pasta.filePath(QStringLiteral("manual.txt")));
        if (!dispositivo.open(QIODevice::WriteOnly) || !paginas.open(QIODevice::WriteOnly))
            return 1;
        QString linha;
        QByteArray bytes;
        QByteArray pagina;
        char chave[48];
        for (int i = 0; i < kLinhas; ++i) {
            linha.clear();
            linha += numeros[i];
            linha.resize(8, QLatin1Char(' '));
            linha += descricoes[i];
            linha.resize(70, QLatin1Char(' '));
            linha += valor;
            codigosImpressora::acrescentarConvertido(bytes, linha, tabela);
            bytes += "\r\n";
            const int n = std::snprintf(chave, sizeof chave, "[Pag%d,Lin%d]=", i / 60 + 1, i % 60 + 1);
            pagina.append(chave, n);
            plataforma::win1252::acrescentarComPerda(pagina, linha);
            pagina += "\r\n";
            if (bytes.size() >= 65536) {
                dispositivo.write(bytes);
                bytes.clear();
            }
            if (pagina.size() >= 65536) {
                paginas.write(pagina);
                pagina.clear();
            }
        }
        dispositivo.write(bytes);
        paginas.write(pagina);
    }
    const qint64 nsManual = relogio.nsecsElapsed();

    // A bare copy of the engine's own device bytes (prepared outside the
    // timing, lines split as the engine wrote them).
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

    const auto porSeg = [](qint64 ns) { return kLinhas / (ns / 1e9); };
    std::printf("report engine:      %d lines in %.1f ms, %.0f lines/s (%lld device lines)\n", kLinhas,
                nsMotor / 1e6, porSeg(nsMotor), static_cast<long long>(linhas.size() - 1));
    std::printf("plain, by hand:     %d lines in %.1f ms, %.0f lines/s\n", kLinhas, nsManual / 1e6,
                porSeg(nsManual));
    std::printf("bare byte copy:     %d lines in %.1f ms, %.0f lines/s\n", kLinhas, nsSimples / 1e6,
                porSeg(nsSimples));
    std::printf("ratio: the engine takes %.1fx the time of the plain report (target at most 2x); %.1fx a bare copy\n",
                static_cast<double>(nsMotor) / static_cast<double>(nsManual),
                static_cast<double>(nsMotor) / static_cast<double>(nsSimples));
    return 0;
}
