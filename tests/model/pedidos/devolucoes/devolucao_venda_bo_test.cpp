// Sale returns: a typed origin document is checked for the customer, for
// being a return itself and for what it still holds, over every kind of
// origin document.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/negocio/tipo_documento_pedido.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"
#include "model/pedidos/venda/venda.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_devolucoes_devolucao_venda_bo_test {

namespace {

// The keys that both the inserted rows and the calls use. The product code 000123 is also the
// number of the fiscal-printer coupon, so a 000123 in an expectation is the product or the coupon
// depending on the field it stands in.
const QString kCliente = QStringLiteral("00000001");
const QString kProduto = QStringLiteral("000123");
const QString kGrade = QStringLiteral("0000");

// Branch 01 (integration series "5") and its customer 00000001, who bought
// 5 units of product 000123 on each kind of document; customer 00000002
// bought on an NFC-e and a SAT coupon of their own.
class DevolucaoVenda : public TesteComBanco {
protected:
    // Builds the same rows for each test. FILIAIS is changed before DefineFilial so that the
    // session takes up a branch that already has its CGC and integration series. Tests that need
    // other prices, links or flags update these rows afterwards.
    void SetUp() override
    {
        banco.executar("UPDATE FILIAIS SET CGC = '11222333000181', SERIESINTEGRA = '5' WHERE CODEMPRESA = '01'");
        // The mask fixes the three decimals of the quantities in the refusal text, such as 3,000.
        // DEVOLSEMPRECREDITO starts as N because the test of a sale to the branch itself relies on
        // it before switching it to S.
        banco.executar("UPDATE PARATLM SET MASCQUANT = '#,##0.000', DEVOLSEMPRECREDITO = 'N'");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'MARIA', '12345678909')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000002', 'JOSÉ', '98765432100')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFÉ', 'R')");
        // The operation decides whether a document counts as a return: 001 has DEVVENDA N and 002
        // has S. Invoice 00000079 and order 00000012 use 002, and that is what gets them refused.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, TPOPERACAO) VALUES ('001', 'N', 'V')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, TPOPERACAO) VALUES ('002', 'S', 'D')");

        // Invoices: series 01, the integration series (kept as "U"), a
        // sale return, and NFC-e with and without their access key.
        nota("00000077", "01", "00000001", "001", "51", "00000010");
        nota("00000078", "U", "00000001", "001", "51", "00000013");
        nota("00000079", "01", "00000001", "002", "51", "00000014");
        nota("00000090", "02", "00000002", "001", "56", "01000090");
        nota("00000091", "02", "00000001", "001", "56", "01000091");
        banco.executar("INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO) "
                       "VALUES ('01', '00000090', '02', '35201211222333000181650020000000901000000903')");
        // The key is two blanks rather than a missing row, so a key made of spaces has to count as
        // no key.
        banco.executar("INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO) "
                       "VALUES ('01', '00000091', '02', '  ')");

        // A SAT coupon of customer 00000002: internal number 01000200,
        // SAT number 000200, device 900001.
        banco.executar("INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO, NUMCUPOMSAT, CODPEDIDO, "
                       "TIPOPEDIDO, CODCLIENTE, CANCELADO) VALUES ('01', '900001', '01000200', '000200', "
                       "'01000200', '56', '00000002', 'N')");
        banco.executar("INSERT INTO CFESATI (CODEMPRESA, NUMCUPOMINTERNO, CODPROD, CODGRADE, ITEM, QUANTIDADE) "
                       "VALUES ('01', '01000200', '000123', '0000', '001', 5)");

        // A fiscal-printer coupon, PDV 0001, coupon 000123.
        banco.executar("INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, CANCELADO, FLAG, MAQUINA) "
                       "VALUES ('000123', '0001', '01', '00000001', 'N', 'S', 'ECF-7')");
        // The coupon line carries no order code. Tests that need one expect 01000123 for this
        // coupon.
        banco.executar("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, "
                       "CANCELADO) VALUES ('01', '0001', '000123', '001', '000123', '0000', 1, 5, 'N')");

        // Orders: one billed without an invoice, a sale return, a PDV order
        // imported into an invoice order, and a PDV order nobody imported.
        pedido("51", "00000011", "001");
        pedido("51", "00000012", "002");
        pedido("55", "00000020", "001");
        pedido("55", "00000022", "001");
        // Written out because pedido() does not fill the import columns. This order 51/00000021
        // points back at 55/00000020, which is why 00000020 is refused as imported while 00000022,
        // with the same kind of row but no importer, is accepted.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                       "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) "
                       "VALUES ('01', '51', '00000021', '00000001', '001', 'S', '01', '55', '00000020')");
    }
    // These objects are reached through static getters and would outlive the test. Dropping them
    // makes the next test start from its own rows and its own branch.
    void TearDown() override
    {
        TDevolucaoVendaBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // Writes an invoice header and a single line of 5 units of product 000123 as item 1. The order
    // goes into the header alone. The line's own TIPOPEDIDO and CODPEDIDO stay unset, so tests
    // that go from an order to its invoice line update NFSAIDI first.
    void nota(const char* numnf, const char* serie, const char* cliente, const char* oper, const char* tipo,
              const char* pedido)
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, "
                                      "CANCELADO, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '%1', '%2', '%3', '%4', "
                                      "'N', '%5', '%6')")
                           .arg(QLatin1String(numnf), QLatin1String(serie), QLatin1String(cliente),
                                QLatin1String(oper), QLatin1String(tipo), QLatin1String(pedido)));
        // The line repeats number and series of the header because these, with the branch, tie the
        // two tables together.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "QUANTIDADE) VALUES ('01', '%1', '%2', '000123', '0000', 1, 5)")
                           .arg(QLatin1String(numnf), QLatin1String(serie)));
    }
    // Writes a billed order with one line of 5 units and no price. The customer is fixed to
    // 00000001, so a test that wants an order of somebody else changes PEDIDOC afterwards.
    void pedido(const char* tipo, const char* codigo, const char* oper)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "FATURADO) VALUES ('01', '%1', '%2', '00000001', '%3', 'S')")
                           .arg(QLatin1String(tipo), QLatin1String(codigo), QLatin1String(oper)));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, QUANTIDADE) VALUES ('01', "
                                      "'%1', '%2', '00000001', '000123', '0000', 1, 1, '', '', 5)")
                           .arg(QLatin1String(tipo), QLatin1String(codigo)));
    }
    // A return row of order 51/RETORNO1 giving back Quantidade of the
    // origin document.
    void devolvido(const char* docto, const char* comp, const char* tipoDocto, double quantidade, int idItem = 1,
                   const char* codpedido = "00000099", int idItemOrigem = 0)
    {
        // Chained arg calls fill the lowest placeholder still open, so their order has to follow
        // the numbering. The marker %2 occurs twice, which makes idItem both SEQUENCIA and
        // ID_ITEM. QUANTIDADEORIGEM is fixed at 5, the quantity of the fixture's lines.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE, "
                                      "QUANTIDADEORIGEM) VALUES ('01', '51', '%1', '000123', '0000', %2, %2, '', "
                                      "'G', '%3', '%4', '%5', %6, %7, 5)")
                           .arg(QLatin1String(codpedido))
                           .arg(idItem)
                           .arg(QLatin1String(docto), QLatin1String(comp), QLatin1String(tipoDocto))
                           .arg(idItemOrigem)
                           .arg(quantidade));
    }

    // As a member it is built after the database base class and before SetUp, and it is destroyed
    // after TearDown but before that base.
    ConexaoDosParametros conexaoParametros;
};

// One typed document and the answer expected for it. The text fields are plain literals, and an
// empty one means the user left that field blank. Whether documento or cupom is filled also
// decides what numeroFiscal reports.
struct CasoDocumento {
    const char* caso;
    const char* tipopedido;
    const char* codpedido;
    const char* documento;
    const char* serie;
    const char* cupom;
    const char* pdv;
    tiposPedido::TTipoDocumentoPedido fiscal;
    // Goes into the filter, not into the document. With it set, documents of customer 00000002 are
    // accepted although the call names customer 00000001.
    bool clienteEhFilial;
    // Lifts the refusal of a PDV order that another order imported. Order 55/00000020 appears once
    // with it and once without.
    bool ignoraImportado;
    const char* recusa;  // empty: accepted
};

const char* const kNotaNaoEncontrada = "A nota informada não foi encontrada, por favor informe outra nota.";
// The checks compare the complete text, including the carriage returns that separate its lines.
// This wording belongs to a branch without the checkout flag, and a separate test holds the other
// wording.
const char* const kNFCeSemChave =
    "A NFC-e informada não possui chave de acesso.\r\rAcesse o Movanta ECF, e verifique o status da NFC-e na "
    "rotina:\r\"F12 - Funções > Pesq/Status NFC-e\".";

// Other tests pick rows by position: 0 and 1 for the invoice series, 6 for the NFC-e without key,
// 9 for the fiscal-printer coupon and 11 for the billed order. Add new rows at the end, or adjust
// those indexes too.
const CasoDocumento kCasosDocumento[] = {
    {"invoice", "51", "00000077", "00000077", "1", "", "", tiposPedido::tdNenhum, false, false, ""},
    {"invoice of the integration series", "51", "00000078", "00000078", "5", "", "", tiposPedido::tdNenhum, false,
     false, ""},
    {"invoice unknown", "51", "00000070", "00000070", "1", "", "", tiposPedido::tdNenhum, false, false,
     kNotaNaoEncontrada},
    {"invoice of a sale return", "51", "00000079", "00000079", "1", "", "", tiposPedido::tdNenhum, false, false,
     "Essa nota informada já é uma devolução. Por isso, ela não pode ser devolvida."},
    {"NFC-e of another customer", "56", "01000090", "00000090", "02", "", "", tiposPedido::tdNFCe, false, false,
     "A NFC-e informada não foi encontrada, por favor informe outro código."},
    {"NFC-e of anyone when the customer is the branch", "56", "01000090", "00000090", "02", "", "",
     tiposPedido::tdNFCe, true, false, ""},
    {"NFC-e without access key", "56", "01000091", "00000091", "02", "", "", tiposPedido::tdNFCe, false, false,
     kNFCeSemChave},
    {"SAT CF-e of another customer", "56", "01000200", "000200", "900001", "000200", "", tiposPedido::tdSAT, false,
     false, "O CF-e informado não foi encontrado, por favor informe outro código."},
    {"SAT CF-e when the customer is the branch", "56", "01000200", "000200", "900001", "000200", "",
     tiposPedido::tdSAT, true, false, ""},
    {"fiscal-printer coupon", "56", "000123", "", "", "000123", "0001", tiposPedido::tdCupomFiscal, false, false,
     ""},
    {"fiscal-printer coupon unknown", "56", "000124", "", "", "000124", "0001", tiposPedido::tdCupomFiscal, false,
     false, "O cupom fiscal informado não foi encontrado, por favor informe outro código."},
    {"order billed without invoice", "51", "00000011", "", "", "", "", tiposPedido::tdNenhum, false, false, ""},
    {"order unknown", "51", "00000099", "", "", "", "", tiposPedido::tdNenhum, false, false,
     "O documento informado não foi encontrado ou não está faturado, por favor informe outro código."},
    {"order of a sale return", "51", "00000012", "", "", "", "", tiposPedido::tdNenhum, false, false,
     "Esse pedido informado já é um pedido de devolução. Por isso, ele não pode ser devolvido."},
    {"PDV order imported into an invoice order", "55", "00000020", "", "", "", "", tiposPedido::tdNenhum, false,
     false, "Não é permitido devolução de pedido 55-PDV que tenha sido importado para outro pedido."},
    {"PDV order imported, import ignored", "55", "00000020", "", "", "", "", tiposPedido::tdNenhum, false, true, ""},
    {"PDV order", "55", "00000022", "", "", "", "", tiposPedido::tdNenhum, false, false, ""},
};

// The number typed is the fiscal document's own for every kind but orders.
bool numeroFiscal(const CasoDocumento& c)
{
    // Looks at the first character, so an empty literal counts as not typed. The fiscal-printer
    // coupon has no documento but has cupom 000123 and gives true. The order 00000011 has neither
    // and gives false.
    return c.documento[0] != 0 || c.cupom[0] != 0;
}

// Builds a new entry per call because the check may write into it, as it does with the series it
// finds. Reusing one entry would let the first check change the input of the second.
std::unique_ptr<TDocumentoOrigem> entrada(const CasoDocumento& c)
{
    auto doc = std::make_unique<TDocumentoOrigem>();
    doc->SetTipopedido(QLatin1String(c.tipopedido));
    doc->SetCodpedido(QLatin1String(c.codpedido));
    doc->SetDocumento(QLatin1String(c.documento));
    doc->SetSerie(QLatin1String(c.serie));
    doc->SetCupom(QLatin1String(c.cupom));
    doc->SetPdv(QLatin1String(c.pdv));
    doc->SetTipoDocumentoPedido(c.fiscal);
    return doc;
}

}  // namespace

// Runs each table row through both the document check and the item check and expects the same
// verdict and the same text from the two.
TEST_F(DevolucaoVenda, EveryKindOfOriginIsCheckedWithItsRefusal)
{
    TDevolucaoVendaBO* bo = TDevolucaoVendaBO::getInstancia();
    // A second call must hand back the same object, since the loop keeps one pointer for all rows.
    EXPECT_EQ(bo, TDevolucaoVendaBO::getInstancia());
    for (const CasoDocumento& c : kCasosDocumento) {
        for (bool porItem : {false, true}) {
            SCOPED_TRACE(std::string(c.caso) + (porItem ? " (item)" : " (document)"));
            // The filter is new for each run, so the branch flag of one row cannot carry over to
            // the next.
            TSelecaoDoctoOrigemFiltro filtro;
            filtro.SetClienteEhFilial(c.clienteEhFilial);
            auto doc = entrada(c);
            QStringList mensagens;
            // Messages are gathered in a list instead of being overwritten, so that a refusal
            // reported twice, or a message on an accepted document, makes the comparison below
            // fail.
            auto mostra = [&](const QString& t) { mensagens << t; };
            // The item check asks for 5 units, exactly what the fixture's lines hold, and nothing
            // has been returned yet. Quantity is therefore no ground for refusal here, and the
            // outcome rests on the document alone. The two empty arguments mean there is no return
            // order to leave out.
            const bool aceito =
                porItem ? bo->ValidaDocumentoOrigemItem(doc.get(), {}, {}, kProduto, kGrade, kCliente, 0,
                                                        numeroFiscal(c), c.ignoraImportado, 5, 2, mostra, &filtro)
                        : bo->ValidaDocumentoOrigem(doc.get(), kCliente, numeroFiscal(c), c.ignoraImportado, 2,
                                                    mostra, &filtro);
            // The refusals contain accented letters, so the literal has to be read as UTF-8 to
            // equal the text the business object produces.
            const QString recusa = QString::fromUtf8(c.recusa);
            EXPECT_EQ(aceito, recusa.isEmpty());
            EXPECT_EQ(mensagens, recusa.isEmpty() ? QStringList() : QStringList{recusa});
        }
    }
    // A null document is refused without a message function and without a filter, so neither is
    // required on that path.
    EXPECT_FALSE(bo->ValidaDocumentoOrigem(nullptr, kCliente, true, false, 2, {}, nullptr));
}

TEST_F(DevolucaoVenda, InvoiceSeriesFoundIsKeptInTheEntry)
{
    TSelecaoDoctoOrigemFiltro filtro;
    // The braces copy the two rows into a temporary list that lives as long as the loop. Both are
    // typed with a series that differs from the stored one: 1 for 01, and 5 for U.
    for (const CasoDocumento& c : {kCasosDocumento[0], kCasosDocumento[1]}) {
        auto doc = entrada(c);
        ASSERT_TRUE(TDevolucaoVendaBO::getInstancia()->ValidaDocumentoOrigem(doc.get(), kCliente, true, false, 2, {},
                                                                            &filtro));
        // The entry must end up with the stored spelling, because later steps key the document by
        // its series. A typed 5 becomes U for invoice 00000078, and a typed 1 becomes 01 for
        // invoice 00000077.
        EXPECT_EQ(doc->GetSerie(), QString::fromLatin1(c.serie[0] == '5' ? "U" : "01"));
    }
    // An invoice typed with the integration series but stored zero-padded.
    nota("00000080", "05", "00000001", "001", "51", "00000015");
    // A copy of the row, so the shared table stays as it is. The order code repeats the invoice
    // number although the invoice was stored with order 00000015, so here the typed number is
    // matched as an invoice number.
    CasoDocumento c = kCasosDocumento[1];
    c.codpedido = c.documento = "00000080";
    auto doc = entrada(c);
    EXPECT_TRUE(
        TDevolucaoVendaBO::getInstancia()->ValidaDocumentoOrigem(doc.get(), kCliente, true, false, 2, {}, &filtro));
    // No row of 00000080 is stored under U, so the typed 5 is matched to 05 and that spelling is
    // kept. The integration series is thus one possible reading of a typed 5 and does not rule out
    // a plain series 5.
    EXPECT_EQ(doc->GetSerie(), QStringLiteral("05"));
}

TEST_F(DevolucaoVenda, NFCeWithoutKeyPointsToTheCheckoutWhenTheBranchUsesIt)
{
    banco.executar("UPDATE FILIAIS SET UTILIZAMOVANTACHECKOUT = 1 WHERE CODEMPRESA = '01'");
    // SetUp already defined the branch before this flag was set, so it is defined again for the
    // session to work with the changed row.
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    QString recebida;
    auto doc = entrada(kCasosDocumento[6]);
    // Uses the table row of the NFC-e without key, but with the fiscal number flag off and no
    // filter. The refusal still comes, with the text that names the checkout instead of the ECF.
    EXPECT_FALSE(TDevolucaoVendaBO::getInstancia()->ValidaDocumentoOrigem(
        doc.get(), kCliente, false, false, 2, [&](const QString& t) { recebida = t; }, nullptr));
    EXPECT_EQ(recebida, QString::fromUtf8("A NFC-e informada não possui chave de acesso.\r\rAcesse o Movanta "
                                          "Checkout, e verifique o status da NFC-e na rotina:\r\"F12 - Outras "
                                          "Funções > F8 - Pesquisar NFC-e\"."));
}

TEST_F(DevolucaoVenda, QuantityStillHeldByTheTypedDocument)
{
    // The returns are stored under series 01 while the entry is typed with series 1. They count
    // only if the check uses the series it found, not the one typed.
    devolvido("00000077", "01", "NF", 2);              // 3 left on the invoice
    devolvido("00000011", "51", "PD", 4, 1);           // the order: 1 left ...
    devolvido("00000011", "51", "PD", 2, 2);           // ... and now 1 over
    devolvido("000123", "0001", "CF", 1, 0, "00000098");  // the return under edit
    // One quantity to give back against a row of kCasosDocumento, which documento selects by
    // position. The two text fields are the numbers expected inside the refusal and stay empty
    // when the quantity is accepted.
    struct Caso {
        int documento;
        double quantidade;
        // The return order being edited. Its stored rows are left out of the sum, and an empty
        // code leaves nothing out.
        const char* codpedidoDevolucao;
        bool aceito;
        const char* devolver;
        const char* disponivel;
    };
    // The amount left is 5 minus what came back. The invoice gives 5 - 2 = 3, so 3 passes and
    // 3.00005 does not, although the mask prints both as 3,000. The order gives 5 - 4 - 2 = -1 and
    // the message shows that negative figure. The coupon gives 5 - 1 = 4, or the full 5 when
    // return 00000098 is the one under edit.
    const Caso casos[] = {
        {0, 3, "", true, "", ""},
        {0, 3.00005, "", false, "3,000", "3,000"},
        {11, 1, "", false, "1,000", "-1,000"},  // over-returned: nothing more may go back
        {9, 5, "", false, "5,000", "4,000"},
        {9, 5, "00000098", true, "", ""},  // the return under edit does not count against itself
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(kCasosDocumento[c.documento].caso);
        auto doc = entrada(kCasosDocumento[c.documento]);
        QStringList mensagens;
        TSelecaoDoctoOrigemFiltro filtro;
        const bool aceito = TDevolucaoVendaBO::getInstancia()->ValidaDocumentoOrigemItem(
            doc.get(), QLatin1String(c.codpedidoDevolucao), QStringLiteral("51"), kProduto, kGrade, kCliente, 0,
            numeroFiscal(kCasosDocumento[c.documento]), false, c.quantidade, 2,
            [&](const QString& t) { mensagens << t; }, &filtro);
        EXPECT_EQ(aceito, c.aceito);
        // The expected text is put together from the two numbers of the case, so a failure shows
        // whether the wording or one of the quantities differs.
        const QStringList esperadas =
            c.aceito ? QStringList()
                     : QStringList{QString::fromUtf8("A quantidade a devolver é maior que a quantidade disponível no "
                                                     "documento de origem.\rQuantidade a devolver : ")
                                   + QLatin1String(c.devolver) + QStringLiteral(".\rQuantidade disponível : ")
                                   + QLatin1String(c.disponivel) + QLatin1Char('.')};
        EXPECT_EQ(mensagens, esperadas);
    }
}

// Covers quantities for a return row that is already stored, asked by its key rather than through
// a typed document.
TEST_F(DevolucaoVenda, QuantityAvailableForAStoredRow)
{
    // Gives the branch the device 900001, the one the SAT coupon was stored with. The SAT case
    // passes ST as complement instead of a device number, so the device has to come from the
    // branch.
    banco.executar("INSERT INTO PARAMFE (CODEMPRESA, NUMEROSERIE) VALUES ('01', '900001')");
    // Of the three rows, the calls below ask about origin item 1 while item 2 is under edit. The 1
    // of item 2 is left out as its own, the 4 belong to origin item 2, and just the first 2 count:
    // 5 - 2 = 3.
    devolvido("00000077", "1", "NF", 2, 1, "00000099", 1);
    devolvido("00000077", "1", "NF", 1, 2, "00000099", 1);  // the item under edit
    devolvido("00000077", "1", "NF", 4, 3, "00000099", 2);  // another origin item
    devolvido("01000200", "ST", "ST", 1.5, 1, "00000099", 1);
    struct Caso {
        const char* caso;
        const char* tipoOrigem;
        const char* docto;
        const char* comp;
        double disponivel;
    };
    // The second case has no invoice numbered 00000011, so its 5 units come from the order of that
    // number. The SAT case is 5 - 1.5 = 3.5, and the two last ones have no returns against them.
    const Caso casos[] = {
        {"invoice, own rows of the item left out", "51", "00000077", "1", 3},
        {"invoice quantity 0 falls back to the order", "51", "00000011", "51", 5},
        {"SAT CF-e under the branch's device", "56", "01000200", "ST", 3.5},
        {"fiscal-printer coupon", "56", "000123", "0001", 5},
        {"order", "55", "00000022", "55", 5},
    };
    TDevolucaoVendaBO* bo = TDevolucaoVendaBO::getInstancia();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Asks both methods with one and the same key, so that the limit applied by the permission
        // is compared with the quantity reported as available. The final 1 and 2 are the origin
        // item and the item under edit.
        auto disponivel = [&](double Quantidade, bool& Permite) {
            Permite = bo->PermiteQuantidadeDevolucao(QStringLiteral("01"), QStringLiteral("00000099"),
                                                     QStringLiteral("51"), QLatin1String(c.docto),
                                                     QLatin1String(c.comp), kProduto, kGrade,
                                                     QLatin1String(c.tipoOrigem), 1, 2, Quantidade);
            return bo->RetornaQuantidadeDisponivel(QStringLiteral("01"), QStringLiteral("00000099"),
                                                   QStringLiteral("51"), QLatin1String(c.docto), QLatin1String(c.comp),
                                                   kProduto, kGrade, QLatin1String(c.tipoOrigem), 1, 2);
        };
        bool permite = false;
        // The permission leaves room for rounding. With 3 available, 3.00005 is still allowed and
        // 3.001 is not. The amount reported stays at 3 whatever quantity is asked for.
        EXPECT_DOUBLE_EQ(disponivel(c.disponivel + 0.00005, permite), c.disponivel);
        EXPECT_TRUE(permite);
        disponivel(c.disponivel + 0.001, permite);
        EXPECT_FALSE(permite);
    }
}

// The key is the pair under which returns are stored and later summed, so a different pair for the
// same document would make its earlier returns go uncounted.
TEST_F(DevolucaoVenda, KeyOfEachKindOfOrigin)
{
    struct Caso {
        const char* tipo;
        tiposPedido::TTipoDocumentoPedido fiscal;
        const char* documento;
        const char* cupom;
        const char* docto;
        const char* comp;
    };
    // Types 51 and VP use the invoice and its series when a document is filled, and the order code
    // otherwise. For type 56 the fiscal kind chooses: document and series, coupon and PDV, or SAT
    // coupon and series. A SAT sale without coupon number falls back to the order with its type.
    // Type 55 keeps the order key even with both a document and a coupon filled.
    const Caso casos[] = {
        {"51", tiposPedido::tdNenhum, "00000077", "", "00000077", "02"},
        {"VP", tiposPedido::tdNenhum, "00000077", "", "00000077", "02"},
        {"51", tiposPedido::tdNenhum, "", "", "00000011", "51"},
        {"56", tiposPedido::tdNFCe, "00000090", "", "00000090", "02"},
        {"56", tiposPedido::tdCupomFiscal, "", "000123", "000123", "0001"},
        {"56", tiposPedido::tdSAT, "", "000200", "000200", "02"},
        {"56", tiposPedido::tdSAT, "", "", "00000011", "56"},
        {"55", tiposPedido::tdNenhum, "00000077", "000123", "00000011", "55"},
    };
    for (const Caso& c : casos) {
        // Order, series and PDV have the same distinct values in each case, so the resulting pair
        // shows which field the method picked.
        TDocumentoOrigem doc;
        doc.SetTipopedido(QLatin1String(c.tipo));
        doc.SetTipoDocumentoPedido(c.fiscal);
        doc.SetCodpedido(QStringLiteral("00000011"));
        doc.SetDocumento(QLatin1String(c.documento));
        doc.SetCupom(QLatin1String(c.cupom));
        doc.SetSerie(QStringLiteral("02"));
        doc.SetPdv(QStringLiteral("0001"));
        QString docto, comp;
        TDevolucaoVendaBO::RetornaChaveDocumento(doc, docto, comp);
        // Joining the two halves shows the whole key in one failure line instead of two partial
        // ones.
        EXPECT_EQ(docto + QLatin1Char('/') + comp, QLatin1String(c.docto) + QLatin1Char('/') + QLatin1String(c.comp))
            << c.tipo << " " << c.fiscal;
    }
}

TEST_F(DevolucaoVenda, SmallLookups)
{
    TDevolucaoVendaBO* bo = TDevolucaoVendaBO::getInstancia();
    const auto operacao = bo->RetornaOperacaoNotaOrigem(QStringLiteral("01"), QStringLiteral("00000079"),
                                                        QStringLiteral("01"));
    ASSERT_TRUE(operacao);
    EXPECT_EQ(operacao->GetDevvenda(), QStringLiteral("S"));
    // An invoice that does not exist gives an empty pointer, so callers have to test the result
    // before reading the operation.
    EXPECT_FALSE(bo->RetornaOperacaoNotaOrigem(QStringLiteral("01"), QStringLiteral("00000070"), QStringLiteral("1")));
    // The result joins the machine stored for the coupon with the coupon number. For a coupon that
    // is not found it is an empty string, without the slash or the number.
    EXPECT_EQ(bo->RetornaMaquinaCupom(QStringLiteral("0001"), QStringLiteral("000123"), QStringLiteral("01")),
              QStringLiteral("ECF-7/000123"));
    EXPECT_EQ(bo->RetornaMaquinaCupom(QStringLiteral("0001"), QStringLiteral("000999"), QStringLiteral("01")),
              QString());
    EXPECT_FALSE(bo->ProdutoPossuiEntregaPendente(kProduto, QStringLiteral("00000011"), QStringLiteral("51")));

    // A sale to the branch itself, unless returns always give credit.
    TVenda venda;
    venda.vCabecalho = std::make_shared<TPedidoc>();
    // The customer is recognised as the branch by its CGCCPF, which here equals the CGC that SetUp
    // gave branch 01. Any customer code is beside the point, and the header is built by hand
    // without one.
    venda.vCabecalho->GetCliente()->SetCgccpf(QStringLiteral("11222333000181"));
    EXPECT_TRUE(bo->ClienteDevolucaoEhFilial(&venda));
    venda.vCabecalho->GetCliente()->SetCgccpf(QStringLiteral("12345678909"));
    EXPECT_FALSE(bo->ClienteDevolucaoEhFilial(&venda));
    venda.vCabecalho->GetCliente()->SetCgccpf(QStringLiteral("11222333000181"));
    banco.executar("UPDATE PARATLM SET DEVOLSEMPRECREDITO = 'S'");
    // The parameters were already in use with the old value. Destroying the instance makes the
    // next call build it anew from the changed row, and the same customer then no longer counts as
    // the branch.
    TParametrosBO::destruirInstancia();
    EXPECT_FALSE(bo->ClienteDevolucaoEhFilial(&venda));
}

namespace {

// Builds an origin from loose values where entrada takes a table row. The order code comes before
// the document number, and for an origin that is an order the caller passes the order code as
// document and the order type as series.
std::unique_ptr<TDocumentoOrigem> origem(const char* tipo, tiposPedido::TTipoDocumentoPedido fiscal,
                                         const char* codpedido, const char* documento, const char* serie,
                                         const char* cupom = "", const char* pdv = "")
{
    auto doc = std::make_unique<TDocumentoOrigem>();
    doc->SetTipopedido(QLatin1String(tipo));
    doc->SetTipoDocumentoPedido(fiscal);
    doc->SetCodpedido(QLatin1String(codpedido));
    doc->SetDocumento(QLatin1String(documento));
    doc->SetSerie(QLatin1String(serie));
    doc->SetCupom(QLatin1String(cupom));
    doc->SetPdv(QLatin1String(pdv));
    return doc;
}

}  // namespace

// Loads the items of five documents of different kinds in one call and checks both what is offered
// and which documents remain.
TEST_F(DevolucaoVenda, ItemsOfEveryKindOfferWhatIsLeftToReturn)
{
    banco.executar("UPDATE NFSAIDI SET PRECOUNIT = 12.5, DESCONTOVLR = 1, VLRRATEIOODESPESAS = 0.5, "
                   "CODTRIBUT = '000', VLRBASEICMSST = 50, VLRICMSST = 10, UNIDADESAIDA = 'UN' "
                   "WHERE NUMNF = '00000077'");
    banco.executar("UPDATE VENDPDV SET VLRUNIT = 9.9, ITEM = '001' WHERE CUPOM = '000123'");
    banco.executar("UPDATE CFESATI SET PRECOUNIT = 8.8, CSTICMS = '060'");
    devolvido("00000077", "01", "NF", 2, 1, "00000099", 1);  // 3 of the invoice left
    devolvido("00000078", "U", "NF", 5, 2, "00000099", 1);   // all of this one returned

    // The collection takes over the documents through the unique pointers, so the test later reads
    // them through it and releases nothing itself.
    TColDocumentoOrigem documentos;
    documentos.Add(origem("51", tiposPedido::tdNenhum, "00000010", "00000077", "01"));
    documentos.Add(origem("51", tiposPedido::tdNenhum, "00000013", "00000078", "U"));
    documentos.Add(origem("56", tiposPedido::tdCupomFiscal, "01000123", "", "", "000123", "0001"));
    documentos.Add(origem("56", tiposPedido::tdSAT, "01000200", "", "900001", "000200"));
    documentos.Add(origem("51", tiposPedido::tdNenhum, "00000011", "00000011", "51"));
    TSelecaoDoctoOrigemFiltro filtro;
    filtro.SetCodprod(kProduto);
    filtro.SetCodgrade(kGrade);
    // Fills the documents in place. Invoice 00000078 had 5 of 5 returned and is taken out of the
    // collection, which leaves four of the five added, in the order they were added.
    EXPECT_TRUE(TDevolucaoVendaBO::getInstancia()->CarregaItensDocumentos(filtro, documentos, {}));

    struct Esperado {
        const char* documento;
        const char* serie;
        double quantidade;
        double preco;
    };
    // The identification follows the kind of origin: invoice and series, coupon and PDV, SAT
    // number and device, order and type. The order's price is 0 because its line was inserted
    // without one.
    const Esperado esperados[] = {
        {"00000077", "01", 3, 12.5},
        {"000123", "0001", 5, 9.9},
        {"000200", "900001", 5, 8.8},
        {"00000011", "51", 5, 0},
    };
    QStringList achados;
    for (const TDocumentoOrigem* d : documentos.Itens())
        achados << d->GetCodpedido();
    // Fatal on purpose, since the loop below reads four documents by index.
    ASSERT_EQ(achados, (QStringList{QStringLiteral("00000010"), QStringLiteral("01000123"), QStringLiteral("01000200"),
                                    QStringLiteral("00000011")}));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(esperados[i].documento);
        ASSERT_EQ(documentos.GetItem(i)->GetItens()->Count(), 1);
        const TDocumentoOrigemItem* item = documentos.GetItem(i)->GetItens()->GetItem(0);
        EXPECT_EQ(item->GetDocumento(), QLatin1String(esperados[i].documento));
        EXPECT_EQ(item->GetSerie(), QLatin1String(esperados[i].serie));
        EXPECT_DOUBLE_EQ(item->GetQuantidade(), esperados[i].quantidade);
        EXPECT_DOUBLE_EQ(item->GetPrecounit(), esperados[i].preco);
        EXPECT_EQ(item->GetCodprod(), kProduto);
        EXPECT_EQ(item->GetId_item(), 1);
        // The stock type stays empty because the filter did not ask for serial numbers or lots.
        // Otherwise the line would be split by them.
        EXPECT_EQ(item->GetTipoEstoque(), QString());
    }
    const TDocumentoOrigemItem* nota = documentos.GetItem(0)->GetItens()->GetItem(0);
    // The quantity sold remains 5 beside the 3 still on offer. The tax amounts checked below
    // likewise stay those of the whole line, 50 and 10, and are not brought down to 3 units.
    EXPECT_DOUBLE_EQ(nota->GetQuantidadeOrigem(), 5);
    EXPECT_DOUBLE_EQ(nota->GetDescontovlr(), 1);
    EXPECT_DOUBLE_EQ(nota->GetAcrescimovlr(), 0.5);
    EXPECT_EQ(nota->GetUnidade(), QStringLiteral("UN"));
    EXPECT_DOUBLE_EQ(nota->GetImpostos()->GetICMS()->GetBaseICMSST(), 50);
    EXPECT_DOUBLE_EQ(nota->GetImpostos()->GetICMS()->GetValorICMSST(), 10);
    // Index 2 is the SAT coupon, because the fully returned invoice that was added before it is
    // gone.
    EXPECT_EQ(documentos.GetItem(2)->GetItens()->GetItem(0)->GetImpostos()->GetICMS()->GetCST(),
              QStringLiteral("060"));
}

TEST_F(DevolucaoVenda, SerialNumbersAndLotsAreOfferedOneByOne)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CONTROLESERIE) VALUES ('000777', 'TV', 'R', 'S')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CONTROLELOTE) VALUES ('000888', 'SORO', 'R', 'S')");
    nota("00000081", "01", "00000001", "001", "51", "00000016");
    // Turns the helper's line into 2 units of the serial-controlled product. The link to order
    // 00000016 matters because serial numbers and lots are stored under that order, not under the
    // invoice number.
    banco.executar("UPDATE NFSAIDI SET CODPROD = '000777', QUANTIDADE = 2, TIPOPEDIDO = '51', CODPEDIDO = '00000016' "
                   "WHERE NUMNF = '00000081'");
    banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, TIPOPEDIDO, "
                   "CODPEDIDO) VALUES ('01', '00000081', '01', '000888', '0000', 2, 4, '51', '00000016')");
    // Both numbers belong to item 1 of order 00000016 and to customer 00000001, matching the 2
    // units sold on that line.
    for (const char* serie : {"SN1", "SN2"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, ID_ITEM) VALUES ('%1', '000777', '01', '51', "
                                      "'00000016', '00000001', 'S', 1)")
                           .arg(QLatin1String(serie)));
    // The lot covers the 4 units of item 2, so it is offered as one entry of 4 and not as four
    // entries.
    banco.executar("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, ID_ITEM) "
                   "VALUES ('01', '51', '00000016', '000888', 'L1', 4, 2)");
    // SN1 already came back.
    banco.executar("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                   "ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, "
                   "QUANTIDADE, QUANTIDADEORIGEM) VALUES ('01', '51', '00000099', '000777', '0000', 1, 1, 'SN1', 'S', "
                   "'00000081', '01', 'NF', 1, 1, 2)");

    TSelecaoDoctoOrigemFiltro filtro;
    filtro.SetCodcliente(kCliente);
    // Turns on the split of a line into its serial numbers and lots, which the rest of this test
    // depends on.
    filtro.SetPesquisaSerieLote(true);
    TDevolucaoVendaBO* bo = TDevolucaoVendaBO::getInstancia();

    // Lots of a sale return that moves stock need the customer's supplier.
    auto doc = origem("51", tiposPedido::tdNenhum, "00000016", "00000081", "01");
    // The lot product is still of type R and the customer has no supplier, so loading has to end
    // in an exception. Its text goes from the outer step to the inner cause, one per line.
    try {
        bo->CarregaItensNota(filtro, *doc, 0);
        // Records the failure without leaving the test, so the checks below still run if no
        // exception came.
        ADD_FAILURE() << "lots loaded for a customer without supplier";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8("Falha ao carregar itens de Nota Original.\rFalha ao buscar lote da nota.\rPara "
                                    "operações de devolução de venda configuradas para atualizar estoque, é "
                                    "necessário que o cliente esteja associado a um fornecedor."));
    }

    // With this product type the lot loads without a supplier, so the same invoice can be read to
    // the end.
    banco.executar("UPDATE PRODUTO SET TIPOPROD = 'V', CODTIPOPRODUTO = '04' WHERE CODPROD = '000888'");
    // A new document, so that nothing added before the exception can turn up in the result.
    doc = origem("51", tiposPedido::tdNenhum, "00000016", "00000081", "01");
    bo->CarregaItensNota(filtro, *doc, 0);
    QStringList oferecidos;
    for (const TDocumentoOrigemItem* i : doc->GetItens()->Itens())
        oferecidos << i->GetTipoEstoque() + QLatin1Char(':') + i->GetCodEstoque() + QLatin1Char(':')
                          + QString::number(i->GetQuantidade());
    // SN1 is missing because its return is stored. SN2 is offered with quantity 1 and lot L1 with
    // its 4 units, each labelled with its stock type.
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("S:SN2:1"), QStringLiteral("L:L1:4")}));

    // A serial number typed narrows the offer: SN1, already back, leaves none.
    auto tipada = std::make_unique<TFiltroSerieLoteDoctoOrigem>();
    tipada->SetSerieLote(QStringLiteral("SN1"));
    filtro.GetSeriesLotes()->Add(std::move(tipada));
    // Restricting the product keeps the lot line out, so that an empty result depends on the
    // serial number alone.
    filtro.SetCodprod(QStringLiteral("000777"));
    filtro.SetCodgrade(kGrade);
    doc = origem("51", tiposPedido::tdNenhum, "00000016", "00000081", "01");
    bo->CarregaItensNota(filtro, *doc, 0);
    // Finding nothing to offer is not an error: the load returns normally and the item list stays
    // empty.
    EXPECT_EQ(doc->GetItens()->Count(), 0);
}

TEST_F(DevolucaoVenda, DiscountAndSurchargeOfAnInvoiceLine)
{
    // Switches on the parameter for taking the discount into account per item. The figures
    // expected for type 56 below are worked out with it on.
    banco.executar("UPDATE PARANF SET CONSIDERADESCONTODEVITEM = 1");
    TNfsaidi linha;
    linha.SetQuantidade(2);
    linha.SetTotDesconto(3);
    linha.SetTotAcrescimo(1);
    linha.SetDescontovlr(0.7);
    linha.SetVlrRateioODespesas(0.2);
    linha.SetTipopedido(QStringLiteral("56"));
    // For type 56 the line totals are spread over its quantity: a discount of 3 over 2 units gives
    // 1.5, and a surcharge of 1 over 2 gives 0.5. The unit values 0.7 and 0.2 are passed over.
    EXPECT_DOUBLE_EQ(TDevolucaoVendaBO::RetornaDescontoOrigem(linha), 1.5);
    EXPECT_DOUBLE_EQ(TDevolucaoVendaBO::RetornaAcrescimoOrigem(linha), 0.5);
    linha.SetQuantidade(0);
    // A quantity of 0 gives a discount of 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(TDevolucaoVendaBO::RetornaDescontoOrigem(linha), 0);
    linha.SetTipopedido(QStringLiteral("51"));
    // For type 51 the unit values 0.7 and 0.2 are taken as stored. The quantity is still 0 at this
    // point, which shows that it plays no part here.
    EXPECT_DOUBLE_EQ(TDevolucaoVendaBO::RetornaDescontoOrigem(linha), 0.7);
    EXPECT_DOUBLE_EQ(TDevolucaoVendaBO::RetornaAcrescimoOrigem(linha), 0.2);
}

namespace {

// Builds item 1 of return order 51/00000099 with its origin given as an order and an item. The
// fiscal document fields are left for CarregaDocumentoOrigem or the caller to fill. The pointer is
// shared because the collection of rows keeps it too.
std::shared_ptr<TPedidoidevolucao> linhaDevolucao(const char* tipoOrigem, const char* codpedidoOrigem,
                                                  int idItemOrigem, double quantidade)
{
    auto l = std::make_shared<TPedidoidevolucao>();
    l->SetCodempresa(QStringLiteral("01"));
    l->SetTipopedido(QStringLiteral("51"));
    l->SetCodpedido(QStringLiteral("00000099"));
    l->SetCodprod(kProduto);
    l->SetCodgrade(kGrade);
    l->SetSequencia(1);
    l->SetId_item(1);
    l->SetTipoEstoque(QStringLiteral("G"));
    l->SetTipopedidoOrigem(QLatin1String(tipoOrigem));
    l->SetCodpedidoOrigem(QLatin1String(codpedidoOrigem));
    l->SetId_itemOrigem(idItemOrigem);
    l->SetQuantidade(quantidade);
    return l;
}

}  // namespace

TEST_F(DevolucaoVenda, OriginDocumentBehindAnOrderWithItsTaxesScaled)
{
    // Links the invoice line to its order, which is how the line is found from an order, and gives
    // it tax amounts that are easy to scale.
    banco.executar("UPDATE NFSAIDI SET TIPOPEDIDO = '51', CODPEDIDO = '00000010', VLRBASEICMSST = 50, VLRICMSST = 10, "
                   "BASEDEST = 100, VLRICMSUFDEST = 3, CODTRIBUT = '051', PERCDIFERIM = 33.33 "
                   "WHERE NUMNF = '00000077'");
    banco.executar("UPDATE NFSAIDI SET TIPOPEDIDO = '51', CODPEDIDO = '00000013' WHERE NUMNF = '00000078'");
    struct Caso {
        const char* pedido;
        double quantidade;
        double baseSt, valorSt, baseDest, ufDest;
    };
    // The amounts follow the share returned. For 2 of 5 the factor is 0.4, so 50, 10, 100 and 3
    // become 20, 4, 40 and 1.2.
    const Caso casos[] = {
        {"00000010", 2, 20, 4, 40, 1.2},  // 2 of 5: the line's values brought to 2
        {"00000010", 5, 50, 10, 100, 3},  // all of it: copied as they are
        {"00000013", 2, 7, 8, 0, 0},      // a line without ST leaves the row's ST alone
    };
    TDevolucaoVendaBO* bo = TDevolucaoVendaBO::getInstancia();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pedido) + " " + std::to_string(c.quantidade));
        auto l = linhaDevolucao("51", c.pedido, 1, c.quantidade);
        // Values set beforehand show whether the load writes the ST fields. They are replaced for
        // order 00000010, and they must survive for 00000013, whose invoice line has no ST.
        l->GetImpostos()->GetICMS()->SetBaseICMSST(7);
        l->GetImpostos()->GetICMS()->SetValorICMSST(8);
        bo->CarregaDocumentoOrigem(*l, false);
        EXPECT_EQ(l->GetTipoDoctoOrigem(), QStringLiteral("NF"));
        EXPECT_DOUBLE_EQ(l->GetQuantidadeOrigem(), 5);
        const TICMS& icms = *l->GetImpostos()->GetICMS();
        EXPECT_DOUBLE_EQ(icms.GetBaseICMSST(), c.baseSt);
        EXPECT_DOUBLE_EQ(icms.GetValorICMSST(), c.valorSt);
        EXPECT_DOUBLE_EQ(icms.GetBaseDest(), c.baseDest);
        EXPECT_DOUBLE_EQ(icms.GetVlrIcmsUfDest(), c.ufDest);
    }
    auto l = linhaDevolucao("51", "00000010", 1, 2);
    bo->CarregaDocumentoOrigem(*l, false);
    EXPECT_EQ(l->GetDoctoOrigem() + QLatin1Char('/') + l->GetCompDoctoOrigem(), QStringLiteral("00000077/01"));
    // A percentage is not scaled with the quantity: 33.33 stays 33.33 although 2 of the 5 units go
    // back.
    EXPECT_DOUBLE_EQ(l->GetImpostos()->GetICMS()->GetPercDiferimento(), 33.33);

    // A coupon sale finds its coupon; an order without a fiscal document
    // stays the origin itself.
    l = linhaDevolucao("56", "01000123", 1, 1);
    bo->CarregaDocumentoOrigem(*l, true);
    EXPECT_EQ(l->GetTipoDoctoOrigem() + QLatin1Char(':') + l->GetDoctoOrigem() + QLatin1Char('/')
                  + l->GetCompDoctoOrigem(),
              QStringLiteral("CF:000123/0001"));
    // No invoice is linked to this order, so the origin is recorded as PD with the order code and,
    // as complement, the order type. The quantity sold then comes from the order's line.
    l = linhaDevolucao("51", "00000011", 1, 1);
    bo->CarregaDocumentoOrigem(*l, false);
    EXPECT_EQ(l->GetTipoDoctoOrigem() + QLatin1Char(':') + l->GetDoctoOrigem() + QLatin1Char('/')
                  + l->GetCompDoctoOrigem(),
              QStringLiteral("PD:00000011/51"));
    EXPECT_DOUBLE_EQ(l->GetQuantidadeOrigem(), 5);
}

// Follows return rows from saving to reading and deletion. What is saved names fiscal documents,
// and what is read names the orders behind them along with the price.
TEST_F(DevolucaoVenda, ReturnedRowsAreStoredOnceAndReadBackWithTheOriginPrice)
{
    banco.executar("UPDATE VENDPDV SET VLRUNIT = 9.9, ITEM = '001' WHERE CUPOM = '000123'");
    banco.executar("UPDATE NFSAIDI SET PRECOUNIT = 12.5, TIPOPEDIDO = '51', CODPEDIDO = '00000010' "
                   "WHERE NUMNF = '00000077'");
    pedido("51", "00000099", "002");  // the return order and its item
    TColPedidoidevolucao linhas;
    auto cupom = linhaDevolucao("", "", 1, 1);
    cupom->SetDoctoOrigem(QStringLiteral("000123"));
    cupom->SetCompDoctoOrigem(QStringLiteral("0001"));
    cupom->SetTipoDoctoOrigem(QStringLiteral("CF"));
    linhas.Adiciona(cupom);
    auto nota = linhaDevolucao("", "", 1, 2);
    nota->SetDoctoOrigem(QStringLiteral("00000077"));
    // Series 1 is saved although the invoice is stored under 01, so reading back has to match the
    // two spellings to find order and price.
    nota->SetCompDoctoOrigem(QStringLiteral("1"));
    nota->SetTipoDoctoOrigem(QStringLiteral("NF"));
    // Both rows belong to the same return item and sequence but point to origin items 1 and 2. The
    // invoice line is moved to item 2 below to fit.
    nota->SetId_itemOrigem(2);
    banco.executar("UPDATE NFSAIDI SET ID_ITEM = 2 WHERE NUMNF = '00000077'");
    linhas.Adiciona(nota);

    TDevolucaoVendaBO* bo = TDevolucaoVendaBO::getInstancia();
    const QString qtd = QStringLiteral("SELECT COUNT(*) FROM PEDIDOIDEVOLUCAO WHERE CODPEDIDO = '00000099'");
    EXPECT_TRUE(bo->GravaDevolucoes(&linhas));
    EXPECT_TRUE(bo->GravaDevolucoes(&linhas));  // saved again: still one row per origin item
    EXPECT_EQ(banco.valor(qtd).toInt(), 2);
    TColPedidoidevolucao vazia;
    // An empty collection and a null one both succeed without touching the database. In particular
    // they do not delete the two rows saved before, as the count that follows shows.
    EXPECT_TRUE(bo->GravaDevolucoes(&vazia));
    EXPECT_TRUE(bo->GravaDevolucoes(nullptr));
    EXPECT_EQ(banco.valor(qtd).toInt(), 2);

    const auto lidas = bo->RetornaDevolucoesItem(QStringLiteral("01"), QStringLiteral("51"),
                                                 QStringLiteral("00000099"), kProduto, kGrade, 1, 1);
    ASSERT_TRUE(lidas);
    ASSERT_EQ(lidas->Count(), 2);
    QStringList origens;
    // Neither the origin order nor the price was set on the rows that were saved. Reading finds
    // them through the origin: invoice 00000077 leads to 51/00000010 at 12.5 and the coupon to
    // 56/01000123 at 9.9.
    for (int i = 0; i < lidas->Count(); ++i)
        origens << lidas->GetItem(i)->GetTipopedidoOrigem() + QLatin1Char('/')
                       + lidas->GetItem(i)->GetCodpedidoOrigem() + QLatin1Char('/')
                       + QString::number(lidas->GetItem(i)->GetPreco());
    // Sorted so that the test does not depend on the order in which the rows are read.
    origens.sort();
    EXPECT_EQ(origens, (QStringList{QStringLiteral("51/00000010/12.5"), QStringLiteral("56/01000123/9.9")}));

    EXPECT_TRUE(bo->ExcluiDevolucoes(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000099"), kProduto,
                                     kGrade, 1, 1));
    EXPECT_EQ(banco.valor(qtd).toInt(), 0);
    // With no rows left the result is an empty pointer, not an empty collection, so it has to be
    // tested before counting.
    EXPECT_FALSE(bo->RetornaDevolucoesItem(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000099"),
                                           kProduto, kGrade, 1, 1));
}

// Needs no database fixture, since the method is static and works on the documents it is given.
TEST(DevolucaoVendaPreco, PriceOfAReturnWithoutNamedOrigin)
{
    TColDocumentoOrigem documentos;
    // The first pair names its type so that the compiler can deduce the list, and the others
    // follow it. Price 10 appears in two documents of 2 units, to show that quantities of equal
    // price are added up.
    for (auto [preco, quantidade] : {std::pair{10.0, 2.0}, {12.0, 5.0}, {10.0, 2.0}, {0.0, 9.0}}) {
        auto doc = std::make_unique<TDocumentoOrigem>();
        auto item = std::make_unique<TDocumentoOrigemItem>();
        item->SetPrecounit(preco);
        item->SetQuantidade(quantidade);
        doc->GetItens()->Add(std::move(item));
        documentos.Add(std::move(doc));
    }
    struct Caso {
        double quantidade;
        bool achou;
        double preco;
    };
    // A price qualifies when its own units cover the quantity. Price 10 has 2 + 2 = 4 and serves
    // 4, while 5 needs price 12 with its 5 units. For 6 neither is enough, and the 9 units at
    // price 0 are not accepted as an answer. The last two exceed even the 18 units of all prices
    // together.
    const Caso casos[] = {{4, true, 10}, {5, true, 12}, {6, false, 0}, {19, false, 0}, {19.5, false, 0}};
    for (const Caso& c : casos) {
        // Starts at -1 so that a price of 0 after a failed search proves that the method wrote it.
        double preco = -1;
        EXPECT_EQ(TDevolucaoVendaBO::RetornaPrecoOrigem(&documentos, preco, c.quantidade), c.achou) << c.quantidade;
        EXPECT_DOUBLE_EQ(preco, c.preco) << c.quantidade;
    }
    double preco = -1;
    EXPECT_FALSE(TDevolucaoVendaBO::RetornaPrecoOrigem(nullptr, preco, 1));
    EXPECT_DOUBLE_EQ(preco, 0);
}

TEST_F(DevolucaoVenda, SearchListsEveryKindStillReturnable)
{
    // Adds headers and lines for the orders behind the invoices and NFC-e, which the fixture left
    // without an order of their own.
    pedido("51", "00000010", "001");
    pedido("51", "00000013", "001");
    pedido("56", "01000091", "001");
    pedido("56", "01000090", "001");
    banco.executar("UPDATE PEDIDOC SET CODCLIENTE = '00000002' WHERE CODPEDIDO = '01000090'");
    banco.executar("UPDATE NFSAIDC SET MODELO = '65' WHERE NUMNF IN ('00000090', '00000091')");
    nota("00000095", "01", "00000001", "001", "51", "");
    // Invoice 00000095 has no order in its header and is tied to one through NFEPEDI instead. The
    // search lists such an invoice as type VP under its own number.
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDO) "
                   "VALUES ('01', '00000095', '01', '51', '00000030', '01')");
    devolvido("00000077", "01", "NF", 5, 1, "00000099", 1);  // returned in full

    TSelecaoDoctoOrigemFiltro filtro;
    filtro.SetCodempresa(QStringLiteral("01"));
    filtro.SetCodcliente(kCliente);
    filtro.SetCodprod(kProduto);
    filtro.SetCodgrade(kGrade);
    TDevolucaoVendaBO* bo = TDevolucaoVendaBO::getInstancia();
    // Reduces each document to type, code and total quantity. An empty pointer becomes an empty
    // list, and sorting removes any dependence on the order of the search.
    auto achados = [&](int Modo) {
        QStringList r;
        if (const auto lista = bo->RetornaDocumentosOrigem(filtro, Modo, {})) {
            for (const TDocumentoOrigem* d : lista->Itens())
                r << d->GetTipopedido() + QLatin1Char(':') + d->GetCodpedido() + QLatin1Char(':')
                         + QString::number(d->GetItens()->Total());
        }
        r.sort();
        return r;
    };
    // Order 00000010 is absent because its invoice came back in full, 00000012 is itself a return,
    // 00000020 was imported, and 01000090 and 01000200 belong to the other customer. A sale
    // present both as order and as fiscal document is listed once, with 5 units and not 10.
    EXPECT_EQ(achados(2), (QStringList{QStringLiteral("51:00000011:5"), QStringLiteral("51:00000013:5"),
                                       QStringLiteral("55:00000022:5"), QStringLiteral("56:01000091:5"),
                                       QStringLiteral("56:01000123:5"), QStringLiteral("VP:00000095:5")}));
    // Mode 1 leaves the two orders that have no fiscal document behind them.
    EXPECT_EQ(achados(1), (QStringList{QStringLiteral("51:00000011:5"), QStringLiteral("55:00000022:5")}));

    // The branch's own purchases: every customer's documents.
    filtro.SetClienteEhFilial(true);
    // Checks just that the other customer's documents now appear, since the list also holds those
    // of customer 00000001.
    const QStringList todos = achados(0);
    EXPECT_TRUE(todos.contains(QStringLiteral("56:01000200:5")));
    EXPECT_TRUE(todos.contains(QStringLiteral("56:01000090:5")));

    // Series typed as "1" finds the invoice stored under "01".
    filtro.SetClienteEhFilial(false);
    filtro.SetTipoDoctoOrigem(QStringLiteral("NF"));
    filtro.SetSeriePdv(QStringLiteral("1"));
    // The number is typed without its leading zeros, like the series, and still finds 00000095.
    filtro.SetDocumento(QStringLiteral("95"));
    EXPECT_EQ(achados(0), QStringList{QStringLiteral("VP:00000095:5")});
}

TEST_F(DevolucaoVenda, SearchBySerialNumberTellsWhichWereNotFound)
{
    banco.executar("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL, "
                   "ID_ITEM) VALUES ('SN1', '000123', '01', '51', '00000011', '00000001', 'S', 1)");
    TSelecaoDoctoOrigemFiltro filtro;
    filtro.SetCodempresa(QStringLiteral("01"));
    filtro.SetCodcliente(kCliente);
    filtro.SetTipoSerieLote(1);
    // The blanks around SN1 must not prevent a match, while XYZ does not exist. One hit and one
    // miss are needed to see that the message names just the miss.
    for (const char* s : {" SN1 ", "XYZ"}) {
        auto f = std::make_unique<TFiltroSerieLoteDoctoOrigem>();
        f->SetSerieLote(QLatin1String(s));
        filtro.GetSeriesLotes()->Add(std::move(f));
    }
    QStringList mensagens;
    TDevolucaoVendaBO* bo = TDevolucaoVendaBO::getInstancia();
    // With a message function present, a single number not found ends the search with an empty
    // result, even though SN1 was found.
    EXPECT_FALSE(bo->RetornaDocumentosPorSerieLote(filtro, [&](const QString& t) { mensagens << t; }));
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Não foram encontrados documentos para a(s) seguinte(s) "
                                                       "série(s).\rSérie(s): XYZ")});
    // Without anyone to tell, the search goes on with what it found.
    const auto lista = bo->RetornaDocumentosPorSerieLote(filtro, {});
    ASSERT_TRUE(lista);
    // The same serial numbers give nothing under this type, so the type takes part in deciding
    // where the search looks.
    filtro.SetTipoSerieLote(3);
    EXPECT_FALSE(bo->RetornaDocumentosPorSerieLote(filtro, {}));
}

TEST_F(DevolucaoVenda, CouponSerialsOfTheWholeCouponAreOfferedOnce)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CONTROLESERIE) VALUES ('000777', 'TV', 'R', 'S')");
    // Two coupon lines of one unit each for the same product. The literal serves as text for ITEM
    // and as a number for ID_ITEM, so 002 becomes 2.
    for (const char* item : {"002", "003"})
        banco.executar(QStringLiteral("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE, ID_ITEM, "
                                      "QUANTIDADE, CANCELADO) VALUES ('01', '0001', '000123', '%1', '000777', '0000', "
                                      "%2, 1, 'N')")
                           .arg(QLatin1String(item))
                           .arg(QString::fromLatin1(item).toInt()));
    // The coupon's serial numbers were written without their item.
    for (const char* serie : {"SN1", "SN2"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, ID_ITEM) VALUES ('%1', '000777', '01', '56', "
                                      "'01000123', '00000001', 'S', 0)")
                           .arg(QLatin1String(serie)));
    TSelecaoDoctoOrigemFiltro filtro;
    filtro.SetCodprod(QStringLiteral("000777"));
    filtro.SetCodgrade(kGrade);
    filtro.SetPesquisaSerieLote(true);
    // The order code is passed because the serial numbers were stored under 01000123, while the
    // coupon lines are found by coupon and PDV.
    auto doc = origem("56", tiposPedido::tdCupomFiscal, "01000123", "", "", "000123", "0001");
    TDevolucaoVendaBO::getInstancia()->CarregaItensCupom(filtro, *doc, 0);
    QStringList oferecidos;
    for (const TDocumentoOrigemItem* i : doc->GetItens()->Itens())
        oferecidos << i->GetCodEstoque();
    oferecidos.sort();
    // With item 0 on the serial numbers, both fit either line, and taking them per line would give
    // four entries. Each number has to be offered once, which matches the two units sold.
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("SN1"), QStringLiteral("SN2")}));
}

}  // namespace teste_model_pedidos_devolucoes_devolucao_venda_bo_test
