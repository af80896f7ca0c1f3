// The CNAE codes of a branch without their window: what keeps a code from
// being removed, the principal mark compared as a number, the write errors
// told with their reason, and the principal written into the branch.
#include "core/funcoes/excecao.h"
#include "registers/taxes/cad_cnae_filial_dao.h"
#include "registers/taxes/cnae_filial_bo.h"
#include "support/banco_dbmovanta.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_cnae_filial_bo_test {

using ::testing::StartsWith;

namespace {

// Gives each test a branch 01 and two codes in the CNAE register. The codes of a branch are then
// written by the tests through the BO or the DAO.
class CNAEFilialBO : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        // The base goes first because the statements below already need its database.
        TesteComDbMovanta::SetUp();
        // MATCHING makes this work whether or not branch 01 already exists. The code 9999999 is
        // neither of the two used later, so a change in CODCNAE can only come from the write under
        // test.
        banco.executar(QStringLiteral("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, CODCNAE) values "
                                      "('01', 'MATRIZ', '9999999') matching (CODEMPRESA)"));
        for (const char* codigo : {"0620150", "4751201"})
            banco.executar(
                QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('%1', 'X')").arg(QLatin1String(codigo)));
    }
    TCustomConnection* conexao() { return dbMovanta::atual(); }
};

// A code is in use only where an order item, an order or an invoice of the
// same branch carries it.
TEST_F(CNAEFilialBO, EmUsoSoPelosDocumentosDaFilial)
{
    // insercao keeps %1 for the branch, so the same document can be written for either one.
    struct Caso {
        const char* nome;
        const char* insercao;
    };
    const Caso casos[] = {
        {"item de pedido",
         "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, NUMSERIE, CONTRATO, "
         "ID_ITEM, IDSEQKIT, CODCNAE) VALUES ('%1', '01', '1', '1', '1', 1, '', '', 1, 0, '0620150')"},
        {"pedido", "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCNAE) VALUES ('%1', '01', "
                   "'1', '1', '0620150')"},
        {"nota", "INSERT INTO NFSAIDC (CODEMPRESA, CODCNAE) VALUES ('%1', '0620150')"},
    };
    TCNAEFilialBO bo(conexao(), QStringLiteral("01"));
    bo.Inclui(QStringLiteral("0620150"), false);
    for (const Caso& c : casos) {
        // The document goes into branch 02 first and must not count for 01. The same document in
        // 01 then does, and only for the code it carries.
        banco.executar(QString::fromUtf8(c.insercao).arg(QStringLiteral("02")));
        EXPECT_FALSE(bo.EmUso(QStringLiteral("0620150"))) << c.nome;
        banco.executar(QString::fromUtf8(c.insercao).arg(QStringLiteral("01")));
        EXPECT_TRUE(bo.EmUso(QStringLiteral("0620150"))) << c.nome;
        EXPECT_FALSE(bo.EmUso(QStringLiteral("4751201"))) << c.nome;
        // All three tables are emptied after each case, otherwise a document left behind would
        // keep the code in use and hide a check that fails for the next kind.
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC"));
        banco.executar(QStringLiteral("DELETE FROM NFSAIDC"));
    }
}

TEST_F(CNAEFilialBO, PrincipalComparadoComoNumeroEGravadoNaFilial)
{
    TCNAEFilialBO bo(conexao(), QStringLiteral("01"));
    bo.CarregaLinhas();
    EXPECT_TRUE(bo.Linhas().isEmpty());
    // The code is padded with zeros on the left to seven digits, so 620150 becomes 0620150.
    EXPECT_EQ(TCNAEFilialBO::Completa(QStringLiteral("620150")), QStringLiteral("0620150"));

    bo.Inclui(QStringLiteral("0620150"), true);
    bo.Inclui(QStringLiteral("4751201"), false);
    // A principal in another branch. It must appear neither among the rows nor as the principal of
    // branch 01.
    TCNAEFilialBO(conexao(), QStringLiteral("02")).Inclui(QStringLiteral("4751201"), true);
    // The rows are loaded again after the writes, before the list and the principal are read from
    // the BO.
    bo.CarregaLinhas();
    ASSERT_EQ(bo.Linhas().size(), 2);
    EXPECT_EQ(bo.Principal(), QStringLiteral("0620150"));
    // Asks whether some code other than the given one is the principal. 620150 and 0620150 are the
    // same number, so the principal is not taken for a rival of itself.
    EXPECT_FALSE(bo.OutroPrincipal(QStringLiteral("620150")));
    EXPECT_TRUE(bo.OutroPrincipal(QStringLiteral("4751201")));
    EXPECT_EQ(bo.GravaPrincipalNaFilial(), QStringLiteral("0620150"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODCNAE FROM FILIAIS WHERE CODEMPRESA = '01'")).toString(),
              QStringLiteral("0620150"));

    // With no principal left, the write to the branch returns an empty text and clears CODCNAE
    // instead of leaving the old code there. The value is trimmed because blanks count as cleared
    // too.
    bo.Altera(QStringLiteral("0620150"), false);
    bo.CarregaLinhas();
    EXPECT_FALSE(bo.OutroPrincipal(QStringLiteral("4751201")));
    EXPECT_TRUE(bo.GravaPrincipalNaFilial().isEmpty());
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT CODCNAE FROM FILIAIS WHERE CODEMPRESA = '01'")).toString()
                    .trimmed().isEmpty());
    // Branch 02 still has its mark, so the change in 01 stayed within its branch.
    EXPECT_EQ(TCadCNAEFilialDAO(conexao()).Localizar(QStringLiteral("4751201"), QStringLiteral("02"))->CNAEPrincipal,
              QStringLiteral("1"));
}

TEST_F(CNAEFilialBO, FalhaDeGravacaoDizOMotivo)
{
    TCadCNAEFilialDAO dao(conexao());
    try {
        // Eight digits are one more than the column takes. FAIL reports the case where no
        // exception comes, which the catch block alone would let pass.
        dao.Inserir(TCadCNAEFilial{QStringLiteral("12345678"), QStringLiteral("01"), QStringLiteral("0")});
        FAIL() << "a code longer than the column was written";
    } catch (const Exception& e) {
        EXPECT_THAT(MensagemDe(e).toStdString(),
                    StartsWith("Ocorreu um erro ao tentar inserir os dados da TCadCNAEFilialDAO.\rMotivo: "));
    }
    try {
        dao.Atualizar(TCadCNAEFilial{QStringLiteral("0620150"), QStringLiteral("01"), QStringLiteral("10")});
        FAIL() << "a mark longer than the column was written";
    } catch (const Exception& e) {
        // The text after "Motivo: " comes from the database, so only the DAO's own part is
        // compared.
        EXPECT_THAT(MensagemDe(e).toStdString(),
                    StartsWith("Ocorreu um erro ao tentar atualizar os dados da TCadCNAEFilialDAO.\rMotivo: "));
    }
}

}  // namespace

}  // namespace teste_registers_taxes_cnae_filial_bo_test
