// The query-based tax loader of one product for one customer and operation.
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/taxes/dm_impostos.h"
#include "model/impostos/motor/imposto_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_taxes_dm_impostos_test {

namespace {

// Regions: 0 SP, 1 SP/MG, 2 RJ, 3 BA. Product 000001 has a set of columns
// per region (rate 10 + region, base 90 + region, code "0" + region + "0")
// and one for the customer kinds of TIPODIVERSOS "REVENDA".
class DmImpostosTeste : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};

    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        banco.executar(QStringLiteral("UPDATE PARAFAT SET REGIAO00 = 'SP', REGIAO01 = 'SP/MG', REGIAO02 = 'RJ', "
                                      "REGIAO03 = 'BA', TRIBUNICAREGIAO00 = 'N'"));
        banco.executar(QStringLiteral("UPDATE PARACAD SET ICMSPORREGIAO = 'S', ICMSPADRAO = 17"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ICMS, IPI, DEVCMP) VALUES "
                                      "('500', 'VENDA', '2', 'S', 'N', 'N')"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ICMS, IPI, DEVCMP) VALUES "
                                      "('600', 'DEVOLUCAO', 'B', 'N', 'N', 'S')"));
        banco.executar(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, ALIQIPI, VALORIPI, ALIQICMSREG00, BASEICMSREG00, "
            "CODTRIBUT00, MENSAGEM00, ALIQICMSREG01, BASEICMSREG01, CODTRIBUT01, MENSAGEM01, ALIQICMSREG02, "
            "BASEICMSREG02, CODTRIBUT02, MENSAGEM02, ALIQICMSREG03, BASEICMSREG03, CODTRIBUT03, MENSAGEM03, "
            "ALIQICMSDIVERSOS, BASEICMSDIVERSOS, CODTRIBUTDIVERSOS, MENSAGEMDIVERSOS, TIPODIVERSOS) VALUES ('000001', "
            "'PRODUTO', 'P', 5, 0, 10, 90, '000', 'M0', 11, 91, '010', 'M1', 12, 92, '020', 'M2', 13, 93, '030', "
            "'M3', 18, 100, '060', 'MD', 'REVENDA')"));
        TImpostoBO::destruirInstancia();
    }
    void TearDown() override
    {
        TImpostoBO::destruirInstancia();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    void cliente(const char* Estado, const char* Pessoa = "J", const char* Tipo = "")
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, PESSOA_FJ, INSCEST, "
                                      "TIPOCLIENTE) VALUES ('00000001', 'CLIENTE', '%1', '%2', 'ISENTO', '%3') "
                                      "MATCHING (CODCLIENTE)")
                           .arg(QLatin1String(Estado), QLatin1String(Pessoa), QLatin1String(Tipo)));
    }
    TImpostosProd carrega(const char* Produto = "000001", const char* Operacao = "500", bool Forca = false)
    {
        TdmImpostos dm(TConexao::get()->GetConexao());
        TImpostosProd i;
        dm.CarregaImpostos(QLatin1String(Produto), QStringLiteral("00000001"), i, Forca, QLatin1String(Operacao));
        return i;
    }
};

TEST_F(DmImpostosTeste, TheRegionIsTheFirstListHoldingTheState)
{
    TdmImpostos dm(TConexao::get()->GetConexao());
    EXPECT_EQ(dm.RetornaRegiao(QString(), QStringLiteral("MG")), 1);
    // listed twice: the lower region
    EXPECT_EQ(dm.RetornaRegiao(QString(), QStringLiteral("SP")), 0);
    // the delivery state first
    EXPECT_EQ(dm.RetornaRegiao(QStringLiteral("RJ"), QStringLiteral("SP")), 2);
    EXPECT_EQ(dm.RetornaRegiao(QString(), QStringLiteral("PR")), 0);
    // no state at all falls in the first list that is not empty
    EXPECT_EQ(dm.RetornaRegiao(QString(), QString()), 0);
}

// Which set of the product's columns gives the ICMS.
TEST_F(DmImpostosTeste, TheCustomersRegionAndKindChooseTheColumnSet)
{
    cliente("RJ");
    TImpostosProd i = carrega();
    EXPECT_EQ(i.Regiao, 2);
    EXPECT_EQ(i.CST, QStringLiteral("020"));
    EXPECT_DOUBLE_EQ(i.AliqICMS, 12);
    EXPECT_DOUBLE_EQ(i.BaseICMS, 92);
    EXPECT_EQ(i.Mensagem, QStringLiteral("M2"));
    EXPECT_DOUBLE_EQ(i.AliqIPI, 5);  // a sale carries the product's IPI
    EXPECT_EQ(i.TipoProd, QStringLiteral("P"));

    cliente("RJ", "J", "REVENDA");
    EXPECT_EQ(carrega().CST, QStringLiteral("060"));
    cliente("RJ", "F");
    EXPECT_EQ(carrega().CST, QStringLiteral("030"));

    // A company of region 3 that no rule catches gets no ICMS of a set.
    cliente("BA");
    i = carrega();
    EXPECT_EQ(i.Regiao, 3);
    EXPECT_DOUBLE_EQ(i.AliqICMS, 0);
    EXPECT_TRUE(i.CST.isEmpty());
    EXPECT_TRUE(i.Mensagem.isEmpty());

    // Without ICMS by region every customer takes region 0's set.
    banco.executar(QStringLiteral("UPDATE PARACAD SET ICMSPORREGIAO = 'N'"));
    TParametrosBO::destruirInstancia();
    cliente("RJ", "F");
    EXPECT_EQ(carrega().CST, QStringLiteral("000"));
}

TEST_F(DmImpostosTeste, AProductWithoutRegisterTakesTheInstallationsICMS)
{
    cliente("RJ");
    const TImpostosProd i = carrega("P00001");
    EXPECT_EQ(i.CST, QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(i.BaseICMS, 100);
    EXPECT_DOUBLE_EQ(i.AliqICMS, 17);
}

// A purchase return with DEVCMP carries IPI though its IPI switch is off;
// without ICMS the code is the region's and nothing else is set, unless the
// ICMS is forced.
TEST_F(DmImpostosTeste, APurchaseReturnCarriesIPIAndNoICMSUnlessForced)
{
    cliente("MG");
    TImpostosProd i = carrega("000001", "600");
    EXPECT_DOUBLE_EQ(i.AliqIPI, 5);
    EXPECT_EQ(i.CST, QStringLiteral("010"));
    EXPECT_DOUBLE_EQ(i.AliqICMS, 0);
    EXPECT_TRUE(i.Mensagem.isEmpty());
    i = carrega("000001", "600", true);
    EXPECT_DOUBLE_EQ(i.AliqICMS, 11);
    EXPECT_EQ(i.Mensagem, QStringLiteral("M1"));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_dm_impostos_test
