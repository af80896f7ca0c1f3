// The billing cancellation's run over documents the issuing form billed:
// what it undoes, its one transaction, its refusals before anything is
// written and what the user is told.
#include "faturamento_cancelado_teste.h"

#include <gmock/gmock.h>

namespace teste_sales_billingcancel_execucao {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ExecucaoCancelaFatur = FaturamentoCanceladoTeste;

TEST_F(ExecucaoCancelaFatur, OFaturamentoDoPedidoFicaComoSeFosseFaturado)
{
    faturar();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    ASSERT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    ASSERT_EQ(conta(QStringLiteral("MVGERAL"), QStringLiteral("DOCUMENTO = '00000001'")), 3);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC")).toString(), QStringLiteral("S"));
}

TEST_F(ExecucaoCancelaFatur, SemImpressoraPadraoNadaEDesfeito)
{
    faturar();
    impressora.existe = false;
    EXPECT_FALSE(cancelar(opcoesDaTela()));
    EXPECT_THAT(impressora.documentos, ElementsAre(0));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
}

}  // namespace

}  // namespace teste_sales_billingcancel_execucao
