// The items' CFOPs at the closing: the confirmation window of each marked
// pre-sale, or the operation's CFOP for the items without one; and the
// unbilled orders' window.
#include "invoicing/dialogs/taxes/dm_impostos.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "support/lista_inconsistencias_gravada.h"

#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_closing_cfop_itens_nf_var_ped_test {

using ::testing::ElementsAre;

namespace {

class JanelasItensFalsas : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    void FConfirmaItensPedido(const QString& CFOPs, const QString& CFOPs2, const QString& CodEmpresa,
                              const QString& TipoPedido, const QString& CodPedido, const QString& CodOper,
                              bool AbaterTrocas) override
    {
        chamadas << QStringList{CFOPs, CFOPs2, CodEmpresa, TipoPedido, CodPedido, CodOper,
                                AbaterTrocas ? QStringLiteral("abate") : QStringLiteral("-")}
                        .join(QLatin1Char('|'));
    }
    void FPedidosNaoFaturados(const QString& CodCliente, const QDateTime& DataIni, const QDateTime& DataFim) override
    {
        chamadas << CodCliente + QLatin1Char('|') + DataIni.toString(QStringLiteral("dd/MM/yyyy hh:mm")) +
                        QLatin1Char('|') + DataFim.toString(QStringLiteral("dd/MM/yyyy"));
    }
    QStringList chamadas;
};

// A billed order "00000001" (type 51) and a pre-sale "00000002" (type 55),
// each with product 000001 and no CFOP; operation "500" with the CFOPs
// 5101/5102 and 6101/6102.
class CFOPItensNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    ListaGravada lista;
    JanelasItensFalsas janelas;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        motor.DefinirDialogos(&janelas);
        banco.executar(QStringLiteral("UPDATE CDOPERC SET NOP = '5101/5102', NOP2 = '6101/6102' WHERE CODOPER = '500'"));
        pedido(QStringLiteral("00000001"), 1, 10);
        pedido(QStringLiteral("00000002"), 1, 20);
        for (const char* t : {"PEDIDOI", "PEDIDOC"})
            banco.executar(QStringLiteral("UPDATE %1 SET TIPOPEDIDO = '55' WHERE CODPEDIDO = '00000002'")
                               .arg(QLatin1String(t)));
        banco.executar(QStringLiteral("UPDATE PARAPDV SET USACONFCEGAPDV = 'N'"));
        digitaClienteEOperacao();
        TParametrosBO::destruirInstancia();
    }
    QString cst()
    {
        TImpostosProd impostos;
        TdmImpostos(TConexao::getInstancia()->GetConexao())
            .CarregaImpostos(QStringLiteral("000001"), QStringLiteral("00000001"), impostos, false,
                             QStringLiteral("500"));
        return impostos.CST;
    }
    QString cfop(const char* Pedido, int Item = 1) const
    {
        return banco
            .valor(QStringLiteral("SELECT COALESCE(CFOP, '-') FROM PEDIDOI WHERE CODPEDIDO = '%1' AND ID_ITEM = %2")
                       .arg(QLatin1String(Pedido))
                       .arg(Item))
            .toString()
            .trimmed();
    }
    void encerrar()
    {
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(u'|').toStdString();
        ASSERT_EQ(motor.Pedidos().size(), 2u);
        motor.Selecao().PMarcaTodosPedidos(true);
        dialogos.limpar();
        motor.Selecao().BtEncerraSelecaoClick();
    }
};

// The first of the operation's four CFOPs that the item's tax code allows,
// else the first one; only the items without a CFOP, and every item of a
// pre-sale, cancelled items aside.
TEST_F(CFOPItensNfVarPedTeste, ItemsWithoutACfopTakeTheFirstTheirTaxCodeAllows)
{
    const QString codigo = cst();
    struct Caso {
        const char* permitido;  // the CFOP registered for the tax code
        const char* esperado;
    };
    for (const Caso& c : {Caso{"", "5101"}, Caso{"5102", "5102"}, Caso{"6101", "6101"}, Caso{"6102", "6102"}}) {
        banco.executar(QStringLiteral("DELETE FROM CST_CFOP"));
        banco.executar(QStringLiteral("UPDATE PEDIDOI SET CFOP = NULL"));
        if (*c.permitido)
            banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('%1', '%2')")
                               .arg(codigo, QLatin1String(c.permitido)));
        motor.Selecao().PDefineCFOPItensPedido(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"));
        EXPECT_EQ(cfop("00000001"), QLatin1String(c.esperado)) << c.permitido;
    }

    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES "
                                  "('01', '55', '00000002', '00000001', '000001', '0000', 2, 2, 1, 5, 5, 'S')"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CFOP = '5405'"));
    for (const char* p : {"00000001", "00000002"})
        motor.Selecao().PDefineCFOPItensPedido(
            QStringLiteral("01"), p == QLatin1String("00000001") ? QStringLiteral("51") : QStringLiteral("55"),
            QString::fromLatin1(p));
    EXPECT_EQ(cfop("00000001"), QStringLiteral("5405"));
    EXPECT_EQ(cfop("00000002"), QStringLiteral("6102"));
    EXPECT_EQ(cfop("00000002", 2), QStringLiteral("5405"));
}

// Which way the closing goes: the window for each marked pre-sale (with
// the operation's CFOP fields, the exchange deduction of the parameters),
// or the CFOPs written without a window.
TEST_F(CFOPItensNfVarPedTeste, TheClosingConfirmsPreSalesInTheirWindowOrFillsTheCfops)
{
    // The pre-sale's tax code allows the operation's first CFOP, which the
    // closing's checks ask of a pre-sale's items.
    banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('%1', '5101')").arg(cst()));
    encerrar();
    EXPECT_TRUE(janelas.chamadas.isEmpty());
    EXPECT_EQ(cfop("00000001"), QStringLiteral("5101"));
    EXPECT_EQ(cfop("00000002"), QStringLiteral("5101"));

    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CFOP = NULL"));
    banco.executar(QStringLiteral("UPDATE PARANF SET IMPORTACFOPORCPDV = 'S', ABATERQUANTIDADETROCANFVARPED = 1"));
    TParametrosBO::destruirInstancia();
    motor.PCamposLimpa();
    digitaClienteEOperacao();
    encerrar();
    EXPECT_THAT(janelas.chamadas, ElementsAre(QStringLiteral("5101/5102|6101/6102|01|55|00000002|500|abate")));
    EXPECT_EQ(cfop("00000001"), QStringLiteral("-"));

    // In the Federal District only the clerk's box opens the window.
    janelas.chamadas.clear();
    ValoresLogin().EstadoFilial = QStringLiteral("DF");
    motor.PCamposLimpa();
    digitaClienteEOperacao();
    visao.textos[QStringLiteral("chkAlterarInfoItens")] = QStringLiteral("N");
    encerrar();
    EXPECT_TRUE(janelas.chamadas.isEmpty());
    EXPECT_EQ(cfop("00000001"), QStringLiteral("5101"));
}

// "&Não Faturados" hands the screen's customer and period to its window.
TEST_F(CFOPItensNfVarPedTeste, TheUnbilledOrdersWindowGetsTheCustomerAndPeriod)
{
    visao.textos[QStringLiteral("DataIni")] = QStringLiteral("01/12/2026");
    visao.textos[QStringLiteral("DataFim")] = QStringLiteral("19/12/2026");
    motor.Selecao().btNaoFaturadosClick();
    EXPECT_THAT(janelas.chamadas, ElementsAre(QStringLiteral("00000001|01/12/2026 00:00|19/12/2026")));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_closing_cfop_itens_nf_var_ped_test
