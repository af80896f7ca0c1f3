// The NF-e e-mail recipients of a branch as the NF-e's mail reads them:
// trimmed, by their number, only the branch's own.
#include "access/filiais/filiais_email_dao.h"
#include "core/db/sql_connection.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_access_filiais_filiais_email_dao_test {

TEST(FiliaisEmailDao, EmailsDaFilialPeloNumero)
{
    BancoDeTeste banco;
    const auto cn = banco.novaConexao();
    banco.executar("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('01', 2, ' fiscal@loja.com.br ')");
    banco.executar("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('01', 1, 'contador@loja.com.br')");
    banco.executar("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('02', 1, 'outra@loja.com.br')");
    TFiliaisEmailDao dao(cn.get());
    EXPECT_EQ(dao.RetornaEmails(QStringLiteral("01")),
              (QStringList{QStringLiteral("contador@loja.com.br"), QStringLiteral("fiscal@loja.com.br")}));
    EXPECT_TRUE(dao.RetornaEmails(QStringLiteral("03")).isEmpty());
}

}  // namespace teste_access_filiais_filiais_email_dao_test
