// The money topic of the several-orders engine against a real database:
// the bank integration question of a run and the digital-wallet payments
// of an order billed again.

#include "invoicing/several_orders/motor_teste.h"

namespace teste_invoicing_several_orders_billing_financeiro_nf_var_ped_test {

namespace {

class FinanceiroNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        // What the screen's creation told is not this topic's.
        dialogos.limpar();
    }
    void pagamentoDigital(const QString& CodPedido)
    {
        banco.executar(QStringLiteral("INSERT INTO PAGAMENTODIGITAL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                                      "IDCARTEIRADIGITAL, IDCONFIGCARTEIRADIGITAL, VALOR, STATUS) VALUES ('01', "
                                      "'51', '%1', 1, 1, 20, 1)")
                           .arg(CodPedido));
    }
    int pagamentos(const QString& CodPedido) const
    {
        return banco
            .valor(QStringLiteral("SELECT COUNT(*) FROM PAGAMENTODIGITAL WHERE CODPEDIDO = '%1'").arg(CodPedido))
            .toInt();
    }
};

// The question comes once per run, whatever it was answered, and the end
// of a run leaves it to be asked again.
TEST_F(FinanceiroNfVarPedTeste, TheBankIntegrationIsAskedOncePerRun)
{
    TFinanceiroNfVarPed& financeiro = motor.Financeiro();
    EXPECT_EQ(financeiro.IntegracaoBancaria(), 0);
    dialogos.responder(false);
    financeiro.PPerguntaIntegracaoBancaria();
    financeiro.PPerguntaIntegracaoBancaria();
    EXPECT_EQ(financeiro.IntegracaoBancaria(), 2);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Deseja gerar integração bancária?")});

    financeiro.EsqueceIntegracaoBancaria();
    EXPECT_EQ(financeiro.IntegracaoBancaria(), 0);
    dialogos.responder(true);
    financeiro.PPerguntaIntegracaoBancaria();
    EXPECT_EQ(financeiro.IntegracaoBancaria(), 1);
    EXPECT_EQ(dialogos.textos().size(), 2);
}

// Only the order named in full loses its digital-wallet payments; a key
// with a blank part deletes nothing.
TEST_F(FinanceiroNfVarPedTeste, OnlyTheWhollyNamedOrderLosesItsDigitalPayments)
{
    pagamentoDigital(QStringLiteral("00000001"));
    pagamentoDigital(QStringLiteral("00000001"));
    pagamentoDigital(QStringLiteral("00000002"));
    TFinanceiroNfVarPed& financeiro = motor.Financeiro();
    financeiro.PExcluiPagamentoDigital(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral(" "));
    financeiro.PExcluiPagamentoDigital(QStringLiteral(""), QStringLiteral("51"), QStringLiteral("00000001"));
    EXPECT_EQ(pagamentos(QStringLiteral("00000001")), 2);

    financeiro.PExcluiPagamentoDigital(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"));
    EXPECT_EQ(pagamentos(QStringLiteral("00000001")), 0);
    EXPECT_EQ(pagamentos(QStringLiteral("00000002")), 1);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_several_orders_billing_financeiro_nf_var_ped_test
