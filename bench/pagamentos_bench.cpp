// Receivables of a sale in 24 installments generated from a payment term
// (24 DOCUREC rows with their MOVIREC entries, and the order's PARCPEDC
// row), then the billing of a sale paid every way at once (cash, a cheque,
// covenants, a term, credit and PIX), each run in its own transaction that
// is rolled back. Prints the median and the slowest of several runs against
// each limit, and the statements each runs.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target pagamentos_bench
//   build-bench-release/bench/pagamentos_bench
#include "core/funcoes/registro.h"
#include "banco_novo_bench.h"

#include "access/sessao/sessao.h"
#include "core/db/comando.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "core/sessao/valores_login.h"
#include "support/forma_pagamento_teste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kParcelas = 24;
constexpr int kExecucoes = 11;
constexpr double kLimiteParcelasMs = 150;
constexpr double kLimiteFaturamentoMs = 300;

std::unique_ptr<TCondicaoPagamento> condicao()
{
    auto c = std::make_unique<TCondicaoPagamento>();
    c->SetCodEmpresa(QStringLiteral("01"));
    c->SetCodCliente(QStringLiteral("00000001"));
    c->SetCodPrazo(QStringLiteral("024"));
    c->SetValorTotal(2400);
    c->SetDtEmissao(QDate(2026, 3, 10));
    c->SetDtMovimento(QDate(2026, 3, 10));
    c->SetNumDocumento(QStringLiteral("001234"));
    c->SetTipoPedido(QStringLiteral("01"));
    c->SetCodPedido(QStringLiteral("00005678"));
    c->SetUsuario(QStringLiteral("BENCH"));
    c->SetSistema(QStringLiteral("KWF"));
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("pagamentos_bench.fdb"));
    TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, NUMPARCELAS, "
                                  "INTERVALODIASPARCELAS) VALUES ('024', '24X', '05', %1, 30)")
                       .arg(kParcelas));

    std::vector<double> tempos;
    quint64 comandos = 0;
    for (int i = 0; i < kExecucoes; ++i) {
        auto c = condicao();
        TTransactionDesc td;
        banco.cn.StartTransaction(td);
        TCondicaoPagamentoDAO dao(&banco.cn);
        const quint64 antes = db::Comando::executados();
        QElapsedTimer relogio;
        relogio.start();
        dao.GerarContasReceber(*c, 0, false);
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
        comandos = db::Comando::executados() - antes;
        if (c->GetParcelas()->Count() != kParcelas) {
            std::fprintf(stderr, "expected %d installments, got %d\n", kParcelas,
                         c->GetParcelas()->Count());
            return 1;
        }
        banco.cn.Rollback(td);
    }
    std::sort(tempos.begin(), tempos.end());
    const double medianaParcelas = tempos[tempos.size() / 2];
    std::printf("receivables of %d installments: median %.1f ms, slowest %.1f ms (%d runs), limit %.0f ms: %s\n",
                kParcelas, medianaParcelas, tempos.back(), kExecucoes, kLimiteParcelasMs,
                medianaParcelas <= kLimiteParcelasMs ? "ok" : "OVER");
    std::printf("statements: %llu per generation, %.2f per installment\n", static_cast<unsigned long long>(comandos),
                static_cast<double>(comandos) / kParcelas);

    // The sale paid every way, billed into its financial rows.
    for (const QString& sql : VendaComTodasAsFormas::Cadastros())
        banco.executar(sql);
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().UsuarioLogado = QStringLiteral("BENCH");
    ValoresLogin().CodigoSistema = QStringLiteral("KWF");
    // The cash of series 1 waits 200 ms by design, to space out stations;
    // the figure is the billing's own work.
    Registro<TFormaPagamentoBO::TPausa>::registrar([](int) {});
    TFormaPagamentoBO* bo = TFormaPagamentoBO::getInstancia(&banco.cn, QStringLiteral("01"));
    NotaDaVendaComTodasAsFormas nota;
    tempos.clear();
    for (int i = 0; i < kExecucoes; ++i) {
        VendaComTodasAsFormas venda;
        VendaComTodasAsFormas::MovimentoPreparado(*venda.forma);
        TTransactionDesc td;
        banco.cn.StartTransaction(td);
        const quint64 antes = db::Comando::executados();
        QElapsedTimer relogio;
        relogio.start();
        bo->GerarFormasPagamento(*venda.forma, nota, nullptr, 0);
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
        comandos = db::Comando::executados() - antes;
        TSQLQuery q(&banco.cn);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM DOCUREC");
        q.Open();
        if (q.Fields(0).AsInteger() != 5) {
            std::fprintf(stderr, "expected 5 receivable documents, got %d\n", q.Fields(0).AsInteger());
            return 1;
        }
        q.Close();
        banco.cn.Rollback(td);
    }
    TFormaPagamentoBO::destruirInstancia();
    std::sort(tempos.begin(), tempos.end());
    const double medianaFaturamento = tempos[tempos.size() / 2];
    std::printf("billing of the sale paid every way: median %.1f ms, slowest %.1f ms (%d runs), limit %.0f ms: %s\n",
                medianaFaturamento, tempos.back(), kExecucoes, kLimiteFaturamentoMs,
                medianaFaturamento <= kLimiteFaturamentoMs ? "ok" : "OVER");
    std::printf("statements: %llu per billing\n", static_cast<unsigned long long>(comandos));
    return 0;
}
