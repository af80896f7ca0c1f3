// Whether a counter coupon imported into an invoice carries PIS, COFINS and
// CSLL withholding.
#include "core/db/sql_connection.h"
#include "model/fiscal/pdv/cupom_retem_pis_cofins_csll.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_pdv_cupom_retem_pis_cofins_csll_test {

namespace {

// Checks FCupomRetemPisCofinsCsll against one stored coupon, order 56 02000010 of customer
// 00000001. The baseline is a service item with rates 0.65 and 3, a customer who withholds and a
// segment that does not. The test walks a table of cases, putting the baseline back, applying at
// most one SQL statement and comparing the answer of retem.
class CupomRetencao : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so it has to be called by hand; cn, which retem
        // uses, is inherited.
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO, RETEMPISCOFINS) VALUES ('001', 'ATACADO', 'N')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, RETEMPISCONFIS, CODSEGMENTO) "
                       "VALUES ('00000001', 'MARIA', 'S', '001')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'FRETE', 'S')");
        banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, ALIQPIS, ALIQCOFINS) VALUES ('000123', 0.65, 3)");
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, FATURADO) "
                       "VALUES ('01', '56', '02000010', '1', '00000001', 'S')");
        // CANCELADO is left NULL, not 'N', so the first case also proves that an item with no mark
        // counts as active.
        banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
                       "NUMSERIE, CONTRATO, CANCELADO) VALUES ('01', '56', '02000010', '000123', '0000', 1, 1, '', '', "
                       "NULL)");
    }
    bool retem(const char* Cliente = "00000001")
    {
        return FCupomRetemPisCofinsCsll(cn.get(), QStringLiteral("01"), QStringLiteral("02000010"),
                                        QLatin1String(Cliente));
    }

    ConexaoDosParametros conexaoParametros;
};

}  // namespace

TEST_F(CupomRetencao, CasosDeRetencao)
{
    // The adjustments have no WHERE, so they touch every row of their table. In the second case
    // the product becomes 'R' while its segment stays at 'N', and the answer turns from true to
    // false.
    struct Caso {
        const char* nome;
        const char* ajuste;  // SQL applied to the fixture, or nothing
        bool retem;
    } casos[] = {
        {"serviço com alíquota", nullptr, true},
        {"mercadoria de segmento que não retém", "UPDATE PRODUTO SET TIPOPROD = 'R'", false},
        {"mercadoria de segmento que retém", "UPDATE CADSEGM SET RETEMPISCOFINS = 'S'", true},
        {"itens sem alíquotas", "UPDATE PRODUTODETALHE SET ALIQPIS = 0, ALIQCOFINS = 0", false},
        {"sem alíquotas, CSLL retido pelos parâmetros", "UPDATE PARATLM SET PERCCSLL = 1", true},
        {"cliente que não retém", "UPDATE CLIENTE SET RETEMPISCONFIS = 'N'", false},
        {"item cancelado", "UPDATE PEDIDOI SET CANCELADO = 'S'", false},
        {"cupom marcado X", "UPDATE PEDIDOC SET FATURADO = 'X'", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database. Each column that an adjustment can change is put back here
        // before the next one runs, otherwise a customer set to 'N', for example, would spoil the
        // cases after it.
        banco.executar("UPDATE PRODUTO SET TIPOPROD = 'S'");
        banco.executar("UPDATE CADSEGM SET RETEMPISCOFINS = 'N'");
        banco.executar("UPDATE PRODUTODETALHE SET ALIQPIS = 0.65, ALIQCOFINS = 3");
        banco.executar("UPDATE PARATLM SET PERCPIS = 0, PERCCOFINS = 0, PERCCSLL = 0");
        banco.executar("UPDATE CLIENTE SET RETEMPISCONFIS = 'S'");
        banco.executar("UPDATE PEDIDOI SET CANCELADO = NULL");
        banco.executar("UPDATE PEDIDOC SET FATURADO = 'S'");
        // A null adjustment tests the baseline as it stands.
        if (c.ajuste)
            banco.executar(QLatin1String(c.ajuste));
        EXPECT_EQ(retem(), c.retem);
    }
    EXPECT_FALSE(retem("00000002"));  // the coupon of another customer
}

}  // namespace teste_model_fiscal_pdv_cupom_retem_pis_cofins_csll_test
