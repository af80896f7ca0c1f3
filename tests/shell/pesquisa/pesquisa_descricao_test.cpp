// The code-and-description searches of groups and manufacturers.
#include "core/conexao/conexao.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "shell/pesquisa/pesquisa_descricao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_shell_pesquisa_pesquisa_descricao_test {

// The groups are inserted out of alphabetical order, so finding CALCAS on the first record shows
// that the search sorts by description.
TEST(PesquisaDescricao, PeloInicioDaDescricaoEmOrdem)
{
    BancoDeTeste banco;
    banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'CAMISAS')");
    banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'CALCAS')");
    banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('003', 'MEIAS')");
    banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('0001', 'ACME')");
    TCustomConnection* cn = TConexao::getInstancia()->GetConexao();
    TClientDataSet cds;
    ASSERT_TRUE(pesquisaDescricao::FGrupos(cn, "CA", cds));
    EXPECT_EQ(cds.RecordCount(), 2);
    EXPECT_EQ(cds.FieldByName("DESCRICAO").AsString().trimmed(), "CALCAS");
    // The return value tells whether anything was found; the same data set is refilled by each
    // call.
    EXPECT_FALSE(pesquisaDescricao::FGrupos(cn, "X", cds));
    // The blanks around the text are ignored, so ' AC ' still finds ACME by its beginning.
    EXPECT_TRUE(pesquisaDescricao::FFabricantes(cn, " AC ", cds));
    // The selection list has no filter, hence all three groups, and its MARCA column starts out
    // equal to the group's code.
    pesquisaDescricao::PGruposParaSelecao(cn, cds);
    EXPECT_EQ(cds.RecordCount(), 3);
    EXPECT_EQ(cds.FieldByName("MARCA").AsString(), cds.FieldByName("CODGRUPO").AsString());
}

}  // namespace teste_shell_pesquisa_pesquisa_descricao_test
