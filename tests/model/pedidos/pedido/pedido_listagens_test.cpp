// Listings of order headers and the links imports leave between orders:
// the orders still to bill in one invoice, the DAV search, the quote with a
// single importer, loose items, service orders and pending deliveries.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_pedido_pedido_listagens_test {

namespace {

// Runs the listings and import-link lookups of TPedidocDaoImpl on rows that each test builds for
// itself. The fixture supplies one customer, one seller and one operation code; its helpers add a
// billed order that qualifies for the several-orders listing, attach a receivable to it, and run
// that listing with a fixed filter. A test then adds just the row or column that should move an
// order in or out and compares the codes that come back. Lookups that return text or fill a record
// are called on the same DAO, and some tests change the rows between calls, so their steps depend
// on the order they are written in.
class PedidoListagens : public TesteComConexao {
protected:
    void SetUp() override
    {
        // This override replaces the base fixture's SetUp, which runs only because it is called
        // here. The cn used by the tests belongs to that base.
        TesteComConexao::SetUp();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA) VALUES ('00000001', 'MARIA', 'LOJA DA MARIA')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0007', 'PEDRO')");
        // The operation code that the billed orders carry in CODOPER.
        banco.executar("INSERT INTO CDOPERC (CODOPER, ATUALEST) VALUES ('001', 'S')");
    }
    void TearDown() override { TSessao::destruirInstancia(); }

    // A billed order of 01/03/2026 of customer 00000001, total 10.
    void faturado(const char* Codigo, const QString& Extra = {}, const QString& Valores = {})
    {
        // Extra and Valores are spliced in at the end of the two lists, so each must begin with a
        // comma and both must name the same number of columns: ", NUMCUPOM" goes with ",
        // '000123'". Left empty, they add nothing.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "FATURADO, DATAPEDIDO, TOTALPEDIDO%1) VALUES ('01', '51', '%2', '00000001', "
                                      "'001', 'S', '2026-03-01', 10%3)")
                           .arg(Extra, QLatin1String(Codigo), Valores));
    }
    void receber(const char* Codigo, const char* Situacao)
    {
        // NUMDOCORIG is the order type followed by the order code, so the receivable of order
        // 00000001 carries 5100000001. The prefix is fixed at 51, the type that faturado writes.
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO) VALUES ('01', '00000001', 'DP', '%1', '51%1', '%2')")
                           .arg(QLatin1String(Codigo), QLatin1String(Situacao)));
    }
    // Returns the codes in the order the listing gives them; a null list becomes an empty one, so
    // callers can compare directly.
    QStringList variosPedidos(int SituacaoReceber)
    {
        TFiltros f;
        f.Codempresa = QStringLiteral("01");
        f.Codcliente = QStringLiteral("00000001");
        // The period is given as day/month/year text, while the rows are inserted with ISO dates.
        f.DataInicial = QStringLiteral("01/03/2026");
        f.DataFinal = QStringLiteral("31/03/2026");
        f.TiposPedido = {QStringLiteral("51")};
        f.SituacaoReceber = SituacaoReceber;
        QList<int> progresso;
        TPedidocDaoImpl dao(cn.get());
        // Packs both callback numbers into one integer, total times 100 plus the running count.
        // This can be read back only while a listing has fewer than 100 orders.
        const auto lista = dao.RetornaPedidosVariosPedidos(
            f, [&](void*, int Total, int Contagem) { progresso << Total * 100 + Contagem; });
        QStringList r;
        if (lista) {
            for (const TPedidoc* p : lista->Itens())
                r << p->GetCodpedido();
        }
        // Each report must carry the final number of orders and a count one above the previous
        // report: with five orders the values run 501, 502 and so on up to 505.
        for (int i = 0; i < progresso.size(); ++i)
            EXPECT_EQ(progresso[i], r.size() * 100 + i + 1);
        return r;
    }

    ConexaoDosParametros conexaoParametros;
};

}  // namespace

TEST_F(PedidoListagens, OrdersStillToBillInOneInvoice)
{
    // The plain case: nothing but the helper's own columns, and it must be listed.
    faturado("00000001");
    // Already in a several-orders invoice that stands; and one whose
    // invoice was cancelled.
    faturado("00000002");
    // NFEPEDI ties the order to the invoice, and the NFSAIDC row with the same company, number and
    // series tells whether that invoice stands. With CANCELADO 'N' the order is left out.
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDO) "
                   "VALUES ('01', '00000050', '1', '51', '00000002', '01')");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', '00000050', '1', 'N')");
    faturado("00000003");
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDO) "
                   "VALUES ('01', '00000051', '1', '51', '00000003', '01')");
    // Differs from the previous pair only in CANCELADO 'S', which makes order 00000003 available
    // again.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', '00000051', '1', 'S')");
    // Imported by an order of type "66" (left out) and by a pre-sale (kept).
    faturado("00000004");
    // The importer points at its source through the three IMPORTADO columns, so it is this row,
    // and no change to order 00000004 itself, that removes it from the listing.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '66', '00000090', '01', '51', '00000004')");
    faturado("00000005");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '55', '00000091', '01', '51', '00000005')");
    // With a coupon number; with total 0 and no credit discount; with
    // total 0 and a credit discount.
    faturado("00000006", QStringLiteral(", NUMCUPOM"), QStringLiteral(", '000123'"));
    // Written out in full because the helper fixes the total at 10. A zero total alone drops the
    // order.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                   "DATAPEDIDO, TOTALPEDIDO) VALUES ('01', '51', '00000007', '00000001', '001', 'S', '2026-03-01', 0)");
    // The same zero total, but the credit discount of 5 keeps the order in.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                   "DATAPEDIDO, TOTALPEDIDO, DESCCREDITO) VALUES ('01', '51', '00000008', '00000001', '001', 'S', "
                   "'2026-03-01', 0, 5)");
    // On the last day of the period, in the evening; and in April.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                   "DATAPEDIDO, TOTALPEDIDO) VALUES ('01', '51', '00000009', '00000001', '001', 'S', "
                   "'2026-03-31 18:00:00', 10)");
    // One day past the end of the period, to pair with the evening of the 31st, which must still
    // count as inside it.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                   "DATAPEDIDO, TOTALPEDIDO) VALUES ('01', '51', '00000010', '00000001', '001', 'S', '2026-04-01', 10)");
    // Its coupon became an invoice that stands.
    faturado("00000011");
    // A coupon reaches its invoice through NFECUPOM instead of NFEPEDI, and a standing invoice
    // found by this route excludes the order too.
    banco.executar("INSERT INTO NFECUPOM (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODEMPRESAPEDIDO) "
                   "VALUES ('01', '00000052', '1', '00000011', '51', '01')");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) VALUES ('01', '00000052', '1', 'N')");

    // Situation 2 puts no condition on receivables, and none exist here, so the rows above alone
    // decide. Of the eleven orders five remain: 00000009 shows that the final date covers the
    // whole day, not just midnight.
    EXPECT_EQ(variosPedidos(2), (QStringList{QStringLiteral("00000001"), QStringLiteral("00000003"),
                                             QStringLiteral("00000005"), QStringLiteral("00000008"),
                                             QStringLiteral("00000009")}));
}

TEST_F(PedidoListagens, SeveralOrdersListingByReceivableSituation)
{
    faturado("00000001");
    receber("00000001", "1");
    faturado("00000002");
    receber("00000002", "2");
    // Gets no receivable at all, which separates the last two cases below.
    faturado("00000003");
    struct Caso {
        int situacao;
        QStringList esperado;
    };
    // The filter number is not the stored SITUACAO: 0 picks receivables in situation '2' and 1
    // those in '1'. With -1 any of the two receivables will do, but there must be one; 2 also lets
    // in the order that has none.
    const Caso casos[] = {
        {0, {QStringLiteral("00000002")}},
        {1, {QStringLiteral("00000001")}},
        {-1, {QStringLiteral("00000001"), QStringLiteral("00000002")}},
        {2, {QStringLiteral("00000001"), QStringLiteral("00000002"), QStringLiteral("00000003")}},
    };
    // The situation is added to the failure text, since all cases share one assertion.
    for (const Caso& c : casos)
        EXPECT_EQ(variosPedidos(c.situacao), c.esperado) << "SituacaoReceber " << c.situacao;
}

TEST_F(PedidoListagens, SearchListingFillsTheHeaderAndItsLinks)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, TOTALPEDIDO, "
                   "TIPODAV, FATURADO, OBSERVACAO1) VALUES ('01', '55', '00000001', '00000001', '0007', 12.5, 'P', "
                   "'N', 'URGENTE')");
    // Customer 00000009 has no row in CLIENTE and CODVENDEDOR is not given. The order must still
    // be listed, so a missing partner may not remove the header.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TOTALPEDIDO) "
                   "VALUES ('01', '55', '00000002', '00000009', 3)");
    TPedidocDaoImpl dao(cn.get());
    // The condition names its parameters and carries their values beside the text; the second
    // argument is the sort column, which makes the positions checked below predictable.
    const auto lista = dao.RetornaPedidosPesquisa(
        TCondicaoSQL(QStringLiteral("PEDIDOC.CODEMPRESA = :E AND PEDIDOC.TIPOPEDIDO = :T"),
                     {{QStringLiteral("E"), QStringLiteral("01")}, {QStringLiteral("T"), QStringLiteral("55")}}),
        QStringLiteral("PEDIDOC.CODPEDIDO"));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    const TPedidoc& p = *lista->GetItem(0);
    // This listing puts the branch and the customer in the linked objects and leaves the header's
    // own Codempresa and Codcliente empty. Code that takes its rows from here has to read the
    // links.
    EXPECT_EQ(p.GetFilial()->GetCodempresa(), QStringLiteral("01"));
    EXPECT_TRUE(p.GetCodempresa().isEmpty());
    EXPECT_TRUE(p.GetCodcliente().isEmpty());
    EXPECT_EQ(p.GetCliente()->GetNome(), QStringLiteral("MARIA"));
    EXPECT_EQ(p.GetCliente()->GetNomefantasia(), QStringLiteral("LOJA DA MARIA"));
    EXPECT_EQ(p.GetVendedor()->GetNome(), QStringLiteral("PEDRO"));
    EXPECT_DOUBLE_EQ(p.GetTotalpedido(), 12.5);
    EXPECT_EQ(p.GetTipodav(), QStringLiteral("P"));
    EXPECT_EQ(p.GetObservacao1(), QStringLiteral("URGENTE"));
    // A customer not registered and no seller leave the links empty.
    EXPECT_TRUE(lista->GetItem(1)->GetCliente()->GetNome().isEmpty());
    EXPECT_TRUE(lista->GetItem(1)->GetVendedor()->GetCodvendedor().isEmpty());

    // No match gives null rather than an empty list.
    EXPECT_FALSE(dao.RetornaPedidosPesquisa(TCondicaoSQL(QStringLiteral("PEDIDOC.TIPOPEDIDO = '99'"))));
}

TEST_F(PedidoListagens, InvoiceNumbersOfTheSelectedOrders)
{
    faturado("00000001");
    faturado("00000002");
    for (const char* codigo : {"00000001", "00000002"}) {
        // Two items per order, so that a join with the items would show up as repeated orders;
        // each order is expected once.
        for (int id = 1; id <= 2; ++id)
            banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                          "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, QUANTIDADE) VALUES ('01', "
                                          "'51', '%1', '00000001', '000123', '0000', %2, %2, '', '', 1)")
                               .arg(QLatin1String(codigo))
                               .arg(id));
    }
    // Only the second order has an invoice. Here the link is the order key held in NFSAIDC itself,
    // not a row of NFEPEDI.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '00000060', '1', '51', '00000002')");
    TPedidocDaoImpl dao(cn.get());
    const auto lista = dao.RetornaPedidosNotaFiscal(
        TCondicaoSQL(QStringLiteral("PEDIDOC.CODCLIENTE = :C"), {{QStringLiteral("C"), QStringLiteral("00000001")}}));
    ASSERT_TRUE(lista);
    QStringList r;
    // Code, billed flag and invoice number joined by colons, so one comparison covers the three.
    for (const TPedidoc* p : lista->Itens())
        r << p->GetCodpedido() + QLatin1Char(':') + p->GetFaturado() + QLatin1Char(':') + p->GetNumeroNF();
    // Sorted here because this call asks for no order, so the sequence of the rows is not part of
    // the check.
    r.sort();
    // The order without an invoice stays in the list with an empty number, hence the trailing
    // colon.
    EXPECT_EQ(r, (QStringList{QStringLiteral("00000001:S:"), QStringLiteral("00000002:S:00000060")}));
}

TEST_F(PedidoListagens, ImportLinksBetweenOrders)
{
    // A quote imported by one order, then by a second.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV) VALUES ('01', '55', '00000030', 'O')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, HORA, "
                   "TIPODOCUMENTOPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', "
                   "'51', '00000031', '00000001', '2026-03-10', '09:00', 3, '01', '55', '00000030')");
    TPedidocDaoImpl dao(cn.get());
    // The key passed is the importer's, 51/00000031; the order returned is the quote it was made
    // from.
    auto unico = dao.RetornaOrcamentoUnico(QStringLiteral("01"), QStringLiteral("00000031"), QStringLiteral("51"));
    ASSERT_TRUE(unico);
    EXPECT_EQ(unico->GetCodpedido(), QStringLiteral("00000030"));
    EXPECT_EQ(unico->GetTipopedido(), QStringLiteral("55"));
    EXPECT_FALSE(dao.RetornaOrcamentoUnico(QStringLiteral("01"), QStringLiteral(" "), QStringLiteral("51")));

    QString texto;
    dao.RetornaPedidoImportado(QStringLiteral("01"), QStringLiteral("00000031"), QStringLiteral("51"), texto);
    // Company, type and code run together without separators: 01, 55 and 00000030.
    EXPECT_EQ(texto, QStringLiteral("015500000030"));
    // The opposite direction: from the quote's key to its importer, and this time the bare code
    // without company or type.
    dao.RetornaCodigoImportador(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000030"), texto);
    EXPECT_EQ(texto, QStringLiteral("00000031"));

    // A second importer of the same quote, dated the same day but two hours later and of another
    // type.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, HORA, "
                   "TIPODOCUMENTOPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', "
                   "'56', '00000032', '00000002', '2026-03-10', '11:00', 2, '01', '55', '00000030')");
    // The first importer's row is unchanged, yet it no longer gets the quote, because the quote
    // now has two importers.
    EXPECT_FALSE(dao.RetornaOrcamentoUnico(QStringLiteral("01"), QStringLiteral("00000031"), QStringLiteral("51")));

    // The newest importer fills the record; none leaves it as it was.
    TPedidoc quote;
    // The company of the key is set on the linked branch object, as the listings fill it.
    quote.GetFilial()->SetCodempresa(QStringLiteral("01"));
    quote.SetTipopedido(QStringLiteral("55"));
    quote.SetCodpedido(QStringLiteral("00000030"));
    TPedidoImportador importador;
    // Both importers are dated 10/03/2026, so the date alone cannot choose between them; 00000032,
    // at 11:00 against 09:00, is the one expected.
    dao.RetornaPedidoImportador(quote, importador);
    EXPECT_EQ(importador.Codpedido, QStringLiteral("00000032"));
    EXPECT_EQ(importador.Tipopedido, QStringLiteral("56"));
    EXPECT_EQ(importador.Codcliente, QStringLiteral("00000002"));
    EXPECT_EQ(importador.TipoDocumentoPedido, 2);
    // No order imports 00000099. The record keeps the values of the previous call, so a caller
    // that reuses one cannot take a filled record as proof of a match.
    quote.SetCodpedido(QStringLiteral("00000099"));
    dao.RetornaPedidoImportador(quote, importador);
    EXPECT_EQ(importador.Codpedido, QStringLiteral("00000032"));

    // The several-orders invoice that took an order, while it stands.
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDO) "
                   "VALUES ('01', '00000070', '1', '51', '00000031', '01')");
    // The invoice belongs to order 00000040 and took in 00000031. The lookup goes from the order
    // taken in to the invoice's own order.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, CANCELADO) "
                   "VALUES ('01', '00000070', '1', '00000040', 'N')");
    dao.RetornaPedidoDaNotaVariosPedidos(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000031"), texto);
    EXPECT_EQ(texto, QStringLiteral("00000040"));
    // There is a single invoice at this point, so no WHERE is needed.
    banco.executar("UPDATE NFSAIDC SET CANCELADO = 'S'");
    dao.RetornaPedidoDaNotaVariosPedidos(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000031"), texto);
    // Unlike the importer record above, the text is emptied when nothing is found; it held
    // 00000040 before this call.
    EXPECT_EQ(texto, QString());

    // An invoice of an order closed from a service order.
    EXPECT_FALSE(dao.PedidoDeOrdemServico(QStringLiteral("01"), QStringLiteral("00000070"), QStringLiteral("1")));
    banco.executar("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (5, '00000031')");
    // The invoice's own order is 00000040, so the match on 00000031 comes through NFEPEDI. The
    // invoice was cancelled a few lines up, and that does not change this answer.
    EXPECT_TRUE(dao.PedidoDeOrdemServico(QStringLiteral("01"), QStringLiteral("00000070"), QStringLiteral("1")));
    EXPECT_FALSE(dao.PedidoDeOrdemServico(QStringLiteral("01"), QStringLiteral("00000070"), QStringLiteral(" ")));
}

TEST_F(PedidoListagens, LooseItemsAndPendingDeliveries)
{
    // Sequence and item id take the same number. The first arg call fills the two codes and the
    // second fills both places of %3.
    auto item = [&](const char* Codigo, const char* Codprod, int Id) {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, QUANTIDADE) VALUES ('01', '55', '%1', "
                                      "'%2', '0000', %3, %3, '', '', 1)")
                           .arg(QLatin1String(Codigo), QLatin1String(Codprod))
                           .arg(Id));
    };
    item("00000001", "000123", 1);
    item("00000001", "000456", 2);
    item("00000002", "000123", 1);
    item("00000002", "S00003", 2);
    item("00000003", "P00012", 1);
    TPedidocDaoImpl dao(cn.get());
    // Order 00000001 has only all-digit product codes. The other two hold a code that begins with
    // S or P, and in 00000002 one such item beside an ordinary one is enough. No headers or
    // products are inserted, so the item rows alone give the answer.
    EXPECT_FALSE(dao.PossuiItemAvulso(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000001")));
    EXPECT_TRUE(dao.PossuiItemAvulso(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000002")));
    EXPECT_TRUE(dao.PossuiItemAvulso(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000003")));

    // Deliveries of an invoiced order: one waiting (status 01), one of status
    // 09 and one already delivered.
    auto entrega = [&](int Id, const char* Documento, const char* Tipo, const char* Status, const char* Data) {
        banco.executar(QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) "
                                      "VALUES (%1, '01', '%2', '%3')")
                           .arg(Id)
                           .arg(QLatin1String(Documento), QLatin1String(Tipo)));
        banco.executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, QUANTIDADE, "
                                      "STATUS, DATAENTREGA) VALUES (%1, '01', %1, '000123', 2, '%2', %3)")
                           .arg(Id)
                           .arg(QLatin1String(Status), QLatin1String(Data)));
    };
    entrega(1, "00000011", "51", "09", "NULL");
    entrega(2, "00000012", "51", "01", "'2026-03-02'");
    entrega(3, "00000013", "51", "01", "NULL");
    const QString f = QStringLiteral("01"), p = QStringLiteral("000123");
    // Status and date both count: 00000011 has no delivery date but its status is 09, 00000012 has
    // status 01 but was delivered, and only 00000013 is 01 with no date.
    EXPECT_FALSE(dao.ExisteEntregaPendente(f, p, QStringLiteral("00000011"), QStringLiteral("51")));
    EXPECT_FALSE(dao.ExisteEntregaPendente(f, p, QStringLiteral("00000012"), QStringLiteral("51")));
    EXPECT_TRUE(dao.ExisteEntregaPendente(f, p, QStringLiteral("00000013"), QStringLiteral("51")));
    // The delivery waits for product 000123, so asking for another product of the same order finds
    // nothing.
    EXPECT_FALSE(dao.ExisteEntregaPendente(f, QStringLiteral("000456"), QStringLiteral("00000013"), QStringLiteral("51")));

    // An order imported from a pre-sale whose delivery still waits.
    entrega(4, "00000020", "55", "01", "NULL");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000021', '01', '55', '00000020')");
    // True only by following the import columns of 00000021 back to the pre-sale 00000020.
    EXPECT_TRUE(dao.ExisteEntregaPendente(f, p, QStringLiteral("00000021"), QStringLiteral("51")));
}

}  // namespace teste_model_pedidos_pedido_pedido_listagens_test
