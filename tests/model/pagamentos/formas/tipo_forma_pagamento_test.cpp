// The kinds of payment: their texts, codes and stored numbers.
#include "core/funcoes/excecao.h"
#include "model/pagamentos/formas/tipo_forma_pagamento.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPair>

namespace teste_model_pagamentos_formas_tipo_forma_pagamento_test {

namespace {

// Checks the conversions between a payment kind, its stored number, its description and its code.
// One table drives the test: every number is turned into a kind and back, and its two texts are
// compared. Numbers just outside the table must raise an exception.
TEST(TipoFormaPagamento, DescricaoCodigoENumeroDeCadaTipo)
{
    // The position in the list is the stored number, from 0 for Dinheiro to 10 for Não informado,
    // so entries must not be reordered.
    const QList<QPair<QString, QString>> esperado = {
        {QStringLiteral("Dinheiro"), QStringLiteral("DINHEIRO")},
        {QStringLiteral("Cheque"), QStringLiteral("CHEQUE")},
        {QStringLiteral("Convênio"), QStringLiteral("CONVENIO")},
        {QStringLiteral("Cartão - TEF"), QStringLiteral("TEF")},
        {QStringLiteral("Cartão - POS"), QStringLiteral("POS")},
        {QStringLiteral("Receber"), QStringLiteral("RECEBER")},
        {QStringLiteral("Ticket"), QStringLiteral("TICKET")},
        {QStringLiteral("Crédito aproveitado"), QStringLiteral("CREDITO")},
        {QStringLiteral("Depósito bancário"), QStringLiteral("DEPOSITO")},
        {QStringLiteral("Financiamento"), QStringLiteral("FINANCIAMENTO")},
        {QStringLiteral("Não informado"), QStringLiteral("NENHUM")},
    };
    for (int n = 0; n < esperado.size(); ++n) {
        const TTipoFormaPagamento tipo = TTipoFormaPagamentoUtil::RetornaTipoPagamento(n);
        EXPECT_EQ(TTipoFormaPagamentoUtil::RetornaValorTipoPagamento(tipo), n);
        EXPECT_EQ(TTipoFormaPagamentoUtil::RetornaDescricaoTipoPagamento(tipo), esperado[n].first) << n;
        EXPECT_EQ(TTipoFormaPagamentoUtil::RetornaCodigoTipoPagamento(tipo), esperado[n].second) << n;
    }
    // The nearest invalid values on each side of the range 0 to 10.
    for (int n : {-1, 11}) {
        try {
            TTipoFormaPagamentoUtil::RetornaTipoPagamento(n);
            // Unlike FAIL, this records the failure and lets the loop go on to the other number.
            ADD_FAILURE() << n;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tipo de forma de pagamento inválido: %1").arg(n));
        }
    }
}

}  // namespace

}  // namespace teste_model_pagamentos_formas_tipo_forma_pagamento_test
