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

// The cancellation screen's run by order (no invoice number typed) of a
// paper invoice: the receivables with their movements, the cash of the
// at-sight part and the stock go; the order is open again; the invoice is
// deleted when its number is to be reused, else kept as cancelled.
class NotaEmPapel : public FaturamentoCanceladoTeste, public ::testing::WithParamInterface<bool> {};

TEST_P(NotaEmPapel, DesfeitaPorInteiro)
{
    {
        const bool reaproveita = GetParam();
        faturar();
        ASSERT_EQ(conta(QStringLiteral("DOCUREC")), 3);
        ASSERT_EQ(conta(QStringLiteral("MOVIMEN")), 1);
        dialogos.limpar();
        dialogos.responder(reaproveita);
        EXPECT_TRUE(cancelar(opcoesDaTela(), {}, {}));
        ASSERT_FALSE(dialogos.textos().isEmpty());
        EXPECT_EQ(dialogos.textos().constFirst(),
                  QStringLiteral("Deseja aproveitar o número desta Nota Fiscal para reemití-la futuramente?\rLembre-se, "
                                 "aproveitando este número a Nota Fiscal atual será excluída."));
        EXPECT_EQ(dialogos.textos().size(), 2) << "and what becomes of the number";
        EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 0);
        EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 0);
        EXPECT_EQ(conta(QStringLiteral("MOVIMEN")), 0);
        EXPECT_EQ(conta(QStringLiteral("MVGERAL"), QStringLiteral("DOCUMENTO = '00000001'")), 0);
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC")).toString(), QStringLiteral("N"));
        if (reaproveita) {
            EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
            EXPECT_EQ(conta(QStringLiteral("NFSAIDI")), 0);
        } else {
            EXPECT_EQ(conta(QStringLiteral("NFSAIDC"), QStringLiteral("CANCELADO = 'S'")), 1);
        }
        EXPECT_FALSE(cn->InTransaction());
    }
}

INSTANTIATE_TEST_SUITE_P(ExecucaoCancelaFatur, NotaEmPapel, ::testing::Bool());

// A failure in the order's restoring, one of the last local steps: nothing of
// the run stays (receivables, cash, stock, invoice), the user is told with the
// run's prefix and the failed cancellation of that invoice is audited.
TEST_F(ExecucaoCancelaFatur, FalhaNumPassoFinalNaoDeixaNada)
{
    faturar();
    banco.executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    banco.executar(QStringLiteral("CREATE EXCEPTION E_PEDIDO_TESTE 'pedido recusado'"));
    banco.executar(QStringLiteral("CREATE TRIGGER PEDIDOC_TESTE FOR PEDIDOC BEFORE UPDATE AS BEGIN "
                                  "IF (NEW.FATURADO = 'N') THEN EXCEPTION E_PEDIDO_TESTE; END"));
    TParametrosBO::destruirInstancia();
    dialogos.limpar();
    EXPECT_FALSE(cancelar(opcoesDaTela(), QStringLiteral("00000001"), QStringLiteral("1")));
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().constLast().startsWith(
        QStringLiteral("Ocorreu um erro durante o cancelamento do faturamento:\r")))
        << dialogos.textos().constLast().toStdString();
    EXPECT_TRUE(dialogos.textos().constLast().contains(QStringLiteral("pedido recusado")));
    EXPECT_TRUE(dialogos.textos().constLast().endsWith(QStringLiteral("\rA operação será cancelada.")));
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 3);
    EXPECT_EQ(conta(QStringLiteral("MOVIMEN")), 1);
    EXPECT_EQ(conta(QStringLiteral("MVGERAL"), QStringLiteral("DOCUMENTO = '00000001'")), 3);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC"), QStringLiteral("CANCELADO = 'N'")), 1);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI")), 3);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC")).toString(), QStringLiteral("S"));
    EXPECT_EQ(conta(QStringLiteral("MOVLOG"), QStringLiteral("NOMETAB = 'CANCFAT' AND OBSERVACAO = 'Ocorreu um erro "
                                                              "ao fazer o cancelamento da nota: 00000001/1'")),
              1);
    EXPECT_FALSE(cn->InTransaction());
}

}  // namespace

}  // namespace teste_sales_billingcancel_execucao
