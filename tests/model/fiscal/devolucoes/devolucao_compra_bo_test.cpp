// Purchase returns: the received invoices and items offered for a return,
// their prices and taxes, the checks of a chosen invoice and quantity, the
// return price that one price covers, the return rows saved and completed,
// and the CSOSN checks.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/devolucoes/devolucao_compra_bo.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"
#include "model/pedidos/itens/produto_bo.h"
#include "params/parametros_bo.h"
#include "support/conexao_parametros.h"
#include "../notas_entrada_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_devolucoes_devolucao_compra_bo_test {

namespace {

// The sale-return side: one invoice of its own with one item, and the calls
// it received.
class DevolucaoVendaFalsa : public IDevolucaoVendaCompra {
public:
    // Notes the type and the option received, so a test can tell what was forwarded, and always
    // returns the one invoice "PROPRIA". It sets neither supplier nor issue date.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(TSelecaoDoctoOrigemFiltro& Filtro, int Opcao) override
    {
        tipos << Filtro.GetTipoDoctoOrigem();
        opcoes << Opcao;
        auto lista = std::make_unique<TColDocumentoOrigem>();
        auto d = std::make_unique<TDocumentoOrigem>();
        d->SetTipopedido(QStringLiteral("51"));
        d->SetNumnf(QStringLiteral("PROPRIA"));
        d->SetData(QDateTime(QDate(2024, 1, 2), QTime()));
        d->GetItens()->Add(std::make_unique<TDocumentoOrigemItem>());
        lista->Add(std::move(d));
        return lista;
    }
    // Answers with whatever Valor1 holds, so the test decides the outcome and can see that the
    // argument arrives; the quantity is kept for checking.
    bool ValidaDocumentoItem(TDocumentoOrigem&, TSelecaoDoctoOrigemFiltro&, const Aviso&, double Quantidade,
                             const QString&, const QString&, const QString&, const QVariant& Valor1,
                             const QVariant&) override
    {
        validacoes << Quantidade;
        return Valor1.toBool();
    }
    // A price of 77 matches no invoice here, so finding it in a row shows that the row was
    // completed on this side.
    void CompletaItemDevolucao(TPedidoidevolucao& Linha) override { Linha.SetPreco(77); }

    QStringList tipos;
    QList<int> opcoes;
    QList<double> validacoes;
};

class DevolucaoCompra : public TesteComBanco {
protected:
    // Creates what the invoices of the tests refer to: suppliers, operations and two products. The
    // invoices themselves are added by each test.
    void SetUp() override
    {
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        notas_entrada::fornecedores(banco);
        notas_entrada::operacoes(banco);
        notas_entrada::produto(banco, QStringLiteral("000010"));
        notas_entrada::produto(banco, QStringLiteral("000020"));
        venda = std::make_shared<DevolucaoVendaFalsa>();
        // The registry gets a bare pointer while venda keeps the ownership, so the registration
        // must be undone before venda is released.
        Registro<IDevolucaoVendaCompra>::registrar(venda.get());
    }
    // Clears the registry while the fake still exists, and drops the singletons so that no cached
    // parameter or session reaches the next test.
    void TearDown() override
    {
        TDevolucaoCompraBO::destruirInstancia();
        Registro<IDevolucaoVendaCompra>::registrar(nullptr);
        notas_entrada::liberaSingletons();
    }

    // Carries both a customer and a supplier: the received invoices belong to supplier F00001, the
    // sale-return side works with a customer. The unit "UN" is the entry unit of the items.
    std::unique_ptr<TSelecaoDoctoOrigemFiltro> filtro(const QString& Tipo = QStringLiteral("NF")) const
    {
        auto f = std::make_unique<TSelecaoDoctoOrigemFiltro>();
        f->SetCodempresa(QStringLiteral("01"));
        f->SetCodcliente(QStringLiteral("00000001"));
        f->SetCodfornec(QStringLiteral("F00001"));
        f->SetTipoDoctoOrigem(Tipo);
        f->SetUnidade(QStringLiteral("UN"));
        return f;
    }
    // Option 2 is passed on unchanged to the sale-return side, where the fake records it. The
    // filter is taken by reference because the search may change it.
    std::unique_ptr<TColDocumentoOrigem> documentos(TSelecaoDoctoOrigemFiltro& Filtro)
    {
        return TDevolucaoCompraBO::getInstancia()->RetornaDocumentosOrigem(Filtro, 2);
    }
    static QStringList numeros(const TColDocumentoOrigem& Lista)
    {
        QStringList n;
        for (int i = 0; i < Lista.Count(); ++i)
            n << Lista.GetItem(i)->GetNumnf();
        return n;
    }

    ConexaoDosParametros conexaoParametros;
    std::shared_ptr<DevolucaoVendaFalsa> venda;
    QStringList avisos;
    // Collects the warnings in avisos instead of showing them. The list keeps growing, so tests
    // clear it before they count again.
    TDevolucaoCompraBO::Aviso aviso = [this](const QString& Texto) { avisos << Texto; };
};

TEST_F(DevolucaoCompra, DocumentosPorTipo)
{
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);

    auto nf = documentos(*filtro(QStringLiteral("NF")));
    EXPECT_EQ(numeros(*nf), QStringList{"00000001"});
    // "NF" is answered from the received invoices alone; the sale-return side is not called.
    EXPECT_TRUE(venda->tipos.isEmpty());

    auto np = documentos(*filtro(QStringLiteral("NP")));
    EXPECT_EQ(numeros(*np), QStringList{"PROPRIA"});
    EXPECT_EQ(venda->opcoes, QList<int>{2});

    // Kept in a variable because the filter is inspected after the call. "NE" joins both sources,
    // received invoices first and the company's own after them.
    auto ne = filtro(QStringLiteral("NE"));
    auto ambos = TDevolucaoCompraBO::getInstancia()->RetornaDocumentosOrigem(*ne, 1);
    EXPECT_EQ(numeros(*ambos), (QStringList{"00000001", "PROPRIA"}));
    // The sale-return side is asked with "NP", not with the "NE" of the caller.
    EXPECT_EQ(venda->tipos.last(), QStringLiteral("NP"));
    // The search leaves the caller's filter with an empty type, so a filter must be given its type
    // again before it is reused.
    EXPECT_TRUE(ne->GetTipoDoctoOrigem().isEmpty());
    const TDocumentoOrigem* propria = ambos->GetItem(1);
    // The fake sets only Data and no supplier; the issue date and F00001 are filled in while the
    // two lists are joined.
    EXPECT_EQ(propria->GetDataEmissao().date(), QDate(2024, 1, 2));
    EXPECT_EQ(propria->GetCodfornec(), QStringLiteral("F00001"));
}

TEST_F(DevolucaoCompra, SemLadoDeVendaRegistradoNadaFingeSucesso)
{
    // With no sale side registered, "NP" has to raise an exception; an empty list would look like
    // a search that found nothing.
    Registro<IDevolucaoVendaCompra>::registrar(nullptr);
    try {
        documentos(*filtro(QStringLiteral("NP")));
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rotina não implementada!"));
    }
}

TEST_F(DevolucaoCompra, NotaDevolvidaPorInteiroSomeDaLista)
{
    // The search still offers it (10 units against the largest returned sum
    // of one product, 5); item by item nothing is left.
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000020"), 2, 5, 10);
    // Both items are returned in full, 5 of 5 each, under their own item numbers. The invoice
    // therefore ends up without items and is dropped from the list.
    notas_entrada::devolvido(banco, QStringLiteral("00000001"), QStringLiteral("1"), QStringLiteral("000010"), 5, 1);
    notas_entrada::devolvido(banco, QStringLiteral("00000001"), QStringLiteral("1"), QStringLiteral("000020"), 5, 2,
                             QStringLiteral(" "), 2);
    EXPECT_EQ(documentos(*filtro())->Count(), 0);

    // Removing one return makes 5 units of 000020 available again. The invoice comes back with
    // that item alone, since 000010 is still used up.
    banco.executar("DELETE FROM PEDIDOIDEVOLUCAO WHERE CODPROD = '000020'");
    auto docs = documentos(*filtro());
    ASSERT_EQ(docs->Count(), 1);
    ASSERT_EQ(docs->GetItem(0)->GetItens()->Count(), 1);
    EXPECT_EQ(docs->GetItem(0)->GetItens()->GetItem(0)->GetCodprod(), QStringLiteral("000020"));
}

TEST_F(DevolucaoCompra, PrecoUnitarioPelaUnidadeDaDevolucao)
{
    struct Caso {
        const char* operacao;
        const char* unidade;
        double preco;
        const char* unidadeItem;
        double quantidade;
    } casos[] = {
        {"M", "CX", 10.00, "CX", 24},   // in the exit unit: 120.00 / 12
        {"D", "CX", 1440.00, "CX", 24},  // any other operation: 120.00 × 12
        {"M", "UN", 120.00, "UN", 2},    // in the entry unit
        {"D", "UN", 120.00, "UN", 2},
    };
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    // Two units at 120.00 in the entry unit, with 24 stored as the quantity in the exit unit.
    // Asking for "CX" gives that 24 under either operation; the operation changes only the price.
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 2, 120, QStringLiteral("F00001"),
                        QStringLiteral("0000"), 24);
    for (const Caso& c : casos) {
        // The factor stays at 12 and only the operation varies, so the same row serves all the
        // cases.
        banco.executar(QStringLiteral("UPDATE NFENTRI SET FATORCONVERSAO = 12, FATCONV_OPERACAO = '%1'")
                           .arg(QLatin1String(c.operacao)));
        // A new filter for each case, because a search may alter the one it is given.
        auto f = filtro();
        f->SetUnidade(c.unidade);
        auto docs = documentos(*f);
        ASSERT_EQ(docs->Count(), 1);
        const auto* item = docs->GetItem(0)->GetItens()->GetItem(0);
        EXPECT_DOUBLE_EQ(item->GetPrecounit(), c.preco) << c.operacao << c.unidade;
        EXPECT_EQ(item->GetUnidade(), QLatin1String(c.unidadeItem));
        EXPECT_DOUBLE_EQ(item->GetQuantidade(), c.quantidade);
    }
}

TEST_F(DevolucaoCompra, DiferimentoSoComCst51)
{
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000020"), 2, 5, 10);
    // Both items store the same deferral, 40% and 8.00, and differ only in the tax code: 051 for
    // item 1, 041 for item 2.
    banco.executar("UPDATE NFENTRI SET PERCDIFERIM = 40, VALORICMSDIFERIM = 8, ALIQICM = 18, CFOP = '1102', "
                   "CODTRIBUT = IIF(ID_ITEM = 1, '051', '041')");
    auto docs = documentos(*filtro());
    ASSERT_EQ(docs->GetItem(0)->GetItens()->Count(), 2);
    // These pointers lead into docs, which owns the items and must stay alive while they are used.
    const TICMS* cst51 = docs->GetItem(0)->GetItens()->GetItem(0)->GetImpostos()->GetICMS();
    const TICMS* cst41 = docs->GetItem(0)->GetItens()->GetItem(1)->GetImpostos()->GetICMS();
    EXPECT_EQ(cst51->GetCST(), QStringLiteral("051"));
    EXPECT_DOUBLE_EQ(cst51->GetPercDiferimento(), 40);
    EXPECT_DOUBLE_EQ(cst51->GetVlrICMSDiferido(), 8);
    EXPECT_DOUBLE_EQ(cst51->GetAliquota(), 18);
    EXPECT_EQ(docs->GetItem(0)->GetItens()->GetItem(0)->GetImpostos()->GetCFOP(), QStringLiteral("1102"));
    // The row does hold 40 and 8, so the zeros show that the values are held back because of the
    // code 041.
    EXPECT_DOUBLE_EQ(cst41->GetPercDiferimento(), 0);
    EXPECT_DOUBLE_EQ(cst41->GetVlrICMSDiferido(), 0);
}

TEST_F(DevolucaoCompra, SerieControladaSegueOParametro)
{
    // The last two arguments add a column and its value to the product's insert, here marking it
    // as controlled by serial number.
    notas_entrada::produto(banco, QStringLiteral("000040"), QStringLiteral(", CONTROLESERIE"), QStringLiteral(", 'S'"));
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000040"), 1, 2, 99);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 2, 5, 10);
    // Two serial numbers for an item of quantity 2, all tied to the same invoice, supplier and
    // item number.
    for (const char* serie : {"S-1", "S-2"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, ID_ITEM) VALUES ('%1', '000040', '01', '01', '00000001', "
                                      "'F00001', 1)")
                           .arg(QLatin1String(serie)));
    auto f = filtro();
    f->SetPesquisaSerieLote(true);

    // Serial control off: the serial product is a plain line of 2 (items
    // come by product code).
    auto planos = documentos(*f);
    ASSERT_EQ(planos->GetItem(0)->GetItens()->Count(), 2);
    EXPECT_DOUBLE_EQ(planos->GetItem(0)->GetItens()->GetItem(1)->GetQuantidade(), 2);
    EXPECT_TRUE(planos->GetItem(0)->GetItens()->GetItem(1)->GetCodEstoque().isEmpty());

    // The parameter is cached, so changing the table has no effect until the singleton is dropped
    // on the next line.
    banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S'");
    TParametrosBO::destruirInstancia();
    auto series = documentos(*f);
    // One line for 000010 plus two for the serial numbers makes 3, and each serial line has
    // quantity 1 instead of the item's 2.
    ASSERT_EQ(series->GetItem(0)->GetItens()->Count(), 3);  // the plain product, then one line per serial number
    EXPECT_EQ(series->GetItem(0)->GetItens()->GetItem(1)->GetTipoEstoque(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(series->GetItem(0)->GetItens()->GetItem(1)->GetQuantidade(), 1);
    EXPECT_EQ(series->GetItem(0)->GetItens()->GetItem(2)->GetCodEstoque(), QStringLiteral("S-2"));

    // With serial numbers typed, plain products are not offered.
    auto serie = std::make_unique<TFiltroSerieLoteDoctoOrigem>();
    // The blanks around the number are there on purpose: the search must still match "S-2".
    serie->SetSerieLote(QStringLiteral(" S-2 "));
    f->GetSeriesLotes()->Add(std::move(serie));
    auto tipadas = documentos(*f);
    ASSERT_EQ(tipadas->GetItem(0)->GetItens()->Count(), 1);
    EXPECT_EQ(tipadas->GetItem(0)->GetItens()->GetItem(0)->GetCodEstoque(), QStringLiteral("S-2"));
}

TEST_F(DevolucaoCompra, PrecoDeDevolucaoQueUmPrecoCobre)
{
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    // The same product comes on three lines, 3 at 10.00, 6 at 12.00 and 4 at 10.00, so 10.00
    // covers 7 units, 12.00 covers 6, and all of them together 13.
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 3, 10);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 2, 6, 12);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 3, 4, 10);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000020"), 4, 9, 0);
    banco.executar("UPDATE NFENTRI SET SEQUENCIADIGITACAO = ID_ITEM");
    auto f = filtro();
    // The method compares prices across whatever items it receives, so the filter narrows the list
    // to one product and grade first.
    f->SetFiltraProduto(1);
    f->SetCodprod(QStringLiteral("000010"));
    f->SetCodgrade(QStringLiteral("0000"));
    auto docs = documentos(*f);
    ASSERT_EQ(docs->Count(), 1);
    ASSERT_EQ(docs->GetItem(0)->GetItens()->Count(), 3);
    // For 5 units the price 12.00 would do as well, with its 6, yet 10.00 is the one returned.
    struct Caso {
        double quantidade;
        bool achou;
        double preco;
    } casos[] = {
        {5, true, 10.00},  // 3 + 4 = 7 at 10.00 covers 5
        {7, true, 10.00},
        {8, false, 0},     // no single price covers 8, although the total 13 does
        {13, false, 0},
        {14, false, 0},    // beyond the total at once
    };
    for (const Caso& c : casos) {
        // Starts at -1 so that the 0 expected on failure must have been written by the method and
        // not left over from before.
        double preco = -1;
        EXPECT_EQ(TDevolucaoCompraBO::RetornaPrecoDevolucao(*docs, preco, c.quantidade), c.achou) << c.quantidade;
        EXPECT_DOUBLE_EQ(preco, c.preco) << c.quantidade;
    }
    // Items priced 0 are never chosen.
    auto zero = filtro();
    zero->SetFiltraProduto(1);
    zero->SetCodprod(QStringLiteral("000020"));
    zero->SetCodgrade(QStringLiteral("0000"));
    double preco = -1;
    // Nine units are on the invoice and only 1 is asked for, so it is the price of 0 that makes
    // the method fail.
    EXPECT_FALSE(TDevolucaoCompraBO::RetornaPrecoDevolucao(*documentos(*zero), preco, 1));
    EXPECT_DOUBLE_EQ(preco, 0);
}

TEST_F(DevolucaoCompra, NotaInformadaValidadaPorItem)
{
    // The quantities in the warnings follow this mask, hence the three decimals in "3,501".
    banco.executar("UPDATE PARATLM SET MASCQUANT = '#,##0.000'");
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);
    // The 1.5 returned units are recorded against document 5501, not against the internal number
    // 00000001.
    notas_entrada::devolvido(banco, QStringLiteral("5501"), QStringLiteral("1"), QStringLiteral("000010"), 1.5);
    auto* bo = TDevolucaoCompraBO::getInstancia();
    auto f = filtro();
    TDocumentoOrigem d;
    d.SetTipopedido(QStringLiteral("51"));
    d.SetCodpedido(QStringLiteral("5501"));
    d.SetDocumento(QStringLiteral("5501"));
    d.SetSerie(QStringLiteral("1"));
    const QString p = QStringLiteral("000010"), g = QStringLiteral("0000");

    // The order code typed is the printed number; the invoice quantity is
    // read by it as the internal number, so none is found here: 0 left.
    EXPECT_FALSE(bo->ValidaDocumentoItem(d, p, g, QStringLiteral("00000001"), 1, true, *f, aviso));
    ASSERT_EQ(avisos.size(), 1);
    // Nothing on the invoice less 1.5 already returned gives -1.5, which the message shows as it
    // is.
    EXPECT_EQ(avisos.at(0), QStringLiteral("A quantidade do produto informada para a devolução é inferior a quantidade "
                                           "disponível no documento de origem.\rQuantidade a devolver : 1,000.\r"
                                           "Quantidade disponível : -1,500."));

    // Numbered the same internally: 5 - 1.5 = 3.5 available.
    banco.executar("UPDATE NFENTRC SET NUMERONF = '5501'");
    // Header and items are joined by this number, so both tables must change together.
    banco.executar("UPDATE NFENTRI SET NUMERONF = '5501'");
    avisos.clear();
    // Exactly what is available passes; one thousandth more fails on the next line. The single
    // warning counted afterwards belongs to that second call.
    EXPECT_TRUE(bo->ValidaDocumentoItem(d, p, g, QStringLiteral("00000001"), 3.5, true, *f, aviso));
    EXPECT_FALSE(bo->ValidaDocumentoItem(d, p, g, QStringLiteral("00000001"), 3.501, true, *f, aviso));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.at(0).endsWith(QStringLiteral("Quantidade a devolver : 3,501.\rQuantidade disponível : 3,500.")));

    // Another supplier's customer: not found.
    avisos.clear();
    // The same invoice and product with another customer: the invoice check fails first, and its
    // message is the only one given.
    EXPECT_FALSE(bo->ValidaDocumentoItem(d, p, g, QStringLiteral("00000002"), 1, true, *f, aviso));
    EXPECT_EQ(avisos, QStringList{"A nota informada não foi encontrada, ou se encontra vinculada a outro fornecedor, "
                                  "por favor informe outra nota."});
    // Without the invoice check the quantity check runs instead (for that
    // customer nothing is on the invoice).
    avisos.clear();
    // The flag switches the invoice check off, not the quantity check, so the call still fails but
    // with the other message.
    EXPECT_FALSE(bo->ValidaDocumentoItem(d, p, g, QStringLiteral("00000002"), 1, false, *f, aviso));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.at(0).startsWith(QStringLiteral("A quantidade do produto informada")));

    // "NP": the sale-return side decides.
    f->SetTipoDoctoOrigem(QStringLiteral("NP"));
    // Customer 00000002 was refused above and is accepted here, because the final true reaches the
    // fake as Valor1 and becomes its answer. The quantity 9 arrives unchanged.
    EXPECT_TRUE(bo->ValidaDocumentoItem(d, p, g, QStringLiteral("00000002"), 9, true, *f, aviso, true));
    EXPECT_EQ(venda->validacoes, QList<double>{9});

    // Checks only that the invoice belongs to the customer; no product or quantity takes part, and
    // the warning has its own shorter text.
    EXPECT_TRUE(bo->ValidaNotaInformada(d, QStringLiteral("00000001"), aviso));
    avisos.clear();
    EXPECT_FALSE(bo->ValidaNotaInformada(d, QStringLiteral("00000002"), aviso));
    EXPECT_EQ(avisos, QStringList{"A nota informada não foi encontrada, por favor informe outra nota."});
}

TEST_F(DevolucaoCompra, QuantidadeDisponivelDoItemDeOrigem)
{
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 2, 4, 10);
    // The return of 2 names item 1, although both lines hold the same product.
    notas_entrada::devolvido(banco, QStringLiteral("00000001"), QStringLiteral("1"), QStringLiteral("000010"), 2, 1);
    auto* bo = TDevolucaoCompraBO::getInstancia();
    const QString e = QStringLiteral("01"), n = QStringLiteral("00000001"), g = QStringLiteral("0000"),
                  p = QStringLiteral("000010"), s = QStringLiteral("1");
    // Item 1 has 5 - 2 = 3 left, and item 2 keeps its full 4: returns are counted by item number,
    // not by product.
    EXPECT_DOUBLE_EQ(bo->RetornaQuantidadeDisponivel(e, n, 1, g, p, s), 3);
    EXPECT_DOUBLE_EQ(bo->RetornaQuantidadeDisponivel(e, n, 2, g, p, s), 4);
    // The limit itself is accepted; 3.001 is already too much.
    EXPECT_TRUE(bo->ValidaQuantidadeNota(e, n, 1, g, p, s, 3));
    EXPECT_FALSE(bo->ValidaQuantidadeNota(e, n, 1, g, p, s, 3.001));
}

TEST_F(DevolucaoCompra, DocumentoDeOrigemDasDevolucoes)
{
    // A document number wins and keeps its own series. Without one the coupon number is used, with
    // the PDV as series for a fiscal coupon but the plain series for SAT. With neither, the order
    // code and the order type take their places, "PED1" and "51".
    struct Caso {
        const char* tipo;
        tiposPedido::TTipoDocumentoPedido kind;
        const char* documento;
        const char* cupom;
        const char* numero;
        const char* serie;
    } casos[] = {
        {"51", tiposPedido::tdNenhum, "5501", "", "5501", "1"},
        {"VP", tiposPedido::tdNenhum, "77", "", "77", "1"},
        {"56", tiposPedido::tdNFCe, "88", "", "88", "1"},
        {"56", tiposPedido::tdCupomFiscal, "", "123", "123", "003"},
        {"56", tiposPedido::tdSAT, "", "456", "456", "1"},
        {"51", tiposPedido::tdNenhum, "", "", "PED1", "51"},
    };
    for (const Caso& c : casos) {
        TDocumentoOrigem d;
        d.SetTipopedido(c.tipo);
        d.SetTipoDocumentoPedido(c.kind);
        d.SetDocumento(c.documento);
        d.SetCupom(c.cupom);
        // Series, PDV and order code are the same for all the cases, so the expected pair shows
        // which of these fields was picked.
        d.SetSerie(QStringLiteral("1"));
        d.SetPdv(QStringLiteral("003"));
        d.SetCodpedido(QStringLiteral("PED1"));
        QString numero, serie;
        TDevolucaoCompraBO::DefineDocumentoOrigem(numero, serie, d);
        EXPECT_EQ(numero, QLatin1String(c.numero)) << c.tipo << c.kind;
        EXPECT_EQ(serie, QLatin1String(c.serie)) << c.tipo << c.kind;
    }
}

TEST_F(DevolucaoCompra, LinhasDeDevolucaoGravadasECompletadas)
{
    // The product gets GRADE 2. Its invoice item is stored under grade "0000", while the order
    // line and the returns use "0102".
    notas_entrada::produto(banco, QStringLiteral("000050"), QStringLiteral(", GRADE"), QStringLiteral(", 2"));
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000050"), 3, 2, 120, QStringLiteral("F00001"),
                        QStringLiteral("0000"), 24);
    banco.executar("UPDATE NFENTRI SET FATORCONVERSAO = 12, FATCONV_OPERACAO = 'M'");
    // The order line has to exist with the same key as the returns, as its exit unit "CX" is what
    // selects the price per exit unit.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
                   "NUMSERIE, CONTRATO, UNIDADESAIDA) VALUES ('01', '51', '00000900', '000050', '0102', 1, 1, '', '', "
                   "'CX')");
    auto* bo = TDevolucaoCompraBO::getInstancia();

    // Rows made here share the whole key of the order line; only the origin type, the origin item
    // and the quantity vary.
    auto linha = [](const QString& Tipo, int IdOrigem, double Quantidade) {
        auto l = std::make_shared<TPedidoidevolucao>();
        l->SetCodempresa(QStringLiteral("01"));
        l->SetTipopedido(QStringLiteral("51"));
        l->SetCodpedido(QStringLiteral("00000900"));
        l->SetCodprod(QStringLiteral("000050"));
        l->SetCodgrade(QStringLiteral("0102"));
        l->SetSequencia(1);
        l->SetId_item(1);
        l->SetCodEstoque(QStringLiteral(" "));
        l->SetTipoEstoque(QStringLiteral("G"));
        l->SetDoctoOrigem(QStringLiteral("00000001"));
        l->SetCompDoctoOrigem(QStringLiteral("1"));
        l->SetTipoDoctoOrigem(Tipo);
        l->SetId_itemOrigem(IdOrigem);
        l->SetQuantidade(Quantidade);
        l->SetForneceDoctoOrigem(QStringLiteral("F00001"));
        return l;
    };
    // A null list means there is nothing to save and counts as success.
    EXPECT_TRUE(bo->IncluiPedidoDevolucao(nullptr));
    TColPedidoidevolucao primeiras;
    primeiras.Adiciona(linha(QStringLiteral("NF"), 3, 5));
    ASSERT_TRUE(bo->IncluiPedidoDevolucao(&primeiras));
    TColPedidoidevolucao novas;
    novas.Adiciona(linha(QStringLiteral("NF"), 3, 7));
    novas.Adiciona(linha(QStringLiteral("NP"), 9, 1));
    // Saving again for the same order line replaces what was there: the sum is 7 + 1 = 8, and
    // would be 13 if the first 5 had stayed.
    ASSERT_TRUE(bo->IncluiPedidoDevolucao(&novas));
    EXPECT_EQ(banco.valor("SELECT SUM(QUANTIDADE) FROM PEDIDOIDEVOLUCAO").toDouble(), 8);

    // Grid kind 2: the origin line is found in grade "0000"; the exit unit
    // gives 120.00 / 12.
    auto lidas = bo->RetornaDevolucoes(QStringLiteral("01"), QStringLiteral("51"), 1, 1, QStringLiteral("0102"),
                                       QStringLiteral("000050"), QStringLiteral("00000900"));
    ASSERT_TRUE(lidas);
    ASSERT_EQ(lidas->Count(), 2);
    for (int i = 0; i < lidas->Count(); ++i) {
        const TPedidoidevolucao& l = *lidas->GetItem(i);
        // The rows are told apart by origin item, so the test does not depend on the order in
        // which they are read.
        if (l.GetId_itemOrigem() == 3) {
            // The row was saved with "NF" and comes back as "NE". The origin's order code was not
            // set on it either; it is filled in while the row is completed.
            EXPECT_EQ(l.GetTipoDoctoOrigem(), QStringLiteral("NE"));
            EXPECT_EQ(l.GetCodpedidoOrigem(), QStringLiteral("00000001"));
            EXPECT_DOUBLE_EQ(l.GetPreco(), 10);
        } else {
            EXPECT_DOUBLE_EQ(l.GetPreco(), 77);  // completed by the sale-return side
        }
    }

    ASSERT_TRUE(bo->ExcluiPedidoDevolucao(QStringLiteral("01"), QStringLiteral("51"), 1, 1, QStringLiteral("0102"),
                                          QStringLiteral("000050"), QStringLiteral("00000900")));
    // With no rows left the answer is a null pointer and not an empty list, so callers must test
    // it before use.
    EXPECT_FALSE(bo->RetornaDevolucoes(QStringLiteral("01"), QStringLiteral("51"), 1, 1, QStringLiteral("0102"),
                                       QStringLiteral("000050"), QStringLiteral("00000900")));

    // A failed write carries the operation's text.
    TColPedidoidevolucao invalida;
    auto semChave = linha(QStringLiteral("NF"), 3, 1);
    // The order code has 19 characters against the 8 of the valid ones, which makes the database
    // refuse the row.
    semChave->SetCodpedido(QStringLiteral("CODIGO LONGO DEMAIS"));
    invalida.Adiciona(semChave);
    try {
        bo->IncluiPedidoDevolucao(&invalida);
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        // Only the prefix is fixed; what follows is the database's own reason.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Falha ao incluir pedido devolução. Motivo: \r")))
            << e.Message().toStdString();
    }
}

TEST_F(DevolucaoCompra, CsosnComSubstituicaoTributaria)
{
    // A region's text may hold several states side by side: 'RJMG' puts both RJ and MG in region
    // 1.
    banco.executar("UPDATE PARAFAT SET REGIAO00 = 'SP', REGIAO01 = 'RJMG', REGIAO02 = 'PR', REGIAO03 = 'AM'");
    // The flags alternate: 'S' for region 00, 'N' for region 1, 'S' for 2, 'N' for 3 and 'S' for
    // the fourth. Neighbouring flags differ, so reading the wrong one changes the result.
    banco.executar("UPDATE PRODUTO SET SUBSTRIBSAIDA = 'S', SUBSTRIBSAIDAR1 = 'N', SUBSTRIBSAIDAR2 = 'S', "
                   "SUBSTRIBSAIDAR3 = 'N', SUBSTRIBSAIDAR4 = 'S' WHERE CODPROD = '000010'");
    banco.executar("UPDATE CLIENTE SET PESSOA_FJ = 'J', ESTADO = 'SP' WHERE CODCLIENTE = '00000001'");
    banco.executar("UPDATE CLIENTE SET PESSOA_FJ = 'F', ESTADO = 'RJ' WHERE CODCLIENTE = '00000002'");
    auto* bo = TDevolucaoCompraBO::getInstancia();
    const QString p = QStringLiteral("000010");

    // A company in SP falls in region 00, whose flag is 'S', so a code without ST is refused. The
    // blanks around it are trimmed, as the message shows.
    EXPECT_FALSE(bo->ValidaCsosnST(QStringLiteral(" 0400 "), p, aviso, true, QStringLiteral("00000001")));
    EXPECT_EQ(avisos, QStringList{"O CSOSN 0400 não permite destaque de ST."});
    EXPECT_TRUE(bo->ValidaCsosnST(QStringLiteral("400"), p, aviso, true, QStringLiteral("00000001")));
    // The same code and customer pass once the flag argument is false, so the refusal depends on
    // it as well.
    EXPECT_TRUE(bo->ValidaCsosnST(QStringLiteral("0400"), p, aviso, false, QStringLiteral("00000001")));
    // A natural person outside region 00 takes the fourth flag.
    EXPECT_FALSE(bo->ValidaCsosnST(QStringLiteral("0500"), p, aviso, true, QStringLiteral("00000002")));
    // A company delivered in region 1 takes that region's flag.
    banco.executar("UPDATE CLIENTE SET ESTADOENT = 'MG' WHERE CODCLIENTE = '00000001'");
    // The delivery state MG takes precedence over SP, which moves the customer from the 'S' of
    // region 00 to the 'N' of region 1.
    EXPECT_TRUE(bo->ValidaCsosnST(QStringLiteral("0500"), p, aviso, true, QStringLiteral("00000001")));

    // The first state decides when it is filled: PR gives 2 although SP would give 0. When it is
    // empty the second is used, so AM gives 3. A state found in no region, such as BA, gives 0,
    // the same answer as region 00.
    EXPECT_EQ(bo->RetornaRegiao(QStringLiteral("PR"), QStringLiteral("SP")), 2);
    EXPECT_EQ(bo->RetornaRegiao({}, QStringLiteral("AM")), 3);
    EXPECT_EQ(bo->RetornaRegiao({}, QStringLiteral("BA")), 0);
    EXPECT_TRUE(bo->ExisteCsosn(QStringLiteral("400")));
    EXPECT_FALSE(bo->ExisteCsosn(QStringLiteral("999")));
}

}  // namespace

}  // namespace teste_model_fiscal_devolucoes_devolucao_compra_bo_test
