// Lot entries (LOTES): the rows, the grouping of entries into lots, the
// balances and the identifier the database gives an entry.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_bo.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/mvlotes.h"
#include "support/banco_teste.h"
#include "support/lotes_teste.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace teste_model_estoque_lotes_lotes_test {

namespace {

class EntradasDeLote : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }
    // TLotesBO is reached through its singleton and is not handed cn, as the DAOs are. The shared
    // connection is destroyed after each test so that none carries over to the next one.
    void TearDown() override { TConexao::destruirInstancia(); }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(EntradasDeLote, EntradasDoMesmoLoteEDatasSomamNumElementoNaOrdemDeValidade)
{
    // This entry and the next share lot code and dates, so they form one element: 10 and 5 give
    // 15, 4 and 1 written off give 5, 2 and 0.5 reserved give 2.5.
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 10, .baixada = 4, .reservada = 2});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "A1", .quantidade = 5, .baixada = 1, .reservada = 0.5});
    // The same lot code with another expiry is another element, and expires first.
    gravarEntradaDeLote(banco, {.documento = "NF3", .lote = "A1", .validade = "2026-12-31", .quantidade = 3, .baixada = 3});
    gravarEntradaDeLote(banco, {.documento = "NF4", .lote = "B0", .quantidade = 7});
    // Same lot code under another product. Its 99 would show in the sums at once if the grouping
    // went by lot code alone.
    gravarEntradaDeLote(banco, {.documento = "NF5", .produto = "000002", .lote = "A1", .quantidade = 99});

    TLotesDaoImpl dao(cn.get());
    EXPECT_TRUE(dao.TemId());
    auto lotes = dao.RetornaLotesDisponiveis("000001", "01");
    ASSERT_TRUE(lotes);
    ASSERT_EQ(lotes->Count(), 3);
    // Nothing left is listed too; the lot that expires first comes first.
    EXPECT_EQ(lotes->GetItem(0)->GetDt_validade().date(), QDate(2026, 12, 31));
    EXPECT_DOUBLE_EQ(lotes->GetItem(0)->QuantidadeLivre(), 0.0);
    const TLotes* a1 = lotes->GetItem(1);
    EXPECT_EQ(a1->GetCodlote(), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(a1->GetQuantidade(), 15.0);
    EXPECT_DOUBLE_EQ(a1->GetQtdebaixada(), 5.0);
    EXPECT_DOUBLE_EQ(a1->GetQtdeReservada(), 2.5);
    // A group stands for several entries, so it has neither a document nor an identifier of its
    // own: they come back empty and 0. Code that needs to address a row must read the entries
    // themselves.
    EXPECT_EQ(a1->GetDocumento(), QString());
    EXPECT_EQ(a1->GetID(), 0);
    EXPECT_EQ(lotes->GetItem(2)->GetCodlote(), QStringLiteral("B0"));
    // A product without lots gives a null pointer, not an empty list.
    EXPECT_FALSE(dao.RetornaLotesDisponiveis("000003", "01"));

    // One lot group, with or without its dates.
    auto grupo = dao.RetornaLoteAgrupado("01", "000001", "A1", {}, QDateTime(QDate(2027, 1, 31), QTime(9, 30)));
    // The expiry is compared by day: the 9:30 in the argument does not keep the group from being
    // found.
    ASSERT_TRUE(grupo);
    EXPECT_DOUBLE_EQ(grupo->GetQuantidade(), 15.0);
    // A null date does not restrict the search, so both A1 groups qualify, and the one that
    // expires first is returned.
    grupo = dao.RetornaLoteAgrupado("01", "000001", "A1", {}, {});
    ASSERT_TRUE(grupo);
    EXPECT_EQ(grupo->GetDt_validade().date(), QDate(2026, 12, 31));
    // A date that is given must match. There is no fallback to another group of the same lot.
    EXPECT_FALSE(dao.RetornaLoteAgrupado("01", "000001", "A1", {}, QDateTime(QDate(2030, 1, 1), QTime())));

    // The balance leaves reservations in; a lot without entries has none.
    EXPECT_DOUBLE_EQ(dao.RetornaSaldoLote("01", "000001", "A1"), 10.0);
    EXPECT_DOUBLE_EQ(dao.RetornaSaldoLote("01", "000001", "ZZ"), 0.0);

    // A condition's values are bound, and the list comes in consumption order.
    auto lista = dao.RetornarLista(TCondicaoSQL(QStringLiteral("WHERE CODPROD = :P AND CODLOTE = :L"),
                                                {{QStringLiteral("P"), QStringLiteral("000001")},
                                                 {QStringLiteral("L"), QStringLiteral("A1")}}));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 3);
    // NF3 was written after NF1 and NF2 but expires first, so it leads the list.
    EXPECT_EQ(lista->GetItem(0)->GetDocumento(), QStringLiteral("NF3"));
    EXPECT_GT(lista->GetItem(0)->GetID(), 0);
    // The three entries hold 10, 5 and 3, of which 4, 1 and 3 are written off: 18 less 8 is 10.
    // The 2.5 reserved is not taken off.
    EXPECT_DOUBLE_EQ(lista->SaldoTotal(), 10.0);
}

TEST_F(EntradasDeLote, LeiturasPorChaveDocumentoEProduto)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .precoVenda = 12.5});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "A1", .numDocOrig = "ORIG-2"});
    TLotesDaoImpl dao(cn.get());

    // An empty origin document finds the entry stored without one.
    auto lote = dao.RetornaLote("01", "01", "000009", "NF1", "000001", "A1", "");
    ASSERT_TRUE(lote);
    EXPECT_DOUBLE_EQ(lote->GetPrecovenda(), 12.5);
    EXPECT_EQ(lote->GetDt_entrada().date(), QDate(2026, 1, 10));
    // This read does not bring the identifier, even though the stored row has one; RetornarLista
    // does bring it.
    EXPECT_EQ(lote->GetID(), 0);
    // An empty origin means an entry stored without one, not whichever origin there is, so NF2 is
    // not found until ORIG-2 is given.
    EXPECT_FALSE(dao.RetornaLote("01", "01", "000009", "NF2", "000001", "A1", ""));
    EXPECT_TRUE(dao.RetornaLote("01", "01", "000009", "NF2", "000001", "A1", "ORIG-2"));

    // This lookup takes neither supplier nor origin document, and so finds the entry that the call
    // with an empty origin missed.
    lote = dao.RetornaLoteDocumento("01", "01", "NF2", "000001", "A1");
    ASSERT_TRUE(lote);
    EXPECT_EQ(lote->GetNumdocorig(), QStringLiteral("ORIG-2"));
    // Put directly into the SQL text, the quote would close the literal and the OR would make the
    // condition true for other rows. Finding nothing shows that the value is compared as it
    // stands.
    EXPECT_FALSE(dao.RetornaLoteDocumento("01", "01", "NF2'OR''='", "000001", "A1"));
    EXPECT_TRUE(dao.RetornaLoteProduto("01", "000001", "A1"));
    EXPECT_FALSE(dao.RetornaLoteProduto("02", "000001", "A1"));
}

TEST_F(EntradasDeLote, InserirDevolveOIdentificadorEFalhaSemATrigger)
{
    TLotesDaoImpl dao(cn.get());
    // The list takes over the objects created with new, so the test does not delete them.
    TColLotes lista;
    for (const char* codigo : {"L1", "L2"}) {
        auto l = new TLotes;
        l->SetCodEmpresa(QStringLiteral("01"));
        l->SetTipomov(QStringLiteral("01"));
        l->SetDocumento(QStringLiteral("NF9"));
        l->SetCodProd(QStringLiteral("000001"));
        l->SetCodlote(QLatin1String(codigo));
        // The time of 10:00 is there on purpose: the column must come back with midnight of the
        // same day.
        l->SetDt_validade(QDateTime(QDate(2027, 3, 1), QTime(10, 0)));
        l->SetQuantidade(8);
        lista.Adicionar(l);
    }
    EXPECT_TRUE(dao.InserirLista(lista));
    // InserirLista writes the identifiers the database gave back into the objects of the list, in
    // list order, so the second is one above the first.
    EXPECT_GT(lista.GetItem(0)->GetID(), 0);
    EXPECT_EQ(lista.GetItem(1)->GetID(), lista.GetItem(0)->GetID() + 1);
    // No date is written as the zero date, a date as its day.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DT_FABRICACAO FROM LOTES WHERE CODLOTE = 'L1'")).toDateTime().date(),
              QDate(1899, 12, 30));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DT_VALIDADE FROM LOTES WHERE CODLOTE = 'L1'")).toDateTime(),
              QDateTime(QDate(2027, 3, 1), QTime(0, 0)));

    // Emptying a list leaves the rows that others hold alive.
    std::shared_ptr<TLotes> guardado = lista.Compartilhado(0);
    EXPECT_TRUE(lista.Limpar());
    EXPECT_DOUBLE_EQ(lista.SaldoTotal(), 0.0);
    EXPECT_EQ(guardado->GetCodlote(), QStringLiteral("L1"));

    // This trigger supplies the identifier. With it inactive, the insert has to raise an error
    // rather than hand back an entry whose ID is 0.
    banco.executar(QStringLiteral("ALTER TRIGGER LOTES_ID INACTIVE"));
    TLotesDaoImpl semTrigger(cn.get());
    TLotes l = *guardado;
    // The copy brings L1's identifier along. Clearing it makes this a new entry and gives meaning
    // to the last check, that a failed insert leaves the ID at 0.
    l.SetID(0);
    l.SetCodlote(QStringLiteral("L3"));
    try {
        semTrigger.Inserir(l);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TLotesDaoImpl.\rMotivo: Não foi possível "
                                 "gravar o lote. As triggers no banco de dados possívelmente estão desativadas."));
    }
    EXPECT_EQ(l.GetID(), 0);
}

TEST_F(EntradasDeLote, LoteBaixadoComparaAQuantidadeAoCentavoEPrefereAEntradaMaisRecente)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .entrada = "2026-01-10", .baixada = 2.5});
    gravarEntradaDeLote(banco, {.documento = "NF2", .entrada = "2026-02-10", .baixada = 3});
    gravarEntradaDeLote(banco, {.documento = "NF3", .entrada = "2026-03-10", .baixada = 1});
    // Under this locale a decimal number is written with a comma. The quantity handed to the BO
    // must still reach the database as the right number, so the default is changed before the
    // calls and put back after them.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TLotesBO* bo = TLotesBO::getInstancia();
    // Rounded to cents, 2.499 is 2.50. NF1 with 2.5 and NF2 with 3 have that much written off, and
    // NF2 entered later. NF3 is the most recent of all, but its 1 is too little.
    auto lote = bo->RetornaLoteBaixado("01", "000001", "A1", 2.499);
    ASSERT_TRUE(lote);
    EXPECT_EQ(lote->GetDocumento(), QStringLiteral("NF2"));
    // 2.9951 becomes 3.00, which the 3 of NF2 still covers. One cent more, in the 3.01 below, is
    // covered by no entry.
    lote = bo->RetornaLoteBaixado("01", "000001", "A1", 2.9951);
    ASSERT_TRUE(lote);
    EXPECT_EQ(lote->GetDocumento(), QStringLiteral("NF2"));
    EXPECT_FALSE(bo->RetornaLoteBaixado("01", "000001", "A1", 3.01));
    QLocale::setDefault(QLocale::c());

    EXPECT_FALSE(bo->RetornaMvlotes("01", "000001", "A1", "51", "000123"));
    banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                                  "VALUES ('01', '51', '000123', '000001', 'A1', 2)"));
    auto mv = bo->RetornaMvlotes("01", "000001", "A1", "51", "000123");
    ASSERT_TRUE(mv);
    EXPECT_DOUBLE_EQ(mv->GetQuantidade(), 2.0);
}

TEST_F(EntradasDeLote, LotesBaixadosDeUmDocumentoSaoOsQueTemMovimentoDele)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .baixada = 2});
    gravarEntradaDeLote(banco, {.documento = "NF2", .baixada = 0});
    TLotesDaoImpl dao(cn.get());
    // NF1 already has a quantity written off, but that alone does not link it to a document.
    // Without a LOTEMOVBAIXA row for this type and number the answer is null.
    EXPECT_FALSE(dao.RetornaLotesBaixadosDocumento("51", "000123", "A1", "01", "000001"));
    banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                  "ID_ITEM, QUANTRESERVADA) VALUES ('01', '51', '000123', '000001', 'A1', 1, 0)"));
    auto lotes = dao.RetornaLotesBaixadosDocumento("51", "000123", "A1", "01", "000001");
    ASSERT_TRUE(lotes);
    // Lot A1 has two entries and the movement names just the lot, yet one item is expected. It
    // carries an identifier and 0 written off, not the 2 of NF1.
    ASSERT_EQ(lotes->Count(), 1);
    EXPECT_EQ(lotes->GetItem(0)->GetCodlote(), QStringLiteral("A1"));
    EXPECT_GT(lotes->GetItem(0)->GetID(), 0);
    EXPECT_DOUBLE_EQ(lotes->GetItem(0)->GetQtdebaixada(), 0.0);
}

}  // namespace teste_model_estoque_lotes_lotes_test
