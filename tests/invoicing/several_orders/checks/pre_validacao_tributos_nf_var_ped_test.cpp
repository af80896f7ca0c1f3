/*
 * Runs the pre-validation of an order's item taxes with the tax partner replaced by a fake, and
 * judges it by how often and with what the fake was asked. The fixture writes the partner and
 * operation rows, puts the fake in the registry and creates order 00000001; a test may then alter
 * that order before running the check. The fake gives the same successful answer whatever it is
 * sent, so a different lookup count comes from the order's own data.
 */
#include "invoicing/entrydialogs/imports/consulta_parceiro_tributario.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"

#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_checks_pre_validacao_tributos_nf_var_ped_test {

namespace {

// Counts the partner's lookups and keeps what the last one was sent.
class ParceiroTributarioFalso : public IConsultaParceiroTributario {
public:
    int consultas = 0;
    TDestinatarioParceiroTributario destinatario;
    QStringList produtos;
    TTributacaoParceiro PConsultaPerfilImposto(const TDestinatarioParceiroTributario& Destinatario,
                                               const QStringList& Produtos, bool, const QString&) override
    {
        ++consultas;
        destinatario = Destinatario;
        produtos = Produtos;
        TTributacaoParceiro t;
        t.Sucesso = true;
        t.CFOP = QStringLiteral("5102");
        t.CST = QStringLiteral("000");
        return t;
    }
};

// The branch takes its item taxes from the partner, so each lookup of an
// item's taxes shows in the fake; the operation sends a destination of the
// goods outside the partner's range.
class PreValidacaoNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    // Declared before registro because members are destroyed in reverse order: the substitution,
    // which was given this object's address, goes first.
    ParceiroTributarioFalso parceiro;
    std::unique_ptr<Registro<IConsultaParceiroTributario>::Substituicao> registro;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        banco.executar(QStringLiteral("INSERT INTO PARCEIROTRIBUTARIO (CODEMPRESA, CODIGO_PARCEIRO_TRIBUTARIO) VALUES "
                                      "('01', 1)"));
        // The 7 is the out-of-range destination; the first test expects it to reach the partner as
        // finalidade 0.
        banco.executar(QStringLiteral("UPDATE CDOPERC SET NOP = '5102', PARCEIROTRIBDESTINACAOMERC = 7 WHERE CODOPER "
                                      "= '500'"));
        // Dropped after the rows above are written, so that instances created from here on start
        // from those rows.
        TParametrosBO::destruirInstancia();
        TParceiroTributarioBO::destruirInstancia();
        registro = std::make_unique<Registro<IConsultaParceiroTributario>::Substituicao>(&parceiro);
        digitaClienteEOperacao();
        pedido(QStringLiteral("00000001"), 1, 10);
        dialogos.limpar();
    }
    void TearDown() override
    {
        // The substitution ends while the fake still exists; dropping the instance next keeps one
        // created during this test from being reused by the following one.
        registro.reset();
        TParceiroTributarioBO::destruirInstancia();
        MotorNfVarPedTeste::TearDown();
    }
    bool preValida()
    {
        return motor.Checagens().FPreValidaTributacaoItens(QStringLiteral("01"), QStringLiteral("51"),
                                                           QStringLiteral("00000001"));
    }
};

TEST_F(PreValidacaoNfVarPedTeste, AnItemIsTaxedThroughThePartnerWithTheDestinationInRange)
{
    EXPECT_TRUE(preValida()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(parceiro.consultas, 1);
    EXPECT_EQ(parceiro.destinatario.finalidade, 0);
    EXPECT_EQ(parceiro.destinatario.cfop, QStringLiteral("5102"));
    EXPECT_EQ(parceiro.produtos, QStringList{QStringLiteral("000001")});
}

// An item of a confirmed warranty is not taxed, nor is a grade item without
// its grade register sent to the partner; an ordinary item is.
struct CasoPreValidacao {
    // Becomes the end of the generated test name, so it must be unique and hold just letters,
    // digits and underscores.
    const char* nome;
    const char* tipoProduto;
    // A piece of SQL pasted after SET, which is why it brings its own column name and quotes.
    const char* item;
    int consultas;
};

class ItensPreValidacaoNfVarPed : public PreValidacaoNfVarPedTeste,
                                  public ::testing::WithParamInterface<CasoPreValidacao> {};

TEST_P(ItensPreValidacaoNfVarPed, OnlyTheItemsTheInvoiceCarriesAreTaxed)
{
    const CasoPreValidacao& c = GetParam();
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = '%1' WHERE CODPROD = '000001'")
                       .arg(QLatin1String(c.tipoProduto)));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET %1 WHERE CODPEDIDO = '00000001'").arg(QLatin1String(c.item)));
    // The result is left aside: a taxed item is told from an untaxed one by the lookup count, 1
    // against 0.
    preValida();
    EXPECT_EQ(parceiro.consultas, c.consultas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ItensPreValidacaoNfVarPed,
    ::testing::Values(CasoPreValidacao{"ordinary", "R", "GARANTIACONFIRMADA = 'N'", 1},
                      CasoPreValidacao{"warranty", "R", "GARANTIACONFIRMADA = 'S'", 0},
                      CasoPreValidacao{"grade_without_register", "R", "CODGRADE = '0001'", 0}),
    [](const auto& Info) { return std::string(Info.param.nome); });

TEST_F(PreValidacaoNfVarPedTeste, AnOrderThatCannotBeLoadedFails)
{
    // The fixture does not create this number. The whole list of dialogs is compared below, so a
    // second message would fail the test too.
    EXPECT_FALSE(motor.Checagens().FPreValidaTributacaoItens(QStringLiteral("01"), QStringLiteral("51"),
                                                             QStringLiteral("99999999")));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Não foi possível carregar o pedido.")});
}

}  // namespace

}  // namespace teste_invoicing_several_orders_checks_pre_validacao_tributos_nf_var_ped_test
