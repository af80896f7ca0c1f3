// The order header: its defaults as made and as read, its columns through
// PEDIDOC, the codes its linked objects give, and its sums over the items.
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/venda/venda_perdida.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_pedido_pedidoc_test {

namespace {

// Exposes the bare table read by calling the DAO's Primeiro directly. The order comes back with
// the columns of its row and no linked objects, so the tests see what the mapping alone produces.
class TLeituraPedidoc : public TPedidocDaoImpl {
public:
    using TPedidocDaoImpl::TPedidocDaoImpl;
    std::unique_ptr<TPedidoc> Le(const QString& Codpedido)
    {
        return Primeiro(TCondicaoSQL(QStringLiteral("CODPEDIDO = :C"), {{QStringLiteral("C"), Codpedido}}));
    }
};

class Pedidoc : public TesteComConexao {};

// Builds an item with just the fields the sums depend on. The caller owns it until it is moved
// into a list with Add.
std::unique_ptr<TPedidoi> item(double Preco, double Desconto, double Quantidade, const char* Tipoprod = "R")
{
    auto i = std::make_unique<TPedidoi>();
    i->SetPrecounit(Preco);
    i->SetDescontovlr(Desconto);
    i->SetQuantidade(Quantidade);
    i->GetProduto()->SetTipoprod(QString::fromLatin1(Tipoprod));
    return i;
}

}  // namespace

// The constructor's defaults are for new orders. A read must not leave them in place where the row
// has no value, or an old order would appear to have a status and delivery control it never had.
TEST_F(Pedidoc, FeitoPeloConstrutorELidoDaTabelaDiferem)
{
    const TPedidoc novo;
    EXPECT_EQ(novo.GetCodstatuspedido(), QStringLiteral("01"));
    EXPECT_TRUE(novo.GetControleEntrega());
    EXPECT_EQ(novo.GetFreteIncideDescAcresDAV(), 1);
    EXPECT_TRUE(novo.GetFilial() && novo.GetFilialOrc() && novo.GetFilialImportado() && novo.GetCliente()
                && novo.GetCliente2() && novo.GetVendedor() && novo.GetVendedor2() && novo.GetTipovenda()
                && novo.GetCdoperc() && novo.GetTransportadora() && novo.GetItens() && novo.GetVendasPerdidas());

    // Only the key and ID_DAVPV are given, so the remaining columns show how absent values are
    // read: empty text, false and 0, against 01, true and 1 in a new order.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV) VALUES ('01', '55', '00000007', ' ')");
    const auto lido = TLeituraPedidoc(cn.get()).Le(QStringLiteral("00000007"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetCodpedido(), QStringLiteral("00000007"));
    EXPECT_TRUE(lido->GetCodstatuspedido().isEmpty());
    EXPECT_FALSE(lido->GetControleEntrega());
    EXPECT_EQ(lido->GetFreteIncideDescAcresDAV(), 0);
    // A new order has its linked objects ready, while a read one has null pointers until someone
    // loads them. Code that takes either kind must check before dereferencing.
    EXPECT_FALSE(lido->GetFilial() || lido->GetCliente() || lido->GetVendedor() || lido->GetTipovenda()
                 || lido->GetCdoperc() || lido->GetTransportadora() || lido->GetItens() || lido->GetVendasPerdidas());
}

TEST_F(Pedidoc, IdaEVoltaPelaTabela)
{
    TPedidoc p;
    p.SetCodempresa(QStringLiteral("99"));  // the branch object wins when the header is written
    p.GetFilial()->SetCodempresa(QStringLiteral("01"));
    // These codes are set on the linked objects and not on the header. The insert collects them
    // from there, and the read returns them through the header's own getters.
    p.GetCliente()->SetCodcliente(QStringLiteral("00000042"));
    p.GetVendedor()->SetCodvendedor(QStringLiteral("0003"));
    p.GetTipovenda()->SetCodtvenda(QStringLiteral("0001"));
    p.GetCdoperc()->SetCodoper(QStringLiteral("501"));
    p.SetTipopedido(QStringLiteral("55"));
    p.SetCodpedido(QStringLiteral("00000123"));
    p.SetId_davpv(QStringLiteral("1"));
    p.SetTipoDocumentoPedido(tiposPedido::tdNFCe);
    p.SetTipoDesconto(pedidos::dPercentual);
    p.SetDatapedido(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    p.SetDescontoperc(2.5);
    p.SetObservacao(QStringLiteral("Entregar após as 14h"));
    ASSERT_TRUE(TPedidocDaoImpl(cn.get()).InserePedido(p));

    const QString onde = QStringLiteral(" FROM PEDIDOC WHERE CODPEDIDO = '00000123'");
    EXPECT_EQ(banco.valor("SELECT CODEMPRESA" + onde).toString(), QStringLiteral("01"));
    EXPECT_EQ(banco.valor("SELECT CODCLIENTE" + onde).toString(), QStringLiteral("00000042"));
    EXPECT_EQ(banco.valor("SELECT CODOPER" + onde).toString(), QStringLiteral("501"));
    // A date that was never set is written as NULL and not as a placeholder day. The read turns
    // that NULL back into dataZero, so the two forms stand for the same state.
    EXPECT_TRUE(banco.valor("SELECT DATAFATURA" + onde).isNull());  // no date
    // The enumerations are stored as numbers, tdNFCe as 2 and dPercentual as 1. Renumbering them
    // would change the meaning of rows already stored.
    EXPECT_EQ(banco.valor("SELECT TIPODOCUMENTOPEDIDO" + onde).toInt(), 2);
    EXPECT_EQ(banco.valor("SELECT TIPODESCONTO" + onde).toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT CONTROLEENTREGA" + onde).toInt(), 1);

    const auto lido = TLeituraPedidoc(cn.get()).Le(QStringLiteral("00000123"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(lido->GetCodvendedor(), QStringLiteral("0003"));
    EXPECT_EQ(lido->GetCodtvenda(), QStringLiteral("0001"));
    EXPECT_EQ(lido->GetTipoDocumentoPedido(), tiposPedido::tdNFCe);
    EXPECT_EQ(lido->GetTipoDesconto(), pedidos::dPercentual);
    // The value has hours, minutes and seconds, so the column must keep the time and not just the
    // day.
    EXPECT_EQ(lido->GetDatapedido(), p.GetDatapedido());
    EXPECT_EQ(lido->GetDatafatura(), datas::dataZero());
    EXPECT_DOUBLE_EQ(lido->GetDescontoperc(), 2.5);
    EXPECT_EQ(lido->GetObservacao(), QStringLiteral("Entregar após as 14h"));
    EXPECT_TRUE(lido->GetControleEntrega());
    // The status was never set on p. The constructor's 01 was written with the rest, which is why
    // this read has it and the row inserted by hand did not.
    EXPECT_EQ(lido->GetCodstatuspedido(), QStringLiteral("01"));
}

TEST(PedidocSomas, DescontoQuantidadeECodigos)
{
    TPedidoc p;
    p.SetDescontoperc(10);
    p.SetDescontovlr(5);
    // The percentage applies to the item total, 12.34 x 3 = 37.02, and the fixed discount of 5 is
    // added afterwards: 3.70 + 5 = 8.70. With the percentage at 0 just the 5 remains.
    p.GetItens()->Add(item(12.34, 0, 3));
    EXPECT_NEAR(p.RetornaValorDesconto(), 8.70, 1e-9);  // 37.02 x 10 % = 3.702, cut to 3.70
    p.SetDescontoperc(0);
    EXPECT_DOUBLE_EQ(p.RetornaValorDesconto(), 5);

    TPedidoc q;
    q.GetItens()->Add(item(1, 0, 2, "P"));
    // Quantities count by product type: the 2 units of type P enter the sum and the 5 of type S do
    // not, so the result is 2 and not 7.
    q.GetItens()->Add(item(1, 0, 5, "S"));
    EXPECT_DOUBLE_EQ(q.RetornaQuantidadeProdutos(), 2);
    // Without an item list both sums answer 0 instead of failing, which matters because a header
    // may be read without its items.
    q.SetItens(nullptr);
    EXPECT_EQ(q.RetornaValorDesconto(), 0);
    EXPECT_EQ(q.RetornaQuantidadeProdutos(), 0);

    TColPedidoc lista;
    EXPECT_EQ(TColPedidoc::RetornaCodigos(&lista), QString());
    for (const char* codigo : {"00000012", "00000013"}) {
        auto h = std::make_unique<TPedidoc>();
        h->SetCodpedido(QString::fromLatin1(codigo));
        lista.Add(std::move(h));
        // Checked after each addition: one code has no separator and two are joined by a comma and
        // a space. Building a std::string makes this compare the text; two char pointers would
        // compare addresses.
        EXPECT_EQ(TColPedidoc::RetornaCodigos(&lista), codigo == std::string("00000012") ? QStringLiteral("00000012")
                                                                                       : QStringLiteral("00000012, 00000013"));
    }
    EXPECT_EQ(TColPedidoc::RetornaCodigos(nullptr), QString());
}

// Setting an object on a second order lends it without handing over ownership. The original keeps
// it and has to outlive the use the copy makes of it.
TEST(PedidocSomas, CopiaQueCompartilhaFilialEClienteNaoOsEncerra)
{
    auto original = std::make_unique<TPedidoc>();
    original->GetCliente()->SetNome(QStringLiteral("ANA"));
    {
        // The inner block ends the copy's life before the checks. The same branch is lent to it
        // twice, as its own and as the imported one, so a wrong release could even happen twice.
        TPedidoc copia;
        copia.SetFilial(original->GetFilial());
        copia.SetFilialImportado(original->GetFilial());
        copia.SetCliente(original->GetCliente());
    }
    EXPECT_EQ(original->GetCliente()->GetNome(), QStringLiteral("ANA"));
    // Writes to the branch after the copy is gone and reads it back, which would touch freed
    // memory if the copy's destructor had deleted it.
    original->GetFilial()->SetCodempresa(QStringLiteral("02"));
    EXPECT_EQ(original->GetFilial()->GetCodempresa(), QStringLiteral("02"));
}

}  // namespace teste_model_pedidos_pedido_pedidoc_test
