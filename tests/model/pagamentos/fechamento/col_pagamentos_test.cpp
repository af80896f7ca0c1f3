// The payments of a sale in memory and their total.
#include "model/pagamentos/fechamento/col_pagamentos.h"

#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/fechamento/davpv.h"
#include "model/pagamentos/cartoes/pagamento_cartao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/fechamento/receber.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_fechamento_col_pagamentos_test {

// Fills one payments object step by step and compares its total after each change. The total is
// worked out from the current members on each call, so amounts changed through the returned
// references or kept pointers count without being added again. Members can be replaced as a whole,
// and a failure inside one kind of payment is passed on with the outer message in front.
TEST(ColPagamentos, TotalSomaDinheiroETickets)
{
    TColPagamentos pagamentos;
    EXPECT_EQ(pagamentos.Total(), 0);

    TTicket& ticket = pagamentos.Ticket();
    ticket.Quantidade = 10;
    ticket.Valorunitario = 25;
    EXPECT_DOUBLE_EQ(ticket.Total(), 250);  // no discount
    ticket.Descontoperc = 3;
    ticket.Descontovalor = 0.5;
    EXPECT_DOUBLE_EQ(ticket.Total(), 237.5);  // (25.00 - 0.50 - 0.75) x 10

    pagamentos.SetDinheiro(12.5);
    // 237.5 in tickets plus 12.5 in cash.
    EXPECT_DOUBLE_EQ(pagamentos.Total(), 250);
}

// Every kind of payment adds its amount to the grand total: a card payment
// its surcharge too, a digital payment only once settled, a financing of 0
// nothing.
TEST(ColPagamentos, TotalSomaCadaTipoDePagamento)
{
    TColPagamentos pagamentos;
    double esperado = 0;
    // Takes the change, not the new total, so each step shows what one payment adds: soma(0) means
    // that it must not count yet.
    const auto soma = [&](double Valor) {
        esperado += Valor;
        EXPECT_DOUBLE_EQ(pagamentos.Total(), esperado);
    };

    pagamentos.SetDinheiro(10);
    soma(10);
    auto parcela = std::make_unique<TParcela>();
    parcela->SetValor(20);
    // The list of instalments has to be set before the first one can be added to it.
    pagamentos.Receber().SetParcelas(std::make_unique<receber::TColParcelas>());
    pagamentos.Receber().GetParcelas()->Adicionar(std::move(parcela));
    soma(20);
    auto* pos = new TPagamentoEmConvenio;
    pos->SetValor(30);
    pagamentos.CartoesPos().Adicionar(pos);
    soma(30);
    auto* tef = new TPagamentoEmCartaoTef;
    tef->SetVlrcartao(100);
    tef->SetVlracrescimo(3.5);
    pagamentos.CartoesTef().Adicionar(tef);
    // 100 plus the surcharge of 3.5.
    soma(103.5);
    EXPECT_EQ(pagamentos.GetCartaoTef(0), tef);
    EXPECT_EQ(pagamentos.GetConvenio(0), pos);

    auto financiamento = std::make_unique<TDavpv_financiamento>();
    pagamentos.SetFinanciamento(std::move(financiamento));
    soma(0);
    pagamentos.Financiamento().SetValor(40);
    soma(40);
    pagamentos.Deposito().SetValor(50);
    soma(50);
    auto* credito = new TDavpv_credito;
    credito->SetValorreservado(60);
    pagamentos.CreditosUtilizados().Adicionar(credito);
    soma(60);

    auto* digital = new TPagamentoDigital;
    digital->SetValor(70);
    digital->SetStatus(1);
    pagamentos.PagamentosDigitais().Adicionar(digital);
    // Status 1 is not enough for the total. The same object counts as soon as its status becomes
    // 2, without being added again.
    soma(0);
    digital->SetStatus(2);
    soma(70);
    EXPECT_EQ(pagamentos.GetPagamentoDigital(0), digital);

    // Replacing a member with none leaves an empty one.
    pagamentos.SetPagamentosDigitais(nullptr);
    // Only the 70 of the digital payment leaves the total, which falls from 383.5 to 313.5; the
    // other kinds keep their amounts.
    soma(-70);
    pagamentos.Encerramento().SetTrocoGerado(5);
    pagamentos.SetEncerramento(nullptr);
    // The change of 5 is gone, and the getter still has an object to return.
    EXPECT_EQ(pagamentos.Encerramento().GetTrocoGerado(), 0);

    // There is one covenant payment, so index 1 is past the end. An empty list and a negative
    // index throw as well, instead of returning null.
    EXPECT_THROW(pagamentos.GetConvenio(1), std::exception);
    EXPECT_THROW(pagamentos.GetCheque(0), std::exception);
    EXPECT_THROW(pagamentos.GetPagamentoDigital(-1), std::exception);
}

TEST(ColPagamentos, TotalDeUmaListaDeCreditosFalha)
{
    TColPagamentos pagamentos;
    // A null row is accepted when added and shows up as an error when the total is asked for.
    pagamentos.CreditosUtilizados().Adicionar(nullptr);
    try {
        pagamentos.Total();
        FAIL() << "a missing credit row should fail the total";
    } catch (const std::exception& e) {
        // The messages are nested: the total's own text comes first, then the one for credits,
        // then the cause, of which just the beginning is fixed.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral(
            "Erro ao obter total de pagamentos informados.\rErro ao obter total de créditos utilizados.\r\n")))
            << e.what();
    }
}

}  // namespace teste_model_pagamentos_fechamento_col_pagamentos_test
