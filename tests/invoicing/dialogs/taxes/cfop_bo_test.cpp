// Whether a CFOP is registered, read from the real CFOP table.
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/taxes/cfop_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_taxes_cfop_bo_test {

namespace {

class CfopBO : public TesteComBanco {};

TEST_F(CfopBO, SoCfopCadastradoExiste)
{
    // The upsert and the delete fix the state of both codes, so the result does not depend on what
    // the CFOP table already holds.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA') MATCHING (CFOP)"));
    banco.executar(QStringLiteral("DELETE FROM CFOP WHERE CFOP = '6102'"));
    EXPECT_TRUE(TCfopBO::get()->ExisteCfop(QStringLiteral("5102")));
    EXPECT_FALSE(TCfopBO::get()->ExisteCfop(QStringLiteral("6102")));
    // An empty code counts as not registered and raises no error.
    EXPECT_FALSE(TCfopBO::get()->ExisteCfop(QString()));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_cfop_bo_test
