// Delivery headers and items on a real database: what the readers answer
// when nothing matches, how items and headers are stored (the loading rule,
// dates as NULL or as the zero date), the caller's filters and the status
// questions.
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "model/estoque/entregas/entregac_dao.h"
#include "model/estoque/entregas/entregai_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_entregas_entrega_dao_test {

namespace {

// Runs the delivery DAOs against a test database, with a new connection for each test and records
// built in memory. Writes go through the DAOs; the checks read the rows back through them or query
// the table directly through banco, which shows what was stored before a reader converts it. Items
// are found by header id and branch code, and the helpers fix the branch at 01, so the ids a test
// picks decide which items belong to which header. The DAOs borrow cn by raw pointer, so it has to
// outlive them.
class EntregaDao : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }

    // The release date is left unset, and the date test depends on that to see what an unset date
    // is stored as. The note and the freight are fixed values that the same test reads back.
    static TEntregac cabecalho(int Id, const char* Documento)
    {
        TEntregac c;
        c.SetIdentregac(Id);
        c.SetCodempresa(QStringLiteral("01"));
        c.SetDocumento(QLatin1String(Documento));
        c.SetTipo(QStringLiteral("51"));
        c.SetCodcliente(QStringLiteral("00000007"));
        c.SetFretetotal(12.5);
        c.SetObscompra(QStringLiteral("comprar no fornecedor"));
        return c;
    }
    // The order item id is ten times the item id, so item 7 carries 70 and an assertion can tell
    // the two apart. No date is set, which the NULL checks rely on.
    static TEntregai item(int Id, int IdEntregac, const char* Prod, const char* Tipo, const char* Status)
    {
        TEntregai i;
        i.SetIdentregai(Id);
        i.SetCodempresa(QStringLiteral("01"));
        i.SetIdentregac(IdEntregac);
        i.SetCodprod(QLatin1String(Prod));
        i.SetTipoentrega(QLatin1String(Tipo));
        i.SetStatus(QLatin1String(Status));
        i.SetQuantidade(2);
        i.SetIditem(Id * 10);
        return i;
    }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(EntregaDao, LeitoresRespondemNadaQuandoNadaCasa)
{
    TEntregaiDAO itens(cn.get());
    TEntregacDao cabecalhos(cn.get());
    // The test has inserted nothing yet, and each reader answers a null pointer rather than an
    // empty list or a blank record, so callers have to test the result before using it.
    EXPECT_FALSE(itens.RetornarLista());
    EXPECT_FALSE(itens.Retornar(1, "01"));
    EXPECT_FALSE(itens.RetornarItensEntrega(1, "01"));
    EXPECT_FALSE(cabecalhos.Retornar(1, "01"));
    EXPECT_FALSE(cabecalhos.RetornarPorDocumento("01", "00000010", "51", true));

    // A header without items comes back with no item list when asked for them.
    ASSERT_TRUE(cabecalhos.Inserir(cabecalho(1, "00000010")));
    auto c = cabecalhos.RetornarPorDocumento("01", "00000010", "51", true);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->Itens);
    // Without asking for them, the list stays empty.
    c = cabecalhos.RetornarPorDocumento("01", "00000010", "51");
    // Both pointers are asserted because Count() goes through them. A null Itens means the items
    // were asked for and none exist; an empty one means they were not asked for.
    ASSERT_TRUE(c && c->Itens);
    EXPECT_EQ(c->Itens->Count(), 0);
}

TEST_F(EntregaDao, CarregamentoGravadoComoEntregaSoNaInclusao)
{
    TEntregaiDAO dao(cn.get());
    TEntregai i = item(5, 1, "000001", "R", "02");
    ASSERT_TRUE(dao.Inserir(i));
    // The insert changes only what is stored. The object still holds R, which is why updating from
    // the same i puts R into the table.
    EXPECT_EQ(banco.valor("SELECT TIPOENTREGA FROM ENTREGAI WHERE IDENTREGAI = 5").toString(), QStringLiteral("E"));
    // The update writes the item's own letter.
    ASSERT_TRUE(dao.Atualizar(i));
    EXPECT_EQ(banco.valor("SELECT TIPOENTREGA FROM ENTREGAI WHERE IDENTREGAI = 5").toString(), QStringLiteral("R"));
}

TEST_F(EntregaDao, DatasZeradasDoItemNulasEDoCabecalhoComoDataZero)
{
    TEntregaiDAO itens(cn.get());
    TEntregacDao cabecalhos(cn.get());
    TEntregai i = item(7, 1, "000001", "R", "01");
    // Three fields the helper leaves alone, so that the read back covers a text, an integer and a
    // fractional value.
    i.SetNumeroPrisma(QStringLiteral("P12"));
    i.SetEntregacombaixaautomatica(1);
    i.SetQuantidadeTrocada(0.5);
    ASSERT_TRUE(itens.Inserir(i));
    // With the five date columns in one condition, the count is 1 only if the row exists and none
    // of them was filled.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ENTREGAI WHERE IDENTREGAI = 7 AND DATAINICIOSTATUS IS NULL AND "
                          "DATAENTREGA IS NULL AND DATAEXPEDIDOR IS NULL AND DATAPENTREGA IS NULL AND "
                          "DATASEPARADOR IS NULL").toInt(), 1);
    // The reader turns the NULL columns back into the zero date, so code that uses the item tests
    // for that value and not for NULL.
    auto lido = itens.Retornar(7, "01");
    ASSERT_TRUE(lido);
    EXPECT_TRUE(datas::ehDataZero(lido->GetDatainiciostatus()));
    EXPECT_TRUE(datas::ehDataZero(lido->GetDatapentrega()));
    EXPECT_EQ(lido->GetNumeroPrisma(), QStringLiteral("P12"));
    EXPECT_EQ(lido->GetEntregacombaixaautomatica(), 1);
    EXPECT_DOUBLE_EQ(lido->GetQuantidadeTrocada(), 0.5);
    EXPECT_EQ(lido->GetIditem(), 70);

    // A status day keeps only its day.
    lido->SetDatainiciostatus(QDateTime(QDate(2026, 5, 4), QTime(16, 30)));
    ASSERT_TRUE(itens.Atualizar(*lido));
    // 16:30 went in and midnight comes out: a QDateTime built from a valid date and a null QTime
    // stands at midnight.
    EXPECT_EQ(itens.Retornar(7, "01")->GetDatainiciostatus(), QDateTime(QDate(2026, 5, 4), QTime()));

    ASSERT_TRUE(cabecalhos.Inserir(cabecalho(1, "00000010")));
    // Read straight from the table, because a reader may present a NULL as the zero date, as the
    // item's does above.
    EXPECT_EQ(banco.valor("SELECT LIBERADOPARAENTREGA FROM ENTREGAC WHERE IDENTREGAC = 1").toDateTime(),
              datas::dataZero());
    auto c = cabecalhos.Retornar(1, "01");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetObscompra(), QStringLiteral("comprar no fornecedor"));
    EXPECT_DOUBLE_EQ(c->GetFretetotal(), 12.5);
    c->SetLiberadoparaentrega(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    ASSERT_TRUE(cabecalhos.Atualizar(*c));
    EXPECT_EQ(cabecalhos.Retornar(1, "01")->GetLiberadoparaentrega(), QDateTime(QDate(2026, 5, 4), QTime()));
}

TEST_F(EntregaDao, FiltrosDoChamadorComValoresVinculados)
{
    TEntregaiDAO dao(cn.get());
    TColEntregai lista;
    // Items 1 to 3 belong to header 1 and item 4 to header 2. Items 3 and 4, at indexes 2 and 3,
    // share status 13 and exchange T1, so the exchange filter has to cross headers while the query
    // by header must not see item 4.
    lista.Adicionar(new TEntregai(item(1, 1, "000002", "R", "01")));
    lista.Adicionar(new TEntregai(item(2, 1, "000001", "E", "02")));
    lista.Adicionar(new TEntregai(item(3, 1, "000003", "R", "13")));
    lista.Adicionar(new TEntregai(item(4, 2, "000001", "R", "13")));
    lista.GetItem(2)->SetIdtroca(QStringLiteral("T1"));
    lista.GetItem(3)->SetIdtroca(QStringLiteral("T1"));
    ASSERT_TRUE(dao.InserirLista(lista));

    // The exchange screen's filter, the exchange id bound, not pasted.
    auto troca = dao.RetornarLista(TCondicaoSQL(" STATUS in ('13') AND ENTREGAI.IDTROCA = :IDTROCA",
                                                {{"IDTROCA", "T1"}}));
    ASSERT_TRUE(troca);
    EXPECT_EQ(troca->Count(), 2);
    // Bound as a value, this text is just an exchange id that no item has, so the answer is null.
    // Pasted between quotes it would make the condition true for every row.
    EXPECT_FALSE(dao.RetornarLista(TCondicaoSQL("ENTREGAI.IDTROCA = :IDTROCA", {{"IDTROCA", "' OR 1=1 --"}})));

    // A header's items in product order, narrowed by the caller's condition.
    auto itens = dao.RetornarItensEntrega(1, "01");
    ASSERT_TRUE(itens);
    ASSERT_EQ(itens->Count(), 3);
    // The items went in as 000002, 000001, 000003, so finding 000001 first shows a sort and not
    // the insertion order.
    EXPECT_EQ(itens->GetItem(0)->GetCodprod(), QStringLiteral("000001"));
    EXPECT_EQ(itens->GetItem(2)->GetCodprod(), QStringLiteral("000003"));
    // The condition brings its own leading AND here, while those given to RetornarLista have none.
    // Of header 1's statuses 01, 02 and 13, two pass.
    auto aguardando = dao.RetornarItensEntrega(1, "01", TCondicaoSQL("AND STATUS in ('01', '02')"));
    ASSERT_TRUE(aguardando);
    EXPECT_EQ(aguardando->Count(), 2);

    // An item taken from a list lives on with whoever still holds it.
    auto guardado = itens->Compartilhado(0);
    // After this call the item lives only through the share in guardado; a bare pointer from
    // GetItem could not be relied on.
    itens->LiberarItens();
    EXPECT_EQ(itens->Count(), 0);
    EXPECT_EQ(guardado->GetCodprod(), QStringLiteral("000001"));

    // aguardando holds items 1 and 2, so of the four rows items 3 and 4 remain.
    ASSERT_TRUE(dao.ExcluirLista(*aguardando));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ENTREGAI").toInt(), 2);
}

TEST_F(EntregaDao, PerguntasDeStatusDoDocumento)
{
    TEntregacDao cabecalhos(cn.get());
    TEntregaiDAO itens(cn.get());
    ASSERT_TRUE(cabecalhos.Inserir(cabecalho(1, "00000010")));
    ASSERT_TRUE(itens.Inserir(item(1, 1, "000001", "E", "04")));
    EXPECT_FALSE(cabecalhos.ExisteItemAguardando("01", "00000010", "51"));
    EXPECT_FALSE(cabecalhos.ExisteItemEntregue("01", "00000010", "51"));
    // Item 1 was built with order item 10 (1 times 10), so 10 matches and 11 does not, although
    // document and product are the same.
    EXPECT_TRUE(itens.ItemEmTransporte("01", "51", "00000010", "000001", 10));
    EXPECT_FALSE(itens.ItemEmTransporte("01", "51", "00000010", "000001", 11));  // another order item
    // A blank product code answers false even when the document and the order item match.
    EXPECT_FALSE(itens.ItemEmTransporte("01", "51", "00000010", " ", 10));

    // Adding the items at 01 and 06 turns both questions to true while item 1 stays at 04, so one
    // matching item is enough for the document.
    ASSERT_TRUE(itens.Inserir(item(2, 1, "000002", "R", "01")));
    ASSERT_TRUE(itens.Inserir(item(3, 1, "000003", "R", "06")));
    EXPECT_TRUE(cabecalhos.ExisteItemAguardando("01", "00000010", "51"));
    EXPECT_TRUE(cabecalhos.ExisteItemEntregue("01", "00000010", "51"));
    // The type is part of what identifies a document: 55 finds nothing for a header stored as 51.
    // An empty document number answers false too.
    EXPECT_FALSE(cabecalhos.ExisteItemEntregue("01", "00000010", "55"));
    EXPECT_FALSE(cabecalhos.ExisteItemEntregue("01", "", "51"));
}

TEST_F(EntregaDao, FalhaDeGravacaoComNomeDoDao)
{
    TEntregacDao cabecalhos(cn.get());
    ASSERT_TRUE(cabecalhos.Inserir(cabecalho(1, "00000010")));
    // The second header differs in its document number but repeats id 1, and that makes the insert
    // fail. Only the fixed start of the message is compared, so the wording of the reason may
    // vary.
    const QString msg = falha([&] { cabecalhos.Inserir(cabecalho(1, "00000011")); });
    EXPECT_TRUE(msg.startsWith("Ocorreu um erro ao tentar inserir os dados da TEntregacDao.\rMotivo: ")) << msg.toStdString();
}

}  // namespace teste_model_estoque_entregas_entrega_dao_test
