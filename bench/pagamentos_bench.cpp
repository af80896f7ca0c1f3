// Receivables of a sale in 24 installments generated from a payment term
// (24 DOCUREC rows with their MOVIREC entries, and the order's PARCPEDC
// row), each run in its own transaction that is rolled back. Prints the
// median and the slowest of several runs, and the statements the generation
// runs per installment.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target pagamentos_bench
//   build-bench-release/bench/pagamentos_bench
#include "banco_novo_bench.h"

#include "access/sessao.h"
#include "core/db/comando.h"
#include "model/pagamentos/condicao_pagamento.h"
#include "model/pagamentos/condicao_pagamento_dao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kParcelas = 24;
constexpr int kExecucoes = 11;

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
    std::printf("receivables of %d installments: median %.1f ms, slowest %.1f ms (%d runs)\n", kParcelas,
                tempos[tempos.size() / 2], tempos.back(), kExecucoes);
    std::printf("statements: %llu per generation, %.2f per installment\n", static_cast<unsigned long long>(comandos),
                static_cast<double>(comandos) / kParcelas);
    return 0;
}
