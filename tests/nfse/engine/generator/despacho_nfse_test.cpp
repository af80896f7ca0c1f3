/*
 * Checks which NFS-e generator is chosen, first as a pure decision and then through the database.
 * The table test gives FEscolheGeradorNFSe a city-hall code and a callback for the integration
 * setting, and counts how often the callback runs. The database tests insert PARANFSE rows and
 * look at the concrete type and the EnvioPorControlador flag of the object that
 * FRetornaClasseGeraXMLNFSe returns. There the code comes from the branch asked for and the
 * integration from the logged branch, 01.
 */
#include "nfse/engine/generator/despacho_nfse.h"

#include "nfse/engine/generator/gera_xml_nfse_cidades.h"
#include "nfse/engine/generator/gera_xml_nfse_cmp.h"
#include "nfse/engine/generator/gera_xml_nfse_nl.h"
#include "nfse/engine/generator/gera_xml_nfse_sp.h"
#include "nfse/engine/component/nfse_acbr_controller.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

// Which generator serves a branch, by its city-hall code and the logged
// branch's G2KA integration.

namespace teste_nfse_engine_generator_despacho_nfse_test {

namespace {

// The first two fields are the input and the other three the expected outcome. leG2KA is true for
// codes 0, 1 and 4, the ones in the table whose choice depends on the integration.
struct CasoDespacho {
    int prefeitura;
    QString integG2KA;
    TCidadeNFSe cidade;
    bool componente;
    bool leG2KA;
};

TEST(DespachoNFSe, TabelaDasPrefeituras)
{
    const QString s = QStringLiteral("S");
    const QString n = QStringLiteral("N");
    // Only an exact "S" counts as integrated: "s", " S", "S " and a null text give the same result
    // as "N", which is BH through the component.
    const CasoDespacho casos[] = {
        {2, s, TCidadeNFSe::BH, false, false},    {50, s, TCidadeNFSe::BH, false, false},
        {998, s, TCidadeNFSe::BH, false, false},  {-1, s, TCidadeNFSe::BH, false, false},
        {1000, s, TCidadeNFSe::BH, false, false}, {6, s, TCidadeNFSe::BH, true, false},
        {29, n, TCidadeNFSe::BH, true, false},    {49, s, TCidadeNFSe::BH, true, false},
        {999, s, TCidadeNFSe::BH, true, false},   {0, s, TCidadeNFSe::MOC, false, true},
        {4, s, TCidadeNFSe::MOC, false, true},    {0, n, TCidadeNFSe::BH, true, true},
        {4, {}, TCidadeNFSe::BH, true, true},     {1, s, TCidadeNFSe::SP, false, true},
        {1, n, TCidadeNFSe::BH, true, true},      {0, QStringLiteral("s"), TCidadeNFSe::BH, true, true},
        {1, QStringLiteral(" S"), TCidadeNFSe::BH, true, true},
        {1, QStringLiteral("S "), TCidadeNFSe::BH, true, true},
        {3, s, TCidadeNFSe::CMP, false, false},   {5, s, TCidadeNFSe::NL, false, false},
    };
    for (const CasoDespacho& c : casos) {
        int leituras = 0;
        // The counter is captured by reference and starts at zero for each case, so a second read,
        // or one where the code alone decides, fails the last check.
        const TEscolhaGeradorNFSe e = FEscolheGeradorNFSe(c.prefeitura, [&] {
            ++leituras;
            return c.integG2KA;
        });
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(c.prefeitura).arg(c.integG2KA).toStdString());
        EXPECT_EQ(e.Cidade, c.cidade);
        EXPECT_EQ(e.Componente, c.componente);
        EXPECT_EQ(leituras, c.leG2KA ? 1 : 0);
    }
}

class DespachoNFSeBanco : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
};

TEST_F(DespachoNFSeBanco, GeradorDaFilialComAIntegracaoDaFilialLogada)
{
    // Branch 02 has its own INTEGG2KA "N"; the logged branch's "S" decides.
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, INTEGG2KA) VALUES ('01', 3, 'S')");
    // Tells the two settings apart: code 1 gives SP with "S", but BH through the controller with
    // this row's own "N".
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, INTEGG2KA) VALUES ('02', 1, 'N')");
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, INTEGG2KA) VALUES ('03', 999, 'S')");

    const auto sp = FRetornaClasseGeraXMLNFSe(cn.get(), QStringLiteral("02"));
    EXPECT_NE(dynamic_cast<TClassGeraXMLNFSeSP*>(sp.get()), nullptr);
    EXPECT_FALSE(sp->EnvioPorControlador);
    const auto outro = FRetornaClasseGeraXMLNFSe(cn.get(), QStringLiteral("02"));
    // Both objects are alive here, so different addresses prove that each call made its own
    // generator.
    EXPECT_NE(sp.get(), outro.get());

    // No PARANFSE row counts as 0: MOC while the logged branch integrates.
    const auto semLinha = FRetornaClasseGeraXMLNFSe(cn.get(), QStringLiteral("09"));
    EXPECT_NE(dynamic_cast<TClassGeraXMLNFSeMOC*>(semLinha.get()), nullptr);

    const auto cmp = FRetornaClasseGeraXMLNFSe(cn.get(), QStringLiteral("01"));
    EXPECT_NE(dynamic_cast<TClassGeraXMLNFSeCMP*>(cmp.get()), nullptr);

    TNFSEACBRController controlador(cn.get());
    EXPECT_TRUE(controlador.UtilizaACBr(QStringLiteral("03")));
    EXPECT_FALSE(controlador.UtilizaACBr(QStringLiteral("01")));
}

// Without a row for logged branch 01 there is no "S" to find. Branch 09 has no row either and
// counts as code 0, so it gets BH with the controller instead of MOC.
TEST_F(DespachoNFSeBanco, SemLinhaDaFilialLogadaNaoHaIntegracao)
{
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, INTEGG2KA) VALUES ('02', 2, 'S')");
    const auto bh = FRetornaClasseGeraXMLNFSe(cn.get(), QStringLiteral("09"));
    // typeid demands exactly this class, where the dynamic_cast used above would also accept one
    // derived from it.
    EXPECT_EQ(typeid(*bh), typeid(TClassGeraXMLNFSeBH));
    EXPECT_TRUE(bh->EnvioPorControlador);
    const auto rj = FRetornaClasseGeraXMLNFSe(cn.get(), QStringLiteral("02"));
    EXPECT_EQ(typeid(*rj), typeid(TClassGeraXMLNFSeBH));
    // Code 2 gives the same class but sends without the controller, so the flag is what separates
    // the two branches.
    EXPECT_FALSE(rj->EnvioPorControlador);
    EXPECT_FALSE(TNFSEACBRController(cn.get()).UtilizaACBr(QStringLiteral("02")));
}

}  // namespace

}  // namespace teste_nfse_engine_generator_despacho_nfse_test
