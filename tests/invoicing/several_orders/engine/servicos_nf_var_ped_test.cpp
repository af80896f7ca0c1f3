/*
 * Checks the engine's lookups of region, service code, substitution tax, coupon CFOP and service
 * city against rows each test writes with SQL. The fixture adds four billing regions to the base
 * scenario of customer 00000001, product 000001 and operation 500. Parameters and customers are
 * held in singletons, so a test that changes their tables after they may have been read destroys
 * the instance before calling the engine again. Two tests run tables of cases in a loop and label
 * each expectation with the case's inputs.
 */
#include "model/fiscal/emissao/municipionfse.h"
#include "model/pedidos/parceiros/clientes/cliente.h"

#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_engine_servicos_nf_var_ped_test {

namespace {

// The billing regions SP / RJ ES / MG BA / AM.
class ServicosNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    void SetUp() override
    {
        // The base comes first: it writes the records this fixture builds on and runs FormCreate
        // on the engine.
        MotorNfVarPedTeste::SetUp();
        banco.executar(QStringLiteral("UPDATE PARAFAT SET REGIAO00 = 'SP', REGIAO01 = 'RJ ES', REGIAO02 = 'MG BA', "
                                      "REGIAO03 = 'AM'"));
        // Parameters loaded during the base set-up would lack the regions, so the next read has to
        // build a new instance.
        TParametrosBO::destruirInstancia();
    }
};

TEST_F(ServicosNfVarPedTeste, StatesBelongToTheFirstRegionListingThem)
{
    struct Caso {
        const char* estado;
        const char* alternativo;
        // The second state counts only when the first is empty: "" with MG gives 2, while RJ with
        // MG gives 1. A result of 0 is ambiguous, since SP is listed in region 0 and the unlisted
        // PR and an empty pair give 0 as well.
        int regiao;
    } casos[] = {{"", "MG", 2}, {"RJ", "MG", 1}, {"AM", "", 3}, {"PR", "", 0}, {"SP", "", 0}, {"", "", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(motor.FRegiaoEstado(QLatin1String(c.estado), QLatin1String(c.alternativo)), c.regiao)
            << c.estado << c.alternativo;
}

TEST_F(ServicosNfVarPedTeste, AServiceOnPaperHasOneKey)
{
    // Without the form flag in PARANFE the key is empty; the same product gets the fixed key once
    // the flag is 'S'.
    EXPECT_EQ(motor.FCodigoServico(QStringLiteral("000001"), QString()), QString());
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, NFSERVFORMCONT) VALUES ('01', 'S') "
                                  "MATCHING (CODEMPRESA)"));
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(motor.FCodigoServico(QStringLiteral("000001"), QString()), QStringLiteral("SERVICO"));
}

// The product carries the base set and the sets R1, R3 and R4 (R2's flag
// is off though its numbers are filled), a reduction per set and a maximum
// sale price.
TEST_F(ServicosNfVarPedTeste, TheSubstitutionTaxSetFollowsTheCustomersKindRegionAndSegment)
{
    // The IVA columns of the numbered sets end in 1 to 4 without the R that the base and ICMS
    // columns carry. Every set has different numbers, so a result shows which set it came from.
    banco.executar(QStringLiteral(
        "UPDATE PRODUTO SET SUBSTRIBSAIDA = 'S', PERCBASESUBSTRIBSAIDA = 140, PERCICMSSUBSTRIBSAIDA = 18, "
        "PERCIVASUBSTRIBSAIDA = 40, SUBSTRIBSAIDAR1 = 'S', PERCBASESUBSTRIBSAIDAR1 = 131, "
        "PERCICMSSUBSTRIBSAIDAR1 = 17, PERCIVASUBSTRIBSAIDA1 = 31, SUBSTRIBSAIDAR2 = 'N', "
        "PERCBASESUBSTRIBSAIDAR2 = 132, PERCICMSSUBSTRIBSAIDAR2 = 16, PERCIVASUBSTRIBSAIDA2 = 32, "
        "SUBSTRIBSAIDAR3 = 'S', PERCBASESUBSTRIBSAIDAR3 = 133, PERCICMSSUBSTRIBSAIDAR3 = 15, "
        "PERCIVASUBSTRIBSAIDA3 = 33, SUBSTRIBSAIDAR4 = 'S', PERCBASESUBSTRIBSAIDAR4 = 134, "
        "PERCICMSSUBSTRIBSAIDAR4 = 14, PERCIVASUBSTRIBSAIDA4 = 34, CODSEGMENTOSUBTRIBSAIDA = 'A' "
        "WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("UPDATE PRODUTODETALHE SET PERCBASEREDST = 10, PERCBASEREDST1 = 11, "
                                  "PERCBASEREDST2 = 12, PERCBASEREDST3 = 13, PERCBASEREDST4 = 14, PRECOMAXVENDA = 99 "
                                  "WHERE CODPROD = '000001'"));
    struct Caso {
        const char* paracad;
        const char* estado;
        const char* entrega;
        const char* pessoa;
        const char* tipo;
        const char* segmento;
        // R3 and R4 are not regions 3 and 4: person kind F takes R3 in SP (region 0) and R4 in RJ
        // (region 1). For kind J, SP uses the base set and only with the product's segment A,
        // while delivery to ES overrides SP and gives R1 even with segment B. MG finds R2 switched
        // off, so its three rates are 0, yet the reduction 12 and the price 99 still come back. AM
        // has no set, and only the price remains.
        double base, icms, iva, reducao, preco;
    } casos[] = {
        {"N", "SP", "", "J", "1", "A", 0, 0, 0, 0, 0},
        {"S", "SP", "", "J", "1", "A", 140, 18, 40, 10, 99},
        {"S", "SP", "", "J", "1", "B", 0, 0, 0, 0, 0},
        {"S", "SP", "ES", "J", "1", "B", 131, 17, 31, 11, 99},
        {"S", "MG", "", "J", "1", "A", 0, 0, 0, 12, 99},
        {"S", "AM", "", "J", "1", "A", 0, 0, 0, 0, 99},
        {"S", "SP", "", "F", "1", "A", 133, 15, 33, 13, 99},
        {"S", "RJ", "", "F", "1", "A", 134, 14, 34, 14, 99},
        {"S", "SP", "", "J", "0", "A", 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE PARACAD SET SUBSTRIBSAIDA = '%1'").arg(QLatin1String(c.paracad)));
        banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = '%1', ESTADOENT = '%2', PESSOA_FJ = '%3', "
                                      "TIPOCLIENTE = '%4', CODSEGMENTO = '%5' WHERE CODCLIENTE = '00000001'")
                           .arg(QLatin1String(c.estado), QLatin1String(c.entrega), QLatin1String(c.pessoa),
                                QLatin1String(c.tipo), QLatin1String(c.segmento)));
        // Both tables have just changed, so a kept instance would answer with the previous case's
        // values.
        TParametrosBO::destruirInstancia();
        TClienteBO::destruirInstancia();
        const auto d = motor.PDadosSubstTribSaida(QStringLiteral("000001"), QStringLiteral("00000001"));
        const auto rotulo = QStringLiteral("%1 %2/%3 %4 %5 %6")
                                .arg(QLatin1String(c.paracad), QLatin1String(c.estado), QLatin1String(c.entrega),
                                     QLatin1String(c.pessoa), QLatin1String(c.tipo), QLatin1String(c.segmento))
                                .toStdString();
        EXPECT_DOUBLE_EQ(d.PercBase, c.base) << rotulo;
        EXPECT_DOUBLE_EQ(d.PercIcms, c.icms) << rotulo;
        EXPECT_DOUBLE_EQ(d.PercIVA, c.iva) << rotulo;
        EXPECT_DOUBLE_EQ(d.PercBaseRedST, c.reducao) << rotulo;
        EXPECT_DOUBLE_EQ(d.PrecoMaxVenda, c.preco) << rotulo;
    }
}

TEST_F(ServicosNfVarPedTeste, ByStateTheNumbersComeFromTheStateRegister)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET SUBSTRIBSAIDA = 'S'"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET SUBSTRIBSAIDA = 'S' WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = 'BA', PESSOA_FJ = 'J', TIPOCLIENTE = '1'"));
    // The two ICMS rates differ on purpose: the expected 19 is ALIQICMSST, and 18 would mean the
    // wrong column was read.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST, BASEICMSST, MVA) "
                                  "VALUES ('BA', 18, 19, 150, 50) MATCHING (ESTADO)"));
    TParametrosBO::destruirInstancia();
    // The current options are copied and put back with one change, which leaves the others as
    // FormCreate set them.
    TOpcoesNfVarPed opcoes = motor.Opcoes();
    opcoes.STPorEstado = true;
    motor.DefinirOpcoes(opcoes);
    const auto d = motor.PDadosSubstTribSaida(QStringLiteral("000001"), QStringLiteral("00000001"));
    EXPECT_DOUBLE_EQ(d.PercIcms, 19);
    EXPECT_DOUBLE_EQ(d.PercBase, 150);
    EXPECT_DOUBLE_EQ(d.PercIVA, 50);
    EXPECT_DOUBLE_EQ(d.PercBaseRedST, 0);
}

// The coupon CFOP follows the customer's delivery state; an operation
// without it refuses, unless the customer is a final consumer.
TEST_F(ServicosNfVarPedTeste, CouponInvoicesNeedTheCouponCfopOfTheCustomersState)
{
    ListaGravada lista;
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'SP'"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = 'SP', ESTADOENT = 'RJ', TIPOCLIENTE = '1'"));
    // The operation holds only the in-state code, with no second CFOP to fall back on.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET NOP = '5929', NOP2 = NULL"));
    digitaClienteEOperacao();
    QString cfop;
    motor.PRetornaCFOPCupom(cfop);
    // Delivery in RJ from a branch in SP crosses the state border, hence 6929 although the
    // customer's own state is SP.
    EXPECT_EQ(cfop, QStringLiteral("6929"));
    EXPECT_TRUE(motor.FOperacaoNFCupom());
    EXPECT_FALSE(motor.FValidaCFOPOperacaoCupom(QString()));
    // Stops the test here if no line was recorded, as the next checks index the first one.
    ASSERT_EQ(lista.linhas.size(), 1);
    EXPECT_EQ(lista.linhas[0].Codigo, QStringLiteral("6929"));
    EXPECT_EQ(lista.linhas[0].MensagemDetalhe,
              QStringLiteral("Para gerar nota fiscal de cupom fiscal para este cliente o tipo de operação deve "
                             "possuir o CFOP 6929."));
    // With no delivery state the customer's own SP decides, so the operation's 5929 is enough.
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADOENT = NULL"));
    TClienteBO::destruirInstancia();
    EXPECT_TRUE(motor.FValidaCFOPOperacaoCupom(QStringLiteral("01000123")));
    // MG is outside the branch's state and the operation still lacks 6929, so this pass rests on
    // customer type 0.
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = 'MG', TIPOCLIENTE = '0'"));
    TClienteBO::destruirInstancia();
    EXPECT_TRUE(motor.FValidaCFOPOperacaoCupom(QStringLiteral("01000123")));
    // Still the single line from the first refusal: the two accepted calls add nothing.
    EXPECT_EQ(lista.linhas.size(), 1);
}

TEST_F(ServicosNfVarPedTeste, TheServiceCityComesFromTheCityRegister)
{
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('35503', "
                                  "'SAO PAULO', 'SP') MATCHING (CODCIDADE)"));
    // A blank code and a code absent from the register both give a null pointer, so callers must
    // test the result before using it.
    EXPECT_EQ(motor.FMunicipioServico(QStringLiteral(" ")), nullptr);
    EXPECT_EQ(motor.FMunicipioServico(QStringLiteral("99999")), nullptr);
    const auto m = motor.FMunicipioServico(QStringLiteral("35503"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetUf(), QStringLiteral("SP"));
    EXPECT_EQ(m->GetCodcidade(), QStringLiteral("35503"));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_engine_servicos_nf_var_ped_test
