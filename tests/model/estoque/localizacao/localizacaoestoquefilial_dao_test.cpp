// The stock locations of a branch on a real database: the generic reads and
// writes of both DAOs, and the full path of a location.
#include "core/db/sql_connection.h"
#include "model/estoque/localizacao/localizacaoestoquefilial_dao.h"
#include "model/estoque/localizacao/relacao_localizacao_produto_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_localizacao_localizacaoestoquefilial_dao_test {

namespace {

// Rows go in partly through the DAO on conexao and partly as SQL through banco, and the paths are
// read back through conexao, so each test depends on what one side writes being visible to the
// other.
class Localizacoes : public TesteComBanco {
protected:
    void SetUp() override { conexao = banco.novaConexao(); }

    // Inserts the row through the DAO without setting a parent, then writes the parent column by
    // SQL. A pai of 0 marks a top location and is stored as NULL, so 0 can't serve as a real
    // parent id. A failed ASSERT_TRUE leaves only this helper: the UPDATE is skipped, but the
    // calling test goes on.
    void local(int id, const char* descricao, int pai = 0)
    {
        TLocalizacaoestoquefilial l;
        l.SetId_Localizacao(id);
        l.SetCodempresa(QStringLiteral("01"));
        l.SetDescricaoEndereco(QString::fromUtf8(descricao));
        l.SetAtivo(1);
        TLocalizacaoestoquefilialDao dao(conexao.get());
        ASSERT_TRUE(dao.Inserir(&l));
        if (pai == 0)
            banco.executar(QStringLiteral("UPDATE LOCALIZACAOESTOQUEFILIAL SET ID_LOCALIZACAO_PAI = NULL WHERE "
                                          "ID_LOCALIZACAO = %1")
                               .arg(id));
        else
            banco.executar(QStringLiteral("UPDATE LOCALIZACAOESTOQUEFILIAL SET ID_LOCALIZACAO_PAI = %1 WHERE "
                                          "ID_LOCALIZACAO = %2")
                               .arg(pai)
                               .arg(id));
    }
    QString caminho(const QString& id)
    {
        // Starts as "?" so that an empty result proves the DAO overwrote the text, rather than
        // leaving it untouched.
        QString e = QStringLiteral("?");
        TLocalizacaoestoquefilialDao(conexao.get()).RetornaEnderecoCompleto(id, e);
        return e;
    }

    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(Localizacoes, CaminhoCompletoDoTopoAoNivel)
{
    local(1, "Depósito");
    local(2, "Corredor 3", 1);
    local(3, "Prateleira B", 2);
    // The path climbs from 3 to its parent 2 and then to 1, and is written top first, joined by "
    // > ".
    EXPECT_EQ(caminho(QStringLiteral("3")), QStringLiteral("Depósito > Corredor 3 > Prateleira B"));
    EXPECT_EQ(caminho(QStringLiteral("2")), QStringLiteral("Depósito > Corredor 3"));
    EXPECT_EQ(caminho(QStringLiteral("1")), QStringLiteral("Depósito"));
    // An id with no row gives an empty path, not an error.
    EXPECT_EQ(caminho(QStringLiteral("99")), QString());
    // The id travels as text, so one that is not a number fails in the query. Only the start of
    // the message is compared, which leaves whatever follows the "\r" free.
    EXPECT_TRUE(falha([&] { caminho(QStringLiteral("x")); })
                    .startsWith(QStringLiteral("Houve um problema ao consultar as localizações.\r")));
}

TEST_F(Localizacoes, LocalEProdutoPeloDaoGenerico)
{
    local(7, "Gôndola 1");
    TLocalizacaoestoquefilialDao dao(conexao.get());
    // The same condition serves the first read, the update and the read after it, so all three aim
    // at row 7.
    const TCondicaoSQL doSete(QStringLiteral("ID_LOCALIZACAO = :ID"), {{QStringLiteral("ID"), 7}});
    auto l = dao.Retornar(doSete);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->GetDescricaoEndereco(), QStringLiteral("Gôndola 1"));
    EXPECT_EQ(l->Estado, 3);
    // No product has been tied to location 7 yet; the relation row is inserted further down.
    EXPECT_EQ(l->Produtos().Count(), 0);
    l->SetUltimoNivel(1);
    EXPECT_TRUE(dao.Atualizar(l.get(), doSete));
    // Reads the row again instead of looking at l, which would hold the 1 even if nothing had been
    // saved.
    EXPECT_EQ(dao.Retornar(doSete)->GetUltimoNivel(), 1);
    // A condition that matches no row gives a null pointer, not an empty object.
    EXPECT_FALSE(dao.Retornar(TCondicaoSQL(QStringLiteral("ID_LOCALIZACAO = :ID"), {{QStringLiteral("ID"), 8}})));

    TRelacaoLocalizacaoProduto r;
    r.SetCodempresa(QStringLiteral("01"));
    r.SetId_Localizacao(7);
    r.SetCodProd(QStringLiteral("000001"));
    r.SetCodGrade(QStringLiteral("0000"));
    r.SetCodLote(QStringLiteral("L1"));
    r.SetUsuario(QStringLiteral("ANA"));
    TRelacaoLocalizacaoProdutoDao rdao(conexao.get());
    ASSERT_TRUE(rdao.Inserir(&r));
    // Looks the relation up by product, so that the location id checked below comes from the
    // stored row and not from the condition.
    const auto lido = rdao.Retornar(TCondicaoSQL(QStringLiteral("CODPROD = :P"), {{QStringLiteral("P"), "000001"}}));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetCodLote(), QStringLiteral("L1"));
    EXPECT_EQ(lido->GetId_Localizacao(), 7);
}

}  // namespace

}  // namespace teste_model_estoque_localizacao_localizacaoestoquefilial_dao_test
