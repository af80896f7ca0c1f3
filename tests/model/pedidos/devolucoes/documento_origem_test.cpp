// Origin documents of returns: the search filter and found documents, and
// the order header DAO's queries over sales, their fiscal documents and
// what is still to return of them.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"
#include "refdata/grades/grade.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_devolucoes_documento_origem_test {

namespace {

// Checks the state of freshly built objects, then that totals are the sum of item quantities, per
// document and over the whole collection.
TEST(DocumentoOrigem, NewObjectsAndTotals)
{
    TSelecaoDoctoOrigemFiltro filtro;
    EXPECT_FALSE(filtro.TemPeriodo());
    EXPECT_FALSE(filtro.GetDataFim().isValid());
    EXPECT_EQ(filtro.GetSeriesLotes()->Count(), 0);
    EXPECT_EQ(filtro.GetFiltraProduto(), 0);

    TColDocumentoOrigem documentos;
    EXPECT_EQ(documentos.Total(), 0);
    // Builds two documents with one item each, of 2 and 0.5. Each unique_ptr is empty once moved,
    // so the item is filled before it goes into its document and the document before it goes into
    // the collection.
    for (double quantidade : {2.0, 0.5}) {
        auto doc = std::make_unique<TDocumentoOrigem>();
        EXPECT_EQ(doc->GetTipoDocumentoPedido(), tiposPedido::tdNenhum);
        auto item = std::make_unique<TDocumentoOrigemItem>();
        item->SetQuantidade(quantidade);
        // A new item must already own its tax, grade and product-grade objects, because callers
        // reach through these getters without creating anything first.
        EXPECT_TRUE(item->GetImpostos() && item->GetGrade() && item->GetProdgrades());
        doc->GetItens()->Add(std::move(item));
        documentos.Add(std::move(doc));
    }
    // The second document gets another item, whose quantity is set only after it was added. Its
    // total becomes 0.5 + 1 = 1.5 and the collection's 2 + 1.5 = 3.5, so totals have to reflect
    // changes made to items already stored.
    documentos.GetItem(1)->GetItens()->Add(std::make_unique<TDocumentoOrigemItem>());
    documentos.GetItem(1)->GetItens()->GetItem(1)->SetQuantidade(1);
    EXPECT_DOUBLE_EQ(documentos.GetItem(1)->GetItens()->Total(), 1.5);
    EXPECT_DOUBLE_EQ(documentos.Total(), 3.5);
}

// The kind is chosen by precedence among the numbers present: coupon first, then invoice number,
// then SAT number. This applies to type "56" alone; the "51" row has all three numbers and still
// yields tdNenhum.
TEST(DocumentoOrigem, FiscalDocumentOfACouponSale)
{
    struct Caso {
        const char* tipo;
        const char* cupom;
        const char* nf;
        const char* sat;
        tiposPedido::TTipoDocumentoPedido esperado;
    };
    // Each row removes the number that won the row before, so the next in precedence shows. The
    // third row uses a single space as coupon number, which must count as blank and let the SAT
    // number decide.
    const Caso casos[] = {
        {"56", "000123", "00000077", "000999", tiposPedido::tdCupomFiscal},
        {"56", "", "00000077", "000999", tiposPedido::tdNFCe},
        {"56", " ", "", "000999", tiposPedido::tdSAT},
        {"56", "", "", "", tiposPedido::tdNenhum},
        {"51", "000123", "00000077", "000999", tiposPedido::tdNenhum},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TDocumentoOrigem::TipoDocumento(QLatin1String(c.tipo), QLatin1String(c.cupom),
                                                  QLatin1String(c.nf), QLatin1String(c.sat)),
                  c.esperado)
            << c.tipo << "/" << c.cupom << "/" << c.nf << "/" << c.sat;
}

// The wording depends on different inputs per type: "51" looks at whether the invoice number is
// blank, "55" is fixed, and "56" goes by the fiscal code, where 2 and 3 have their own names and 0
// and 1 both mean a coupon.
TEST(DocumentoOrigem, DescriptionOfTheKind)
{
    struct Caso {
        const char* tipo;
        const char* nf;
        int fiscal;
        const char* esperado;
    };
    const Caso casos[] = {
        {"51", "00000077", 0, "Nota Fiscal"}, {"51", "  ", 0, "Pedido"},  {"55", "", 0, "PDV"},
        {"56", "", 2, "NFC-e"},               {"56", "", 3, "CF-e/SAT"}, {"56", "", 1, "Cupom Fiscal"},
        {"56", "", 0, "Cupom Fiscal"},        {"66", "1", 0, ""},
    };
    for (const Caso& c : casos) {
        // The output starts with a leftover text so that the "66" row proves an unlisted type
        // clears it instead of leaving the old value in place.
        QString descricao = QStringLiteral("antes");
        TPedidocDaoImpl::DescricaoDocumento(QLatin1String(c.tipo), QLatin1String(c.nf), c.fiscal, descricao);
        EXPECT_EQ(descricao, QString::fromUtf8(c.esperado)) << c.tipo << " " << c.fiscal;
    }
}

// A branch's customer 00000001 with sales: an invoiced order, an order whose
// invoice is missing, a coupon sale, a sale return and a voided order.
class VendasDevolucao : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the inserts below work through the connection it
        // provides.
        TesteComConexao::SetUp();
        // The session's branch has to match the CODEMPRESA '01' written in the rows below.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFÉ', 'R')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000456', 'AÇÚCAR', 'R')");
        banco.executar("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0000', 'ÚNICA')");
        // DEVVENDA on the operation type is what marks an order as a sale return: orders with
        // operation 001 are sales, those with 002 are returns.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA) VALUES ('001', 'N')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA) VALUES ('002', 'S')");
        banco.executar("INSERT INTO CDOPERC (CODOPER) VALUES ('003')");

        // The main order: product 000123 is sold in two lines, 2 and 3, and 000456 in one line of
        // 1. The repeated product lets tests tell a sum per product (5) from a single line (2) and
        // from the whole order (6).
        pedido("51", "00000010", "001", "S");
        item("51", "00000010", "000123", 1, 1, 2);
        item("51", "00000010", "000123", 2, 2, 3);
        item("51", "00000010", "000456", 3, 3, 1);
        // The invoice is tied to the order by TIPOPEDIDO and CODPEDIDO. Its number 00000077 and
        // series 1 differ from the order's own values, so tests can tell which of the two was
        // read.
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CANCELADO) "
                       "VALUES ('01', '00000077', '1', '51', '00000010', '00000001', 'N')");

        // Marked as invoiced, yet no NFSAIDC row follows. Tests that look for a missing invoice
        // depend on that absence.
        pedido("51", "00000011", "001", "S");
        item("51", "00000011", "000123", 1, 1, 4);

        pedido("56", "01000123", "001", "S");
        item("56", "01000123", "000123", 1, 1, 5);
        // The closing row holds no order code. What it shares with the sale is the coupon number,
        // 000123, which is also the end of order code 01000123.
        banco.executar("INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, CANCELADO) "
                       "VALUES ('000123', '0001', '01', '00000001', 'N')");

        // Differs from an ordinary invoiced order only by operation 002, so whatever leaves it out
        // must have looked at the operation.
        pedido("51", "00000012", "002", "S");
        item("51", "00000012", "000123", 1, 1, 1);
        // FATURADO 'X' is the voided state; the operation is that of a normal sale, so only this
        // flag can exclude the order.
        pedido("51", "00000013", "001", "X");
        item("51", "00000013", "000123", 1, 1, 1);
    }
    // The session is a process-wide singleton; destroying it keeps the branch set in SetUp from
    // carrying over into the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // Writes an order header for branch 01 and customer 00000001. Tests that need another
    // customer, no operation or the import columns insert their own row instead.
    void pedido(const char* Tipo, const char* Codigo, const char* Codoper, const char* Faturado,
                const char* Data = "2026-03-10")
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "FATURADO, DATAPEDIDO) VALUES ('01', '%1', '%2', '00000001', '%3', '%4', '%5')")
                           .arg(QLatin1String(Tipo), QLatin1String(Codigo), QLatin1String(Codoper),
                                QLatin1String(Faturado), QLatin1String(Data)));
    }
    void item(const char* Tipo, const char* Codigo, const char* Codprod, int Sequencia, int IdItem, double Quantidade)
    {
        // The three texts are replaced in one call, then each further arg() fills the lowest
        // marker left, so the numbers must follow in the order sequence, item id, quantity. The
        // fixed price, discount, surcharge and tax values are the ones the origin document test
        // reads back; changing them here changes what it must expect.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, "
                                      "QUANTIDADE, DESCONTOVLR, ACRESCIMOVLR, UNIDADESAIDA, CODTRIBUT, ALIQICM, "
                                      "ALIQICMSST, VLRBASEICMSST, VLRICMSST, CSTIPI, ALIQIPI, CSTPIS, ALIQPIS) "
                                      "VALUES ('01', '%1', '%2', '00000001', '%3', '0000', %4, %5, '', '', 'N', 10, "
                                      "%6, 1, 0.5, 'UN', '060', 18, 10, 50, 10, '99', 5, '01', 1.65)")
                           .arg(QLatin1String(Tipo), QLatin1String(Codigo), QLatin1String(Codprod))
                           .arg(Sequencia)
                           .arg(IdItem)
                           .arg(Quantidade));
    }
    // Records a returned quantity against an origin order: Doc is the order's code and Comp its
    // type, such as "51". Only the item row is written, without a header for the return itself.
    void devolvido(const char* Doc, const char* Comp, const char* Codprod, double Quantidade)
    {
        // Every row uses sequence 1 and item 1, so the order code has to set the rows apart. The
        // counter is padded to seven digits after a 9: the first call gives 90000001, the second
        // 90000002. Being static, it keeps counting across tests.
        static int n = 0;
        ++n;
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE, QUANTIDADEORIGEM) "
                                      "VALUES ('01', '51', '%1', '%2', '0000', 1, 1, '0000', 'G', '%3', '%4', 'PD', "
                                      "1, %5, 1)")
                           .arg(QStringLiteral("9%1").arg(n, 7, 10, QLatin1Char('0')), QLatin1String(Codprod),
                                QLatin1String(Doc), QLatin1String(Comp))
                           .arg(Quantidade));
    }

    // As a fixture member it is built before SetUp and lives until after TearDown, so it covers
    // the whole of each test.
    ConexaoDosParametros conexaoParametros;
};

}  // namespace

TEST_F(VendasDevolucao, SaleIsFoundByItsFiscalDocumentAsTheModeAsks)
{
    TPedidocDaoImpl dao(cn.get());
    struct Caso {
        const char* tipo;
        const char* codigo;
        const char* codprod;
        const char* codgrade;
        int modo;
        bool esperado;
    };
    // Product and grade narrow the search only when given together with a grade: 000999 was not
    // sold, so it fails with grade 0000 but is ignored when the grade is empty. The last row
    // reuses code 00000010 under type "55", where no such order exists, so the type is part of the
    // key.
    const Caso casos[] = {
        // Invoiced order: its invoice must exist (0), be missing (1), either (2).
        {"51", "00000010", "000123", "0000", 0, true},
        {"51", "00000010", "000123", "0000", 1, false},
        {"51", "00000010", "000123", "0000", 2, true},
        // Order without its invoice.
        {"51", "00000011", "000123", "0000", 0, false},
        {"51", "00000011", "000123", "0000", 1, true},
        {"51", "00000011", "000123", "0000", 2, true},
        // Coupon sale with its closing row.
        {"56", "01000123", "000123", "0000", 0, true},
        {"56", "01000123", "000123", "0000", 1, false},
        // A product it did not sell; a product without grade is not asked.
        {"51", "00000010", "000999", "0000", 2, false},
        {"51", "00000010", "000999", "", 2, true},
        // A voided order is never found; another type is found by its rows.
        {"51", "00000013", "", "", 2, false},
        {"55", "00000010", "", "", 2, false},
    };
    // With a null document the caller only wants the yes or no answer.
    for (const Caso& c : casos)
        EXPECT_EQ(dao.LocalizaDocumentoVenda(QLatin1String(c.tipo), QLatin1String(c.codigo), QStringLiteral("01"),
                                             QLatin1String(c.codprod), QLatin1String(c.codgrade),
                                             QStringLiteral("00000001"), nullptr, c.modo),
                  c.esperado)
            << c.tipo << "/" << c.codigo << " " << c.codprod << " modo " << c.modo;

    // Given a document, the same search also fills in the fiscal identification it found: number
    // and series for an invoice. The empty product and grade leave the search unrestricted.
    TDocumentoOrigem nota;
    ASSERT_TRUE(dao.LocalizaDocumentoVenda(QStringLiteral("51"), QStringLiteral("00000010"), QStringLiteral("01"), {},
                                           {}, QStringLiteral("00000001"), &nota, 0));
    EXPECT_EQ(nota.GetDocumento(), QStringLiteral("00000077"));
    EXPECT_EQ(nota.GetSerie(), QStringLiteral("1"));
    // A second, fresh object is used so that nothing from the invoice can be mistaken for the
    // coupon's data.
    TDocumentoOrigem cupom;
    ASSERT_TRUE(dao.LocalizaDocumentoVenda(QStringLiteral("56"), QStringLiteral("01000123"), QStringLiteral("01"), {},
                                           {}, QStringLiteral("00000001"), &cupom, 0));
    EXPECT_EQ(cupom.GetCupom(), QStringLiteral("000123"));
}

TEST_F(VendasDevolucao, QuantitySoldAndKindsOfSale)
{
    TPedidocDaoImpl dao(cn.get());
    const QString f = QStringLiteral("01");
    // A last argument of 0 adds up all lines of the product, 2 + 3 = 5.
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeVendida(QStringLiteral("51"), QStringLiteral("00000010"), f,
                                                  QStringLiteral("000123"), QStringLiteral("0000"), 0),
                     5);
    // A last argument of 1 restricts the sum to the first line, which sold 2.
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeVendida(QStringLiteral("51"), QStringLiteral("00000010"), f,
                                                  QStringLiteral("000123"), QStringLiteral("0000"), 1),
                     2);
    // A sale return's items are not sales; neither is an order without
    // operation type.
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeVendida(QStringLiteral("51"), QStringLiteral("00000012"), f,
                                                  QStringLiteral("000123"), QStringLiteral("0000"), 0),
                     0);

    const QString cliente = QStringLiteral("00000001");
    // Here the code comes before the type, the reverse of RetornaQuantidadeVendida. All arguments
    // are strings, so a swapped pair would still compile.
    EXPECT_TRUE(dao.EhDevolucaoDeVenda(cliente, f, QStringLiteral("00000012"), QStringLiteral("51")));
    EXPECT_FALSE(dao.EhDevolucaoDeVenda(cliente, f, QStringLiteral("00000010"), QStringLiteral("51")));
    // Same code and return operation as the order above, but of type "55": the operation alone
    // does not make it a sale return.
    pedido("55", "00000012", "002", "S");
    EXPECT_FALSE(dao.EhDevolucaoDeVenda(cliente, f, QStringLiteral("00000012"), QStringLiteral("55")));

    // A pre-sale carried into an order of type "66" only, then also into an
    // order of type "51".
    pedido("55", "00000020", "001", "N");
    // The link runs backwards: the new order names its source in the three IMPORTADO columns, and
    // the pre-sale's own row stays unchanged.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, CODEMPRESAIMPORTADO, "
                   "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '66', '00000021', '00000001', 'S', '01', "
                   "'55', '00000020')");
    EXPECT_FALSE(dao.DavImportadoPorPedido(cliente, f, QStringLiteral("00000020")));
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, CODEMPRESAIMPORTADO, "
                   "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000022', '00000001', 'S', '01', "
                   "'55', '00000020')");
    // The "66" order is still there; one "51" order pointing at the pre-sale is enough. The
    // customer has to match too, as the next check shows.
    EXPECT_TRUE(dao.DavImportadoPorPedido(cliente, f, QStringLiteral("00000020")));
    EXPECT_FALSE(dao.DavImportadoPorPedido(QStringLiteral("00000002"), f, QStringLiteral("00000020")));
}

TEST_F(VendasDevolucao, OriginDocumentsOfTheGivenOrdersWithTheirItems)
{
    TPedidocDaoImpl dao(cn.get());
    // A key is the two-digit type followed by the eight-digit code. 5101000123 and 5600000010
    // cross the type of one sale with the code of another, so they match nothing, and would expose
    // a search that compared types and codes as separate lists.
    const auto docs = dao.RetornaDocumentosOrigem(
        QStringLiteral("00000001"), QStringLiteral("01"), {},
        {QStringLiteral("5101000123"), QStringLiteral("5600000010"), QStringLiteral("5100000010"),
         QStringLiteral("5601000123"), QStringLiteral("5100000011"), QStringLiteral("5100000012")});
    ASSERT_TRUE(docs);
    // The order without invoice or coupon and the sale return are left out.
    ASSERT_EQ(docs->Count(), 2);

    // The checks below rely on the order of the result: the invoice comes first, the coupon sale
    // second.
    const TDocumentoOrigem& nota = *docs->GetItem(0);
    EXPECT_EQ(nota.GetTipopedido(), QStringLiteral("51"));
    EXPECT_EQ(nota.GetDescricao(), QStringLiteral("Nota Fiscal"));
    EXPECT_EQ(nota.GetCodpedido(), QStringLiteral("00000010"));
    EXPECT_EQ(nota.GetDocumento(), QStringLiteral("00000077"));
    EXPECT_EQ(nota.GetSerie(), QStringLiteral("1"));
    EXPECT_EQ(nota.GetNomecliente(), QStringLiteral("MARIA"));
    // This kind classifies coupon sales only, so an order of type "51" keeps tdNenhum even though
    // it has an invoice.
    EXPECT_EQ(nota.GetTipoDocumentoPedido(), tiposPedido::tdNenhum);
    ASSERT_EQ(nota.GetItens()->Count(), 3);
    // Index 1 is the second line, the one of 3 units, so items must come in line order and two
    // lines of one product must not be merged.
    const TDocumentoOrigemItem& i = *nota.GetItens()->GetItem(1);
    EXPECT_EQ(i.GetId_item(), 2);
    EXPECT_EQ(i.GetCodprod(), QStringLiteral("000123"));
    EXPECT_EQ(i.GetDescricao(), QStringLiteral("CAFÉ"));
    EXPECT_EQ(i.GetGrade()->GetDescricao(), QStringLiteral("ÚNICA"));
    // The item was stored with an empty NUMSERIE; the 1 is the series of the invoice.
    EXPECT_EQ(i.GetSerie(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(i.GetQuantidade(), 3);
    EXPECT_DOUBLE_EQ(i.GetPrecounit(), 10);
    EXPECT_DOUBLE_EQ(i.GetDescontovlr(), 1);
    EXPECT_DOUBLE_EQ(i.GetAcrescimovlr(), 0.5);
    EXPECT_EQ(i.GetUnidade(), QStringLiteral("UN"));
    EXPECT_EQ(i.GetImpostos()->GetICMS()->GetCST(), QStringLiteral("060"));
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetICMS()->GetAliquota(), 18);
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetICMS()->GetBaseICMSST(), 50);
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetICMS()->GetValorICMSST(), 10);
    EXPECT_EQ(i.GetImpostos()->GetIPI()->GetCST(), QStringLiteral("99"));
    EXPECT_DOUBLE_EQ(i.GetImpostos()->GetPIS()->GetAliquota(), 1.65);
    EXPECT_DOUBLE_EQ(nota.GetItens()->Total(), 6);

    const TDocumentoOrigem& cupom = *docs->GetItem(1);
    EXPECT_EQ(cupom.GetDescricao(), QStringLiteral("Cupom Fiscal"));
    EXPECT_EQ(cupom.GetTipoDocumentoPedido(), tiposPedido::tdCupomFiscal);
    EXPECT_EQ(cupom.GetCupom(), QStringLiteral("000123"));
    EXPECT_EQ(cupom.GetPdv(), QStringLiteral("0001"));
    EXPECT_EQ(cupom.GetItens()->Count(), 1);

    // Narrowed to a product; no key, no document.
    const auto soAcucar = dao.RetornaDocumentosOrigem(QStringLiteral("00000001"), QStringLiteral("01"),
                                                      QStringLiteral("000456"), {QStringLiteral("5100000010")});
    // The product filter also trims the items: the order has three lines, but only that of 000456
    // comes back.
    ASSERT_EQ(soAcucar->Count(), 1);
    EXPECT_EQ(soAcucar->GetItem(0)->GetItens()->Count(), 1);
    // An empty key list means no documents, not every document, and the result is an empty
    // collection rather than null.
    EXPECT_EQ(dao.RetornaDocumentosOrigem(QStringLiteral("00000001"), QStringLiteral("01"), {}, {})->Count(), 0);
}

TEST_F(VendasDevolucao, BalancesLeftToReturnPerOrder)
{
    TPedidocDaoImpl dao(cn.get());
    // Sale returns are left out by their operation codes, as the return
    // screens do (the operation types are read through the parameters).
    TCondicaoSQL doCliente(QStringLiteral("PEDIDOC.CODEMPRESA = :E AND PEDIDOC.CODCLIENTE = :C "
                                          "AND PEDIDOC.TIPOPEDIDO = '51' AND COALESCE(PEDIDOC.FATURADO, 'N') = 'S' "
                                          "AND PEDIDOC.CODOPER NOT IN ('002')"),
                           {{QStringLiteral("E"), QStringLiteral("01")}, {QStringLiteral("C"), QStringLiteral("00000001")}});
    // Runs the query anew on each call, so it can be repeated after every inserted return. Each
    // order becomes "code/series/description", which lets one list comparison check contents and
    // order together.
    auto saldos = [&] {
        QStringList r;
        const auto docs = dao.RetornaSaldosDevolucao(doCliente);
        // Null is turned into a text of its own so that it cannot pass for an empty list; the two
        // results mean different things, as the end of this test shows.
        if (!docs)
            return QStringList{QStringLiteral("nil")};
        for (const TDocumentoOrigem* d : docs->Itens())
            r << d->GetCodpedido() + QLatin1Char('/') + d->GetSerie() + QLatin1Char('/') + d->GetDescricao();
        return r;
    };
    // In this query the series field carries the order type, "51", not the invoice's series 1.
    // Order 00000011 is offered although its invoice is missing, while the voided order drops out
    // through FATURADO and the coupon sale through its type.
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("00000010/51/PEDIDO"), QStringLiteral("00000011/51/PEDIDO")}));

    // Order 00000011 sold 4: two return rows of 1 and 2 leave 1; with a
    // third of 1 nothing is left and it is no longer offered.
    devolvido("00000011", "51", "000123", 1);
    devolvido("00000011", "51", "000123", 2);
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("00000010/51/PEDIDO"), QStringLiteral("00000011/51/PEDIDO")}));
    devolvido("00000011", "51", "000123", 1);
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("00000010/51/PEDIDO")}));

    // Order 00000010 sold the same product in two lines (2 and 3): a return
    // of 1 of it leaves 4 of it plus 1 of the other.
    devolvido("00000010", "51", "000123", 1);
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("00000010/51/PEDIDO")}));
    // Returns of 000123 now reach 1 + 4 = 5, more than either line sold, so the lines must be
    // summed per product. The order stays in the list only because of the one unit of 000456.
    devolvido("00000010", "51", "000123", 4);
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("00000010/51/PEDIDO")}));
    // The return row names origin item 1, though 000456 was sold as item 3, and it still has to
    // count: returns are set off by product, not by origin item.
    devolvido("00000010", "51", "000456", 1);
    EXPECT_EQ(saldos(), QStringList());  // rows, but nothing left
    // When the condition matches no orders at all the result is null, so callers must check it
    // before use.
    EXPECT_EQ(dao.RetornaSaldosDevolucao(TCondicaoSQL(QStringLiteral("PEDIDOC.CODCLIENTE = 'NINGUEM'"))), nullptr);
}

TEST_F(VendasDevolucao, WhereAnOrderEndedUp)
{
    TPedidocDaoImpl dao(cn.get());
    // A quote carried into a pre-sale on 10 March and into an order
    // invoiced on 12 March.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV) VALUES ('01', '55', '00000030', 'O')");
    // The pre-sale points back to the quote through the IMPORTADO columns; its own date and time
    // are what place it on 10 March.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV, DATAFATURA, HORAFATURA, "
                   "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '55', '00000031', "
                   "'F', '2026-03-10', '09:00', '01', '55', '00000030')");
    QString destino = QStringLiteral("antes");
    dao.LocalizaDocumentoDestino(QStringLiteral("00000030"), QStringLiteral("55"), QStringLiteral("01"), destino);
    EXPECT_EQ(destino, QStringLiteral("Pré-Venda: 00000031"));

    // This order has no invoicing date of its own; the date comes from the NFSAIDC row below.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000032', '01', '55', '00000030')");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, DT_EMISSAO, HORASAIDA) "
                   "VALUES ('01', '00000088', '1', '51', '00000032', '2026-03-12', '10:00')");
    dao.LocalizaDocumentoDestino(QStringLiteral("00000030"), QStringLiteral("55"), QStringLiteral("01"), destino);
    // The quote now has two destinations, and the invoice of 12 March is reported instead of the
    // pre-sale of 10 March, as number and series.
    EXPECT_EQ(destino, QStringLiteral("NF-e: 00000088/1"));

    // No order was created from 00000011, so the text left by the previous call must be cleared,
    // not kept.
    dao.LocalizaDocumentoDestino(QStringLiteral("00000011"), QStringLiteral("51"), QStringLiteral("01"), destino);
    EXPECT_EQ(destino, QString());
}

}  // namespace teste_model_pedidos_devolucoes_documento_origem_test
