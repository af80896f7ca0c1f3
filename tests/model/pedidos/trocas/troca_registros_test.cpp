// The exchange records on a real database: headers with their items, lots
// and serial numbers written, read back and deleted, and what the deletion
// of an exchange undoes in money.
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pedidos/trocas/troca_cab_dao.h"
#include "model/pedidos/trocas/troca_item_complemento_dao.h"
#include "model/pedidos/trocas/troca_item_dao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_trocas_troca_registros_test {

namespace {

// Seeds what the item queries join to: one product, one customer and three reasons. No exchange is
// stored here, so each test inserts the ones it counts, and the row counts it expects start from
// zero.
class TrocaRegistros : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base class goes first: the tests work through cn, which this fixture never sets
        // itself.
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'CAMISA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        // The database numbers the reasons: DEFEITO is the third.
        for (const char* motivo : {"TAMANHO", "COR", "DEFEITO"})
            banco.executar(QStringLiteral("INSERT INTO TROCA_MOTIVOS (MOTIVO) VALUES ('%1')").arg(QLatin1String(motivo)));
    }

    // The text is appended to the SELECT unchanged, so a caller can pass a WHERE clause after the
    // table name, as the deletion test does.
    int linhas(const char* Tabela) { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt(); }

    // Exchange Id of customer 00000001 with an item of two lots from order
    // 55/00000777 and an item of one serial exchanged without a document.
    static TTroca_cab troca(const char* Id)
    {
        TTroca_cab t;
        t.SetIdtroca(QLatin1String(Id));
        t.SetCodempresa("01");
        // The time is given on purpose: saving must drop it and store midnight, while the hour
        // lives in its own field.
        t.SetData(QDateTime(QDate(2026, 5, 4), QTime(15, 20)));
        t.SetHora("15:20:00");
        t.SetCodcliente("00000001");
        t.SetUsuario("CAIXA1");
        t.SetBaixouEstNaTroca(1);
        t.SetCodVendedor("0001");
        auto* comDocumento = new TTroca_item;
        comDocumento->SetIdtroca(t.GetIdtroca());
        comDocumento->SetIditemtroca(1);
        comDocumento->SetCodprod("000010");
        comDocumento->SetCodgrade("0000");
        // Equals the sum of the two lots below, 1 + 2.
        comDocumento->SetQuantidade(3);
        // The value of the whole line, not of one piece: the exchange totals 90 + 25.5 = 115.5,
        // without multiplying by the quantity of 3.
        comDocumento->SetValor(90);
        comDocumento->SetCodempresadoctoorigem("01");
        comDocumento->SetTipodoctoorigem("55");
        comDocumento->SetCoddoctoorigem("00000777");
        comDocumento->SetCodclienteorigem("00000001");
        comDocumento->SetIditemdocorigem(41);
        // The code of DEFEITO, which holds only while SetUp inserts the reasons in that order into
        // an empty table.
        comDocumento->SetMotivo(3);
        comDocumento->SetDataCreditoAlterado(QDateTime(QDate(2026, 5, 4), QTime(15, 21)));
        for (auto [lote, qtde] : {std::pair{"L1", 1.0}, std::pair{"L2", 2.0}}) {
            auto* l = new TTroca_item_complemento_lote;
            l->SetIdtroca(t.GetIdtroca());
            l->SetIditemtroca(1);
            l->SetCodlote(QLatin1String(lote));
            l->SetQuantidade(qtde);
            comDocumento->GetLotes()->Add(l);
        }
        // Sets no origin document, customer or reason. That absence is what makes a listing from
        // RetornaTrocas include this item.
        auto* semDocumento = new TTroca_item;
        semDocumento->SetIdtroca(t.GetIdtroca());
        semDocumento->SetIditemtroca(2);
        semDocumento->SetCodprod("000010");
        semDocumento->SetCodgrade("0000");
        semDocumento->SetQuantidade(1);
        semDocumento->SetValor(25.5);
        auto* s = new TTroca_item_complemento_serie;
        s->SetIdtroca(t.GetIdtroca());
        s->SetIditemtroca(2);
        s->SetCodserie("SN-1");
        semDocumento->GetSeries()->Add(s);
        t.GetItens()->Add(comDocumento);
        t.GetItens()->Add(semDocumento);
        return t;
    }
};

}  // namespace

TEST_F(TrocaRegistros, TotalsOfHeadersAndItemLists)
{
    TTroca_cab t = troca("2600000001");
    EXPECT_DOUBLE_EQ(t.RetornaTotal(), 115.5);
    // The quantities of both items, 3 + 1.
    EXPECT_DOUBLE_EQ(t.GetItens()->RetornaTotalQuantidade(), 4);
    // A setter that freed the old list before taking the new one would destroy the very list it
    // was given.
    t.SetItens(t.GetItens());
    EXPECT_EQ(t.GetItens()->Count(), 2) << "setting the list it holds keeps it";
    // Dropping the list must leave a header that can still be totalled, with 0 as the result.
    t.SetItens(nullptr);
    EXPECT_DOUBLE_EQ(t.RetornaTotal(), 0);
    TColTroca_item vazia;
    EXPECT_DOUBLE_EQ(vazia.RetornaTotalValor(), 0);
    EXPECT_DOUBLE_EQ(vazia.RetornaTotalQuantidade(), 0);
}

TEST_F(TrocaRegistros, HeaderWithItemsIsWrittenAndReadBackWithJoinedTexts)
{
    TTroca_cabDao dao(cn.get());
    // One call writes the header, its items, and their lots and serials; the two lot rows counted
    // next come from item 1.
    ASSERT_TRUE(dao.InsereTroca(troca("2600000001")));
    EXPECT_EQ(linhas("TROCA_ITEM_COMPLEMENTO_LOTE"), 2);
    EXPECT_EQ(banco.valor("SELECT DATA FROM TROCA_CAB").toDateTime(), QDateTime(QDate(2026, 5, 4), QTime(0, 0)))
        << "the day alone";

    const auto lida = dao.RetornaTroca("2600000001", true);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetCodVendedor(), "0001");
    EXPECT_EQ(lida->GetBaixouEstNaTroca(), 1);
    ASSERT_EQ(lida->GetItens()->Count(), 2);
    // The order of the loaded items is not relied upon, so item 1 is looked up by its number.
    const TTroca_item* item = lida->GetItens()->GetItem(0)->GetIditemtroca() == 1 ? lida->GetItens()->GetItem(0)
                                                                                   : lida->GetItens()->GetItem(1);
    // This text and the two after it are not set by troca. They come from the product, customer
    // and reason rows, found by the codes 000010, 00000001 and 3.
    EXPECT_EQ(item->GetDescricao(), "CAMISA");
    EXPECT_EQ(item->GetNome(), "ANA");
    EXPECT_EQ(item->GetDescMotivo(), "DEFEITO");
    EXPECT_EQ(item->GetIditemdocorigem(), 41);
    EXPECT_EQ(item->GetLotes()->Count(), 2);
    EXPECT_EQ(item->GetSeries()->Count(), 0);
    EXPECT_DOUBLE_EQ(lida->RetornaTotal(), 115.5);

    // Without the items the header still has a list, only an empty one, so callers can ask for its
    // count.
    EXPECT_FALSE(dao.RetornaTroca("2600000001", false)->GetItens()->Count());
    // An unknown number gives null, not an empty header.
    EXPECT_FALSE(dao.RetornaTroca("2600000099", true));

    // The customer's view takes only the items of one origin document.
    const auto doCliente = dao.RetornaTrocaCliente("2600000001", "00000001", "00000001", "00000777", true);
    ASSERT_TRUE(doCliente);
    // Item 1 came from order 00000777; item 2 has no origin document and stays out.
    EXPECT_EQ(doCliente->GetItens()->Count(), 1);
    // Only the first customer code differs from the call above, and that alone is enough to find
    // nothing.
    EXPECT_FALSE(dao.RetornaTrocaCliente("2600000001", "00000002", "00000001", "00000777", true));

    // A listing carries only the items exchanged without a document.
    const auto trocas = dao.RetornaTrocas();
    ASSERT_TRUE(trocas);
    ASSERT_EQ(trocas->GetItem(0)->GetItens()->Count(), 1);
    EXPECT_EQ(trocas->GetItem(0)->GetItens()->GetItem(0)->GetIditemtroca(), 2);
    // A filter that matches nothing gives null instead of an empty list, so callers must test the
    // result before using it.
    EXPECT_FALSE(dao.RetornaTrocas(TCondicaoSQL("WHERE CODCLIENTE = :C", {{"C", "00000009"}})));

    // Loaded without items on purpose: the update then receives an empty list and must not take it
    // as an order to delete the two stored items.
    auto alterada = dao.RetornaTroca("2600000001", false);
    alterada->SetCodVendedor("0002");
    EXPECT_TRUE(dao.AtualizaTroca(*alterada));
    EXPECT_EQ(banco.valor("SELECT CODVENDEDOR FROM TROCA_CAB").toString(), "0002");
    EXPECT_EQ(linhas("TROCA_ITEM"), 2) << "the update leaves the items alone";

    TTroca_cab semItens;
    semItens.SetIdtroca("2600000002");
    // A header needs no items to be saved.
    EXPECT_TRUE(dao.InsereTroca(semItens));
    try {
        dao.InsereTroca(semItens);
        ADD_FAILURE() << "a second header of the same number";
    } catch (const Exception& e) {
        // Only the start is compared, because the rest is the database's own reason for refusing
        // the duplicate key.
        EXPECT_TRUE(e.Message().startsWith("Ocorreu um erro ao tentar inserir os dados da TTroca_cabDao.\rMotivo: "))
            << e.Message().toStdString();
    }
}

TEST_F(TrocaRegistros, ItemQueriesOfTheWholeTable)
{
    TTroca_itemDao itens(cn.get());
    // On an empty table the list is null and both questions answer no.
    EXPECT_FALSE(itens.RetornaItens());
    EXPECT_FALSE(itens.ExisteEstoquePendente());
    EXPECT_FALSE(itens.ExisteTrocaNaoImportada());
    TTroca_cabDao dao(cn.get());
    ASSERT_TRUE(dao.InsereTroca(troca("2600000001")));
    ASSERT_TRUE(dao.InsereTroca(troca("2600000002")));
    // Two exchanges of two items each.
    EXPECT_EQ(itens.RetornaItens()->Count(), 4) << "a blank filter lists every item";
    EXPECT_TRUE(itens.ExisteEstoquePendente());
    EXPECT_TRUE(itens.ExisteTrocaNaoImportada());
    // Marks all four items as processed in stock and imported into an order, which turns both
    // answers to no.
    banco.executar("UPDATE TROCA_ITEM SET ESTOQUEPROCESSADO = 1, CODPEDIDO = '00000900', TIPODOCTO = '51'");
    EXPECT_FALSE(itens.ExisteEstoquePendente());
    EXPECT_FALSE(itens.ExisteTrocaNaoImportada());
    // A missing mark counts as pending too, and one such item among four is enough.
    banco.executar("UPDATE TROCA_ITEM SET ESTOQUEPROCESSADO = NULL WHERE IDTROCA = '2600000002' AND IDITEMTROCA = 2");
    EXPECT_TRUE(itens.ExisteEstoquePendente());

    // An empty product and grade do not filter. The last argument asks for all the exchanges,
    // joined by commas, where false gives a single number.
    EXPECT_EQ(itens.RetornaTrocasDocumento("01", "", "", "00000777", "55", true), "2600000001,2600000002");
    const QString primeira = itens.RetornaTrocasDocumento("01", "000010", "0000", "00000777", "55", false);
    // Both exchanges hold a matching item and no order between them is promised, so either number
    // is accepted.
    EXPECT_TRUE(primeira == "2600000001" || primeira == "2600000002") << primeira.toStdString();
    // No match gives an empty text, even when every exchange was asked for.
    EXPECT_EQ(itens.RetornaTrocasDocumento("01", "000011", "", "00000777", "55", true), "");

    TTroca_item_complemento_loteDao lotes(cn.get());
    TTroca_item_complemento_serieDao series(cn.get());
    EXPECT_FALSE(lotes.RetornaLotesItem("2600000001", 0)) << "item 0 is not asked for";
    EXPECT_EQ(lotes.RetornaLotesItem("2600000001", 1)->Count(), 2);
    EXPECT_EQ(series.RetornaSeriesItem("2600000001", 2)->GetItem(0)->GetCodserie(), "SN-1");
    EXPECT_FALSE(series.RetornaSeriesItem("2600000001", 0));
}

TEST_F(TrocaRegistros, DeletingItemsAndStockMovements)
{
    TTroca_itemDao itens(cn.get());
    // Complement rows whose items are gone stay where they are.
    banco.executar("INSERT INTO TROCA_ITEM_COMPLEMENTO_LOTE (IDTROCA, IDITEMTROCA, CODLOTE, QUANTIDADE) "
                   "VALUES ('2600000009', 1, 'L9', 1)");
    // With no item to delete the call answers false and leaves the lot row alone, so complements
    // are removed only along with their items.
    EXPECT_FALSE(itens.ExcluiItens("2600000009"));
    EXPECT_EQ(linhas("TROCA_ITEM_COMPLEMENTO_LOTE"), 1);

    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
                   "TIPOMOV, DOCUMENTO, QUANTIDADE, SEQUENCIA) VALUES ('01', '000010', '0000', '2026-05-04', 'C', '00000001', "
                   "'09', '2600000001', 3, 1)");
    // The customer must match as well as the document: another customer's code deletes nothing and
    // returns false, which leaves the row for the next call.
    EXPECT_FALSE(itens.ExcluiMovimentoEstoque("01", "2600000001", "00000002"));
    EXPECT_TRUE(itens.ExcluiMovimentoEstoque("01", "2600000001", "00000001"));
    EXPECT_EQ(linhas("MVGERAL"), 0);
}

TEST_F(TrocaRegistros, DeletingAnExchangeOnItsDayDropsTheRefundAndLaterReversesIt)
{
    ConexaoDosParametros parametros;
    // The same day as the exchanges. The refunds and the deletions are given no date of their own,
    // so moving the clock is what separates the two cases.
    relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(16, 0)));
    ValoresLogin().UsuarioLogado = QStringLiteral("CAIXA1");
    ValoresLogin().FilialLogada = QStringLiteral("01");
    // The account the reversal must be posted to. It differs from 1010009, the account of the
    // refunds, so the check at the end can tell them apart.
    banco.executar("UPDATE PARAMTROCAS SET ABATERFINANCEIROCONTACXEXC = '1010007'");
    TTroca_cabDao dao(cn.get());
    TMovimenDao caixa(cn.get());
    // Both refunds share branch, account, document and amount. Only the history text carries the
    // exchange's number, so it is what ties a cash row to its exchange.
    auto refund = [&](const char* Id) {
        caixa.InserirDevolucao("01", "1010009", TMovimenDao::HistoricoDevolucaoTroca(QLatin1String(Id)) + "55 - 777",
                               "5500000777", "D", 40);
    };
    ASSERT_TRUE(dao.InsereTroca(troca("2600000001")));
    ASSERT_TRUE(dao.InsereTroca(troca("2600000002")));
    refund("2600000001");
    refund("2600000002");

    // Deleting runs in the caller's transaction and leaves it running.
    cn->StartTransaction({});
    EXPECT_TRUE(dao.ExcluiTroca("2600000001"));
    EXPECT_TRUE(cn->InTransaction());
    cn->Commit({});
    EXPECT_EQ(linhas("TROCA_CAB"), 1);
    // The items, lots and serials must go with the header; the rows of the other exchange are not
    // counted here.
    EXPECT_EQ(linhas("TROCA_ITEM WHERE IDTROCA = '2600000001'"), 0);
    EXPECT_EQ(linhas("TROCA_ITEM_COMPLEMENTO_LOTE WHERE IDTROCA = '2600000001'"), 0);
    EXPECT_EQ(linhas("TROCA_ITEM_COMPLEMENTO_SERIE WHERE IDTROCA = '2600000001'"), 0);
    EXPECT_EQ(linhas("MOVIMEN"), 1) << "today's refund goes";

    // Two days after the refund, so its cash row belongs to a day already past.
    relogio::fixar(QDateTime(QDate(2026, 5, 6), QTime(9, 0)));
    // This time the test starts no transaction, so the deletion must also work without one from
    // the caller.
    EXPECT_TRUE(dao.ExcluiTroca("2600000002"));
    // The refund that was left plus its reversal: 1 + 1.
    ASSERT_EQ(linhas("MOVIMEN"), 2) << "the earlier refund stays and is reversed";
    // The refund was posted as D in 1010009; its reversal is the opposite side, C, in the account
    // set above and for the same 40.
    EXPECT_EQ(banco.valor("SELECT CONTACX || DC FROM MOVIMEN WHERE DC = 'C'").toString(), "1010007C");
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOV FROM MOVIMEN WHERE DC = 'C'").toDouble(), 40);

    // An exchange that does not exist is answered with false, not with an exception.
    EXPECT_FALSE(dao.ExcluiTroca("2600000099"));
    // The pinned clock is shared by the whole process, so it is released for the tests that
    // follow.
    relogio::fixar({});
}

}  // namespace teste_model_pedidos_trocas_troca_registros_test
