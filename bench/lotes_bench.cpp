// Loading the lots of one product into the lot dialogs: 1,000 LOTES entries
// read and shown by the exit lot dialog and by the lot picker (the dialog is
// closed as soon as it shows). Prints the median and the slowest of several
// runs against the limit, and the statements each run sends.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target lotes_bench
//   QT_QPA_PLATFORM=offscreen build-bench-release/bench/lotes_bench
#include "banco_novo_bench.h"

#include "core/db/condicao_sql.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/screens/exibe_lotes.h"
#include "model/estoque/screens/saida_lotes.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Times three steps over the same seeded lots: the query alone, then the query plus each of the
// two dialogs. Both dialogs are driven through a registered executor that stands in for the modal
// loop, notes how many rows the dialog holds and rejects it. The row count travels through one
// variable that the executor and the first measurement both write, so it is printed right after
// each step.
constexpr int kLotes = 1000;
constexpr int kExecucoes = 7;
// Held against the slowest run, not the median, and it only decides the word printed: main returns
// 0 even when a step is over.
constexpr double kLimiteMs = 500;

void preencherLotes(BancoNovoBench& banco)
{
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, GRADE) "
                                  "VALUES ('000001', 'SEMENTE DE MILHO', 'UN', 'P', 0)"));
    // The codes run from '000001' to '000020', the same range the block below computes with MOD(I,
    // 20) + 1: lot 0 gets '000001', lot 19 '000020' and lot 20 '000001' again.
    for (int f = 1; f <= 20; ++f)
        banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('%1', 'FORNECEDOR %1')")
                           .arg(f, 6, 10, QLatin1Char('0')));
    banco.executar(QStringLiteral(
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                       "  WHILE (I < %1) DO BEGIN "
                       "    INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                       "        DT_ENTRADA, DT_FABRICACAO, DT_VALIDADE, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA) "
                       "      VALUES ('01', '01', LPAD(MOD(:I, 20) + 1, 6, '0'), 'NF' || :I, '000001', 'L' || :I, "
                       "        '2026-01-10', '2026-01-01', DATEADD(DAY, :I, CAST('2026-06-01' AS DATE)), 10, 2, 1); "
                       "    I = I + 1; "
                       "  END "
                       "END")
                       .arg(kLotes));
}

struct Medida {
    double mediana = 0;
    double pior = 0;
};

// No warm-up run is dropped: the first, with whatever it has to load, counts and is often the
// slowest.
Medida medir(const std::function<void()>& Corrida)
{
    std::vector<double> tempos;
    for (int i = 0; i < kExecucoes; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        Corrida();
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    // Needs the sorted list: with 7 runs, index 3 is the fourth smallest time and the last element
    // the slowest.
    return {tempos[tempos.size() / 2], tempos.back()};
}

void relatar(const char* Nome, const Medida& m, int Linhas)
{
    std::printf("%-34s %5d rows  median %7.1f ms  slowest %7.1f ms  (limit %.0f ms) %s\n", Nome, Linhas, m.mediana,
                m.pior, kLimiteMs, m.pior < kLimiteMs ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to be set before the QApplication, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("lotes_bench.fdb"));
    preencherLotes(banco);
    ValoresLogin().FilialLogada = QStringLiteral("01");

    int linhas = 0;
    // Any other dialog is rejected too, but leaves the row count as it was.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        if (auto* saida = qobject_cast<TfrmSaidaLotes*>(&d))
            linhas = saida->cdsLotes->RecordCount();
        if (auto* exibe = qobject_cast<TfrmExibeLotes*>(&d))
            linhas = exibe->cdsLotes->RecordCount();
        return int(QDialog::Rejected);
    });
    // Queries again on each call, so the dialog measurements include the reading; the first
    // measurement shows how much of them that is.
    const auto lerLotes = [&] {
        return TLotesDaoImpl(&banco.cn).RetornarLista(
            TCondicaoSQL(QStringLiteral("WHERE CODEMPRESA = '01' AND CODPROD = '000001'")));
    };

    const Medida leitura = medir([&] { linhas = lerLotes()->Count(); });
    relatar("read the lots (one query)", leitura, linhas);
    const Medida saida = medir([&] {
        const auto lotes = lerLotes();
        TfrmSaidaLotes::FSelecionaLotes(lotes.get(), QStringLiteral("000123"), 10, nullptr, QStringLiteral("51"),
                                        QStringLiteral("0"), 0, QStringLiteral("N"), nullptr, true, false, &banco.cn);
    });
    relatar("exit lot dialog: read and load", saida, linhas);
    const Medida picker = medir([&] {
        const auto lotes = lerLotes();
        // Declared inside the run so that no quantity or selection carries over to the next one.
        double quantidadeItem = 0;
        auto selecionados = std::make_unique<TColLotes>();
        TfrmExibeLotes::FExibeLotes(lotes.get(), QStringLiteral("000123"), 10, false, quantidadeItem, selecionados,
                                    {}, nullptr, nullptr, false, &banco.cn);
    });
    relatar("lot picker: read and load", picker, linhas);
    // The registered function refers to a local of main, so it is taken out before main ends.
    Registro<dialogoModal::Executor>::registrar({});
    return 0;
}
