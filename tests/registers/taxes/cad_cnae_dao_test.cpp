// The CNAE codes' DAO on a real database: what keeps a code from being
// deleted, the searches by part of the code and by order, and how a failed
// write is worded.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "registers/taxes/cad_cnae_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_registers_taxes_cad_cnae_dao_test {

namespace {

// Four CNAE codes, inserted out of order so that a test of sorting cannot pass by insertion order.
class CadCnaeDao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The DAO works on this connection of its own, while the tests write their rows through
        // banco.
        conexao = banco.novaConexao();
        // %1 appears twice, so a single arg call fills both the code and the description.
        for (const char* c : {"6201501", "6202300", "4711302", "1062700"})
            banco.executar(QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('%1', 'ATIVIDADE %1')")
                               .arg(QLatin1String(c)));
    }
    // A search without results returns null and not an empty list; here both become an empty list
    // of codes.
    QStringList codigos(const std::unique_ptr<TColCadCNAE>& Lista) const
    {
        QStringList r;
        for (int i = 0; Lista && i < Lista->Count(); ++i)
            r << Lista->Item(i)->GetCodigo();
        return r;
    }
    // The DAOs get the raw pointer, so this has to outlive them; as a fixture member it does.
    std::unique_ptr<TSQLConnection> conexao;
};

}  // namespace

// Runs the same round for each kind of use: the code is free, one row makes it used, then the
// tables are emptied again.
TEST_F(CadCnaeDao, CodigoUsadoPorPedidoNotaOuFilialNaoPodeSair)
{
    TCadCNAEDAO dao(conexao.get());
    // Each statement makes 6201501 used.
    for (const char* uso : {
             "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, CODCNAE) "
             "VALUES ('01', 'P', '000001', '1', '1', '1', '6201501')",
             "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCNAE) VALUES ('01', 'P', '000001', "
             "'6201501')",
             "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCNAE) VALUES ('01', '1', '1', '6201501')",
             "INSERT INTO CNAEPORFILIAL (CODEMPRESA, CODIGOCNAE, CNAEPRINCIPAL) VALUES ('01', '6201501', 'S')",
         }) {
        // Null before the insert shows that the previous round was cleared and that the statement
        // below is what makes the code used.
        EXPECT_EQ(dao.RetornarEmUso(QStringLiteral("6201501")), nullptr) << uso;
        banco.executar(QLatin1String(uso));
        const auto emUso = dao.RetornarEmUso(QStringLiteral("6201501"));
        ASSERT_NE(emUso, nullptr) << uso;
        EXPECT_EQ(emUso->GetDescricao(), QStringLiteral("ATIVIDADE 6201501"));
        // A code without uses stays free while the other is blocked, so the check looks at the
        // code and not merely at whether the tables have rows.
        EXPECT_EQ(dao.RetornarEmUso(QStringLiteral("6202300")), nullptr) << uso;
        // Empties all four tables whichever one this round wrote to, so that no statement leans on
        // an earlier one.
        for (const char* t : {"PEDIDOI", "PEDIDOC", "NFSAIDC", "CNAEPORFILIAL"})
            banco.executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }
}

TEST_F(CadCnaeDao, ListaPorParteDoCodigoEPelaOrdemPedida)
{
    TCadCNAEDAO dao(conexao.get());
    // The part may sit anywhere in the code: 1062700 matches in its middle. No order was asked
    // for, so the result is sorted here before comparing.
    QStringList contem62 = codigos(dao.RetornarLista(TCadCNAEDAO::CodigoContem(QStringLiteral("62"))));
    contem62.sort();
    EXPECT_EQ(contem62, (QStringList{"1062700", "6201501", "6202300"}));
    // An empty part matches the four codes, now in the order requested.
    EXPECT_EQ(codigos(dao.RetornarLista(TCadCNAEDAO::CodigoContem(QString()), QStringLiteral("CODIGOCNAE"))),
              (QStringList{"1062700", "4711302", "6201501", "6202300"}));
    EXPECT_EQ(dao.RetornarLista(TCadCNAEDAO::CodigoContem(QStringLiteral("999"))), nullptr);
    // A filter value never becomes SQL.
    EXPECT_EQ(dao.RetornarLista(TCadCNAEDAO::CodigoContem(QStringLiteral("1'OR'1"))), nullptr);
    // The bound itself is left out. With the descending order the nearest lower code, 4711302,
    // comes first.
    EXPECT_EQ(codigos(dao.RetornarLista(TCadCNAEDAO::CodigosMenores(QStringLiteral("6201501")),
                                        QStringLiteral("CODIGOCNAE DESC"))),
              (QStringList{"4711302", "1062700"}));
    // 6202300 is the highest code and does not count as greater than itself, so nothing is found.
    EXPECT_EQ(dao.RetornarLista(TCadCNAEDAO::CodigosMaiores(QStringLiteral("6202300"))), nullptr);

    const auto achado = dao.Localizar(QStringLiteral("4711302"));
    ASSERT_NE(achado, nullptr);
    EXPECT_EQ(achado->GetCodigo(), QStringLiteral("4711302"));
    // The row does have a description in the table; Localizar leaves it empty, so code that needs
    // the text has to use Retornar.
    EXPECT_TRUE(achado->GetDescricao().isEmpty());
    EXPECT_EQ(dao.Retornar(QStringLiteral("0000000")), nullptr);
}

TEST_F(CadCnaeDao, EscritasEFalhaComONomeDoDaoEOMotivo)
{
    TCadCNAEDAO dao(conexao.get());
    TCadCNAE c;
    c.SetCodigo(QStringLiteral("0111301"));
    c.SetDescricao(QStringLiteral("CULTIVO DE ARROZ"));
    EXPECT_TRUE(dao.Inserir(c));
    // The code is unchanged, because it is what tells Atualizar which row to write.
    c.SetDescricao(QStringLiteral("CULTIVO DE ARROZ IRRIGADO"));
    EXPECT_TRUE(dao.Atualizar(c));
    EXPECT_EQ(dao.Retornar(QStringLiteral("0111301"))->GetDescricao(), QStringLiteral("CULTIVO DE ARROZ IRRIGADO"));
    EXPECT_TRUE(dao.Excluir(QStringLiteral("0111301")));
    EXPECT_EQ(dao.Retornar(QStringLiteral("0111301")), nullptr);

    // A code longer than the column holds.
    c.SetCodigo(QStringLiteral("01113011"));
    // Caught by hand instead of with EXPECT_THROW, since the wording is what matters here.
    try {
        dao.Inserir(c);
        FAIL() << "the insert went through";
    } catch (const std::exception& e) {
        // Compares the opening alone: the reason after it comes from the database and is not fixed
        // by the DAO.
        EXPECT_TRUE(MensagemDe(e).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCadCNAEDAO.\rMotivo: ")))
            << MensagemDe(e).toStdString();
    }
}

}  // namespace teste_registers_taxes_cad_cnae_dao_test
