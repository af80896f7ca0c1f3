// Purchase returns reaching the sale returns: the documents the branch
// issued itself (kinds "NP" and "NE") and their check come from the
// sale-return object once it is registered; the purchase-return orders of a
// customer.
#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/devolucoes/devolucao_compra_bo.h"
#include "model/fiscal/devolucoes/devolucao_venda_compra.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_devolucoes_devolucao_venda_compra_test {

namespace {

// Customer 00000001 sold the branch 5 units of product 000123 on a rural
// producer's note the branch issued (invoice 00000077 of order 51/00000011,
// an operation of kind "A").
class DevolucaoCompraVenda : public TesteComBanco {
protected:
    // The three operations differ in what the tests filter on: 003 is the one with DEVCMP 'S',
    // while 004 is the kind "A" operation behind the order and invoice seeded here.
    void SetUp() override
    {
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'MARIA', '12345678909')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFÉ', 'R')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, DEVCMP, TPOPERACAO) VALUES ('001', 'N', 'N', 'V')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, DEVCMP, TPOPERACAO) VALUES ('003', 'N', 'S', 'D')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, DEVCMP, TPOPERACAO) VALUES ('004', 'N', 'N', 'A')");
        pedido("00000011", "004", "000123");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, CANCELADO, TIPOPEDIDO, "
                       "CODPEDIDO) VALUES ('01', '00000077', '01', '00000001', '004', 'N', '51', '00000011')");
        banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE) "
                       "VALUES ('01', '00000077', '01', '000123', '0000', 1, 5)");
    }
    // The registry is cleared first because it may point at an object local to the test. The
    // business objects are singletons that would carry over into the next test, so they are
    // destroyed too, and the session goes last.
    void TearDown() override
    {
        Registro<IDevolucaoVendaCompra>::registrar(nullptr);
        TDevolucaoCompraBO::destruirInstancia();
        TDevolucaoVendaBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
    // Stores an order header with one line of 5 units. Customer 00000001 and the billed flag 'S'
    // are fixed, so tests vary just the operation and the product.
    void pedido(const char* codigo, const char* oper, const char* produto)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "FATURADO) VALUES ('01', '51', '%1', '00000001', '%2', 'S')")
                           .arg(QLatin1String(codigo), QLatin1String(oper)));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, QUANTIDADE) VALUES ('01', "
                                      "'51', '%1', '00000001', '%2', '0000', 1, 1, '', '', 5)")
                           .arg(QLatin1String(codigo), QLatin1String(produto)));
    }
    // Customer and supplier are both filled in. No row of this fixture carries supplier 000009, so
    // finding that code on a returned document proves it was copied from the filter.
    void filtro(TSelecaoDoctoOrigemFiltro& f, const char* tipo)
    {
        f.SetCodempresa(QStringLiteral("01"));
        f.SetCodcliente(QStringLiteral("00000001"));
        f.SetCodfornec(QStringLiteral("000009"));
        f.SetCodprod(QStringLiteral("000123"));
        f.SetCodgrade(QStringLiteral("0000"));
        f.SetTipoDoctoOrigem(QLatin1String(tipo));
    }

    // As a fixture member it is built before SetUp and outlives TearDown, so it covers the whole
    // test.
    ConexaoDosParametros parametros;
};

TEST_F(DevolucaoCompraVenda, DocumentosDaPropriaFilialVemDaDevolucaoDeVenda)
{
    TDevolucaoCompraBO* bo = TDevolucaoCompraBO::getInstancia();
    TSelecaoDoctoOrigemFiltro ne;
    filtro(ne, "NE");
    // EXPECT_THROW checks the exception type alone, so the inner catch compares the message and
    // rethrows for the outer check to see.
    EXPECT_THROW(
        {
            try {
                bo->RetornaDocumentosOrigem(ne, 0);
            } catch (const std::exception& e) {
                EXPECT_EQ(MensagemDe(e), QStringLiteral("Rotina não implementada!"));
                throw;
            }
        },
        std::exception);

    TDevolucaoVendaCompra vendas;
    // The same bo that threw above now succeeds, so the registry is read at call time and not when
    // the singleton is built. Declaring vendas first makes the registration end before the object
    // it points to is destroyed.
    Registro<IDevolucaoVendaCompra>::Substituicao registro(&vendas);
    // Each pass needs a fresh filter because the call writes to it: "NE" comes back with an empty
    // kind.
    for (const char* tipo : {"NE", "NP"}) {
        TSelecaoDoctoOrigemFiltro f;
        filtro(f, tipo);
        const auto lista = bo->RetornaDocumentosOrigem(f, 0);
        // These are ASSERTs because the lines after them dereference the list and its first item.
        ASSERT_TRUE(lista) << tipo;
        ASSERT_EQ(lista->Count(), 1) << tipo;
        const TDocumentoOrigem* d = lista->GetItem(0);
        EXPECT_EQ(d->GetTipopedido() + QLatin1Char(':') + d->GetCodpedido(), QStringLiteral("51:00000011")) << tipo;
        EXPECT_DOUBLE_EQ(d->GetItens()->Total(), 5) << tipo;
    }
    TSelecaoDoctoOrigemFiltro ne2;
    filtro(ne2, "NE");
    const auto lista = bo->RetornaDocumentosOrigem(ne2, 0);
    // "NE" leaves the kind empty and gives the documents the supplier.
    EXPECT_EQ(ne2.GetTipoDoctoOrigem(), QString());
    EXPECT_EQ(lista->GetItem(0)->GetCodfornec(), QStringLiteral("000009"));
}

TEST_F(DevolucaoCompraVenda, ConferenciaDoDocumentoProprioEDaDevolucaoDeVenda)
{
    TDevolucaoVendaCompra vendas;
    Registro<IDevolucaoVendaCompra>::Substituicao registro(&vendas);
    TSelecaoDoctoOrigemFiltro f;
    filtro(f, "NP");
    TDocumentoOrigem nota;
    nota.SetTipopedido(QStringLiteral("51"));
    // No order or invoice of the fixture has this number, so the check has to refuse the document.
    nota.SetCodpedido(QStringLiteral("00000999"));
    nota.SetSerie(QStringLiteral("1"));
    QStringList avisos;
    // The callback collects each warning, and comparing the whole list means exactly one message
    // is accepted along with the false result.
    EXPECT_FALSE(TDevolucaoCompraBO::getInstancia()->ValidaDocumentoItem(
        nota, QStringLiteral("000123"), QStringLiteral("0000"), QStringLiteral("00000001"), 1, true, f,
        [&](const QString& t) { avisos << t; }, true, false));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("A nota informada não foi encontrada, por favor informe outra nota.")});
}

TEST_F(DevolucaoCompraVenda, PedidosDeDevolucaoDeCompraDoCliente)
{
    // Both orders use 003 and so count as purchase returns; 00000011 uses 004 with DEVCMP 'N' and
    // must stay out of the results. They differ in product, and 00000040 alone gets an invoice.
    pedido("00000040", "003", "000123");
    pedido("00000041", "003", "000456");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, CANCELADO, TIPOPEDIDO, "
                   "CODPEDIDO) VALUES ('01', '00000321', '01', '00000001', '003', 'N', '51', '00000040')");
    TDevolucaoCompraBO* bo = TDevolucaoCompraBO::getInstancia();
    // Turns each order into "order/invoice" and sorts, so the expectations do not depend on the
    // query's order. A null list gives an empty summary instead of a crash.
    const auto resumo = [](const TColPedidoc* Lista) {
        QStringList r;
        for (int i = 0; Lista && i < Lista->Count(); ++i)
            r << Lista->GetItem(i)->GetCodpedido() + QLatin1Char('/') + Lista->GetItem(i)->GetNumeroNF();
        r.sort();
        return r;
    };
    // Asking for product 000123 drops order 00000041, which holds 000456. The raw pointer stays
    // valid because the returned owner lives until the end of the full expression.
    EXPECT_EQ(resumo(bo->RetornaPedidosDevolucao(QStringLiteral("01"), QStringLiteral("000123"),
                                                 QStringLiteral("00000001")).get()),
              QStringList{QStringLiteral("00000040/00000321")});
    // An empty product lifts the product filter. Order 00000041 has no invoice, hence nothing
    // after its slash.
    EXPECT_EQ(resumo(bo->RetornaPedidosDevolucao(QStringLiteral("01"), {}, QStringLiteral("00000001")).get()),
              (QStringList{QStringLiteral("00000040/00000321"), QStringLiteral("00000041/")}));
    // With no matching order the result is a null pointer, not an empty list, so callers must test
    // it before use.
    EXPECT_EQ(bo->RetornaPedidosDevolucao(QStringLiteral("01"), {}, QStringLiteral("00000002")), nullptr);
}

}  // namespace

}  // namespace teste_model_fiscal_devolucoes_devolucao_venda_compra_test
