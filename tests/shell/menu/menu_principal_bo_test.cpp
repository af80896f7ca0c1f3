// What the main window reads and creates, without the window.
#include "core/conexao/conexao.h"

#include "shell/menu/menu_principal_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_shell_menu_menu_principal_bo_test {

namespace {

// Each bo() call builds a new object on the shared TConexao connection, so nothing is carried from
// one check to the next except what the database holds.
class MenuPrincipalBO : public TesteComBanco {
protected:
    TMenuPrincipalBO bo() { return TMenuPrincipalBO(TConexao::getInstancia()->GetConexao()); }
    int indices()
    {
        return banco.valor("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'PEDIDOI_IDX2'").toInt();
    }
};

}  // namespace

TEST_F(MenuPrincipalBO, FiliaisEUsuarioPresoAUma)
{
    banco.executar("DELETE FROM FILIAIS");
    // The rows go in as 02 and then 01, so finding 01 at index 0 shows that the list does not
    // follow insertion order.
    banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'CENTRO')");
    banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ')");
    const auto filiais = bo().Filiais();
    ASSERT_EQ(filiais.size(), 2);
    EXPECT_EQ(filiais[0], (QPair<QString, QString>{"01", "MATRIZ"}));

    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, CODEMPRESA) VALUES ('ANA', 'ANA', '01')");
    // Two blanks as the branch code must count as no branch, just as an unknown user does.
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, CODEMPRESA) VALUES ('BIA', 'BIA', '  ')");
    EXPECT_TRUE(bo().UsuarioPresoAFilial("ANA"));
    EXPECT_FALSE(bo().UsuarioPresoAFilial("BIA"));
    EXPECT_FALSE(bo().UsuarioPresoAFilial("NINGUEM"));
}

TEST_F(MenuPrincipalBO, IndiceDosItensPeloPedidoAnteriorUmaVez)
{
    // The test database may already hold the index, which would make the first creation prove
    // nothing.
    if (indices() > 0)
        banco.executar("DROP INDEX PEDIDOI_IDX2");
    bo().PCriaIndicePedidoI();
    EXPECT_EQ(indices(), 1);
    bo().PCriaIndicePedidoI();
    EXPECT_EQ(indices(), 1);
}

}  // namespace teste_shell_menu_menu_principal_bo_test
