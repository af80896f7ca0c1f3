// The print set-up of a menu option as the dialogs keep it, without their
// windows: this workstation's row before the default one, and the default
// that replaces it.
#include "printing/configuracao_impressao_bo.h"

#include "support/configuracao_impressao_teste.h"

#include <gtest/gtest.h>

namespace teste_printing_configuracao_impressao_bo_test {

namespace {

using ConfiguracaoImpressaoBO = TesteConfigImpressao;

}  // namespace

TEST_F(ConfiguracaoImpressaoBO, LocalAntesDoDefaultEDefaultQueSubstituiOLocal)
{
    TConfiguracaoImpressaoBO bo(conexao());
    bool local = true;
    EXPECT_FALSE(bo.Carrega("FCdCli", local));
    EXPECT_FALSE(bo.Configurada("FCdCli"));

    TLinhaRelatorP l;
    l.TamanhoForm = 40;
    bo.Grava(l, "FCdCli", true);
    auto lida = bo.Carrega("FCdCli", local);
    ASSERT_TRUE(lida);
    EXPECT_TRUE(local);
    EXPECT_EQ(lida->ConfigLocal, "ESTACAO1");
    EXPECT_EQ(lida->TamanhoForm, 40);

    l.TamanhoForm = 66;
    bo.Grava(l, "FCdCli", false);
    lida = bo.Carrega("FCdCli", local);
    ASSERT_TRUE(lida);
    EXPECT_FALSE(local) << "the workstation's row gave way to the default";
    EXPECT_EQ(lida->ConfigLocal, "*DEFAULT*");
    EXPECT_EQ(lida->TamanhoForm, 66);
    EXPECT_TRUE(bo.Configurada("FCdCli"));
    EXPECT_FALSE(conexao()->InTransaction());
}

}  // namespace teste_printing_configuracao_impressao_bo_test
