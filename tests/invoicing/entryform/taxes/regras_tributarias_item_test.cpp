/*
 * Checks the smaller tax rules of an item one by one: IPI CST against its classification code, a
 * state's internal ICMS rate, a product's CEST and the PIS/COFINS suspension. The first is a
 * static function tested without a fixture; the others run on the engine, with rows written to the
 * database and results read from return values or screen fields.
 */
#include "invoicing/entryform/taxes/impostos_item_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_taxes_regras_tributarias_item_test {

namespace {

class RegrasTributariasDoItem : public TesteImpostosItem {};

TEST(CstIpiEEnquadramento, CadaCSTTemSuaFaixaDeEnquadramento)
{
    // The pairs sit on the edges of each range: 301 and 399 are accepted for CST 02 and 52, 300
    // and 400 refused. Codes compare as numbers, so "99" fits 04 just as "001" fits 54. An empty
    // or non-numeric code such as "9A9" is never compatible.
    const struct {
        const char* enquadramento;
        const char* cst;
        bool compativel;
    } casos[] = {
        {"399", "52", true},  {"400", "52", false}, {"301", "02", true},  {"300", "02", false},
        {"001", "54", true},  {"99", "04", true},   {"100", "04", false}, {"101", "55", true},
        {"199", "05", true},  {"200", "55", false}, {"999", "50", true},  {"998", "50", false},
        {"999", "99", true},  {"", "50", false},    {"999", "", false},   {"9A9", "50", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TImpostosItemDigEmNf::FCstIpiCompativelEnquadramento(QLatin1String(c.enquadramento),
                                                                      QLatin1String(c.cst)),
                  c.compativel)
            << c.cst << " " << c.enquadramento;
}

TEST_F(RegrasTributariasDoItem, EstadoTemAliquotaInternaDeIcms)
{
    // A state with rate 0 and one with no row, XX, both answer false, and neither opens a dialog.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('AM', 0) MATCHING (ESTADO)"));
    EXPECT_TRUE(impostos().FEstadoTemAliquotaIcms(QStringLiteral("SP")));  // 18 in the scenario
    EXPECT_FALSE(impostos().FEstadoTemAliquotaIcms(QStringLiteral("AM")));
    EXPECT_FALSE(impostos().FEstadoTemAliquotaIcms(QStringLiteral("XX")));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(RegrasTributariasDoItem, CestDoProduto)
{
    vendaImpostos::ProdutoImpostos comCest;
    comCest.produto = {{QStringLiteral("CODCEST"), QStringLiteral("'0100100'")}};
    vendaImpostos::gravarProduto(banco, comCest);
    EXPECT_EQ(impostos().FCestProduto(QStringLiteral("000001")), QStringLiteral("0100100"));
    // An unknown product gives an empty CEST rather than an error.
    EXPECT_EQ(impostos().FCestProduto(QStringLiteral("999999")), QString());
}

// Products of the "Lei do Bem" sell with PIS and COFINS suspended (CST 09,
// rate 0); others, and products without a detail row, keep their fields.
TEST_F(RegrasTributariasDoItem, LeiDoBemSuspendePisCofins)
{
    vendaImpostos::ProdutoImpostos doBem;
    doBem.detalhe = {{QStringLiteral("INCIDEMPDOBEM"), QStringLiteral("1")}};
    vendaImpostos::gravarProduto(banco, doBem);
    vendaImpostos::ProdutoImpostos outro;
    outro.codigo = QStringLiteral("000002");
    vendaImpostos::gravarProduto(banco, outro);

    // Product 000002 is written without the flag and 000003 is not written here at all; both must
    // leave the typed 01 and 1,65 untouched.
    for (const char* codigo : {"000002", "000003"}) {
        campo("CodProd", QLatin1String(codigo));
        campo("CSTPis", QStringLiteral("01"));
        campo("AliqPis", QStringLiteral("1,65"));
        impostos().PAplicaMpDoBem();
        EXPECT_EQ(campo("CSTPis"), QStringLiteral("01")) << codigo;
        EXPECT_EQ(campo("AliqPis"), QStringLiteral("1,65")) << codigo;
    }
    // The PIS fields still hold 01 and 1,65 from the loop, so the change to 09 and 0 comes from
    // this call. The rate is written as "0", without decimals.
    campo("CodProd", QStringLiteral("000001"));
    impostos().PAplicaMpDoBem();
    EXPECT_EQ(campo("CSTPis"), QStringLiteral("09"));
    EXPECT_EQ(campo("CSTCofins"), QStringLiteral("09"));
    EXPECT_EQ(campo("AliqPis"), QStringLiteral("0"));
    EXPECT_EQ(campo("AliqCofins"), QStringLiteral("0"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_taxes_regras_tributarias_item_test
