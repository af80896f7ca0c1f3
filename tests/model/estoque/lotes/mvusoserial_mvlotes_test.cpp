// The serial usage and lot movement rows of documents on a real database.
#include "core/db/sql_connection.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/series/mvusoserial_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_lotes_mvusoserial_mvlotes_test {

namespace {

class MovimentosDeSerieELote : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }

    // Fills the seven values by which Excluir finds a row. Serial and item are parameters, so a
    // test can build a key that differs from a stored row in a single value.
    static TMvusoserial uso(const char* Serie, int Item = 1)
    {
        TMvusoserial u;
        u.SetCodempresa(QStringLiteral("01"));
        u.SetCoddocto(QStringLiteral("00000010"));
        u.SetTipodocto(QStringLiteral("55"));
        u.SetCodcliente(QStringLiteral("00000007"));
        u.SetCodprod(QStringLiteral("000001"));
        u.SetNumserie(QLatin1String(Serie));
        u.SetId_item(Item);
        return u;
    }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(MovimentosDeSerieELote, UsoDeSerieGravadoListadoEExcluidoPelosSeteValores)
{
    TMvusoserialDao dao(cn.get());
    // The table is still empty here, and an empty result is a null pointer rather than a list of
    // zero items.
    EXPECT_FALSE(dao.RetornarLista());
    ASSERT_TRUE(dao.Inserir(uso("SN-1")));
    ASSERT_TRUE(dao.Inserir(uso("SN-2", 2)));

    // A blank clause lists the whole table; a clause's values are bound.
    auto todos = dao.RetornarLista(TCondicaoSQL(QStringLiteral("   ")));
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 2);
    // The quote and the OR are part of the value. Bound as a parameter, the text equals no stored
    // serial; as part of the SQL it would match the whole table.
    auto um = dao.RetornarLista(
        TCondicaoSQL(QStringLiteral("WHERE NUMSERIE = :S"), {{QStringLiteral("S"), QStringLiteral("SN-2' OR ''='")}}));
    EXPECT_FALSE(um);
    um = dao.RetornarLista(TCondicaoSQL(QStringLiteral("WHERE NUMSERIE = :S"), {{QStringLiteral("S"), QStringLiteral("SN-2")}}));
    ASSERT_TRUE(um);
    ASSERT_EQ(um->Count(), 1);
    EXPECT_EQ(um->GetItem(0)->GetId_item(), 2);
    EXPECT_EQ(um->GetItem(0)->GetCodcliente(), QStringLiteral("00000007"));

    // Any of the seven values differing: no row, no error.
    TMvusoserial outroItem = uso("SN-1", 9);
    // Six values equal those of the stored SN-1 and the item differs, 9 against 1. Excluir reports
    // with its return value whether a row went, so a miss has to be told from success by the
    // caller.
    EXPECT_FALSE(dao.Excluir(outroItem));
    EXPECT_TRUE(dao.Excluir(uso("SN-1")));
    // SN-2 must survive the deletion of SN-1, which shares document, client and product with it.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MVUSOSERIAL")).toInt(), 1);
}

TEST_F(MovimentosDeSerieELote, FalhaDeEscritaDoUsoDeSerieDizODaoEOMotivo)
{
    TMvusoserialDao dao(cn.get());
    TMvusoserial longo = uso("SN-1");
    longo.SetCodempresa(QStringLiteral("0123"));  // wider than the column
    try {
        dao.Inserir(longo);
        FAIL();
    } catch (const std::exception& e) {
        // The check stops at the start of the message because what follows is the database's own
        // text for the error.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMvusoserialDao.\rMotivo: ")))
            << e.what();
    }
}

TEST_F(MovimentosDeSerieELote, MovimentoDeLoteGravadoELidoComDatasEItem)
{
    // A caller that wants the whole table cannot leave the clause empty here as it can with
    // TMvusoserialDao: this DAO answers null without a condition.
    TMvlotesDao dao(cn.get());
    // An empty clause answers nothing.
    EXPECT_FALSE(dao.RetornarLista({}));

    TColMvlotes lista;
    for (const char* lote : {"A1", "B2"}) {
        auto m = new TMvlotes;
        m->SetCodempresa(QStringLiteral("01"));
        m->SetTipomov(QStringLiteral("51"));
        m->SetDocumento(QStringLiteral("000123"));
        m->SetCodprod(QStringLiteral("000001"));
        m->SetCodlote(QLatin1String(lote));
        m->SetQuantidade(2.5);
        // The 13:00 must be dropped on writing; the row is read back with midnight.
        m->SetDt_validade(QDateTime(QDate(2027, 5, 1), QTime(13, 0)));
        m->SetCodfornec(QStringLiteral("000009"));
        m->SetId_Item(4);
        lista.Adicionar(m);
    }
    ASSERT_TRUE(dao.InserirLista(lista));

    // Both movements agree in company, type, document and product, so the lot code alone picks B2
    // out.
    auto m = dao.RetornaMovimento("01", "51", "000123", "000001", "B2");
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->GetQuantidade(), 2.5);
    EXPECT_EQ(m->GetDt_validade(), QDateTime(QDate(2027, 5, 1), QTime(0, 0)));
    EXPECT_EQ(m->GetCodfornec(), QStringLiteral("000009"));
    EXPECT_EQ(m->GetId_Item(), 4);
    // No manufacturing date is stored as the zero date, as dates were.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DT_FABRICACAO FROM MVLOTES WHERE CODLOTE = 'B2'")).toDateTime().date(),
              QDate(1899, 12, 30));
    EXPECT_FALSE(dao.RetornaMovimento("01", "51", "000123", "000001", "C3"));

    // The clause starts with a blank, has Where in mixed case and ends in an ORDER BY. It must be
    // recognised as a condition and used whole, since its ordering is what puts A1 first.
    auto doc = dao.RetornarLista(TCondicaoSQL(QStringLiteral(" Where DOCUMENTO = :D ORDER BY CODLOTE"),
                                              {{QStringLiteral("D"), QStringLiteral("000123")}}));
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->Count(), 2);
    EXPECT_EQ(doc->GetItem(0)->GetCodlote(), QStringLiteral("A1"));
}

}  // namespace teste_model_estoque_lotes_mvusoserial_mvlotes_test
