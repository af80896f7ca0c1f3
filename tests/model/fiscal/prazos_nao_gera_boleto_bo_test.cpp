// The payment terms without bank slips, marked and unmarked together.
#include "core/conexao/conexao.h"

#include "model/fiscal/prazos_nao_gera_boleto_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_prazos_nao_gera_boleto_bo_test {

namespace {

// Two payment terms exist and 030 alone starts out marked, so one call can test marking and
// unmarking together.
class PrazosNaoGeraBoletoBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A VISTA')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')");
        banco.executar("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES ('030')");
    }
    // A new object on each call means the marks are read again, not taken from what an earlier
    // object kept.
    TPrazosNaoGeraBoletoBO bo() { return TPrazosNaoGeraBoletoBO(TConexao::getInstancia()->GetConexao()); }
};

}  // namespace

TEST_F(PrazosNaoGeraBoletoBO, MarcasGravadasJuntasOuNenhuma)
{
    // Marked and unmarked terms are both listed.
    EXPECT_EQ(bo().Prazos().size(), 2);
    EXPECT_TRUE(bo().Marcado("030"));
    bo().Grava({{"001", true}, {"030", false}});
    EXPECT_TRUE(bo().Marcado("001"));
    EXPECT_FALSE(bo().Marcado("030"));

    banco.executar("CREATE EXCEPTION E_PRAZO_TESTE 'recusado'");
    banco.executar("CREATE TRIGGER PRAZO_TESTE FOR PRAZONAOGERABOLETO BEFORE INSERT AS BEGIN "
                   "IF (NEW.CODPRAZO = '999') THEN EXCEPTION E_PRAZO_TESTE; END");
    // The trigger refuses 999, the second entry, after 001 was asked to be unmarked. Both changes
    // must share one transaction, or 001 would stay unmarked.
    EXPECT_ANY_THROW(bo().Grava({{"001", false}, {"999", true}}));
    EXPECT_TRUE(bo().Marcado("001")) << "the unmarking went back with the refused mark";
}

}  // namespace teste_model_fiscal_prazos_nao_gera_boleto_bo_test
