// The main window's background picture rows per user and branch, without
// a window.
#include "core/conexao/conexao.h"

#include "core/interface/apresentacao/imagem_fundo_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_core_interface_apresentacao_imagem_fundo_bo_test {

namespace {

class ImagemFundoBO : public TesteComBanco {
protected:
    TImagemFundoBO bo() { return TImagemFundoBO(TConexao::getInstancia()->GetConexao()); }
    int linhas() { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM IMAGEMFUNDO")).toInt(); }
};

}  // namespace

TEST_F(ImagemFundoBO, DaFilialDoUsuarioOuDeTodos)
{
    EXPECT_TRUE(bo().Imagem("JOAO", "02").isEmpty());
    bo().Grava("ALL", QString(), "todos");
    EXPECT_EQ(bo().Imagem("JOAO", "02"), "todos");
    bo().Grava("JOAO", "01", "filial 01");
    EXPECT_EQ(bo().Imagem("JOAO", "02"), "filial 01") << "the user's other branch before everyone's";
    bo().Grava("JOAO", "02", "filial 02");
    bo().Grava("JOAO", "02", "filial 02 nova");
    EXPECT_EQ(bo().Imagem("JOAO", "02"), "filial 02 nova");
    EXPECT_EQ(linhas(), 3);

    bo().Apaga("JOAO", "02");
    EXPECT_EQ(bo().Imagem("JOAO", "02"), "filial 01");
    bo().Apaga("JOAO", "02");  // none of branch 02 left: the user's first goes
    EXPECT_EQ(bo().Imagem("JOAO", "02"), "todos");
    EXPECT_EQ(linhas(), 1);
}

TEST_F(ImagemFundoBO, SemAColunaDaFilialUmaPorUsuario)
{
    banco.executar(QStringLiteral("ALTER TABLE IMAGEMFUNDO DROP CODEMPRESA"));
    bo().Grava("JOAO", "02", "um");
    bo().Grava("JOAO", "03", "dois");
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(bo().Imagem("JOAO", "01"), "dois");
    bo().Apaga("JOAO", "01");
    EXPECT_EQ(linhas(), 0);
}

}  // namespace teste_core_interface_apresentacao_imagem_fundo_bo_test
