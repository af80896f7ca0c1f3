// Delivery links to billed invoice items, the reversal CFOPs and the rules
// of the issued-invoice selection.
#include "model/fiscal/devolucoes/cfop_operacao_dao.h"
#include "invoicing/entrydialogs/selection/pedidoi_relacionado_controller.h"
#include "invoicing/entrydialogs/selection/selecao_nf_emitida_bo.h"

#include "core/conexao/conexao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_notas_relacionadas_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The billing invoice 000100 series 1 of order 51/00000010 with its item 1
// of 10 units of 000123; delivery orders 51/00000020 and 51/00000021.
class NotasRelacionadasTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        // FPermiteCancelarFaturamento is asked about an order while the links store an invoice, so
        // this row's TIPOPEDIDO and CODPEDIDO are what tie order 51/00000010 to invoice 000100.
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) VALUES ('01', "
                       "'000100', '1', '51', '00000010')"_s);
        // Both delivery orders are billed, so their links count in entregue(); SaldoDaEntrega uses
        // order 00000030, which has no such header, for the opposite case.
        for (const char* pedido : {"00000020", "00000021"})
            banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) VALUES ('01', '51', "
                           "'%1', 'S')"_s.arg(QLatin1String(pedido)));
    }
    void TearDown() override { TConexao::destruirInstancia(); }

    // Links one delivery item to item 1 of invoice 000100 series 1. The order, its item id and the
    // quantity vary between tests; the origin quantity stays 10, the ceiling that the balance
    // check works against.
    static std::shared_ptr<TPedidoIRelacionado> link(const QString& Pedido, int IdItem, double Quantidade)
    {
        auto l = std::make_shared<TPedidoIRelacionado>();
        l->SetCodempresa(u"01"_s);
        l->SetTipopedido(u"51"_s);
        l->SetCodpedido(Pedido);
        l->SetCodprod(u"000123"_s);
        l->SetCodgrade(u"0000"_s);
        l->SetSequencia(1);
        l->SetId_item(IdItem);
        l->SetCodEstoque(u"0000"_s);
        l->SetTipoEstoque(u"N"_s);
        l->SetDoctoOrigem(u"000100"_s);
        l->SetCompDoctoOrigem(u"1"_s);
        l->SetTipoDoctoOrigem(u"NF"_s);
        l->SetId_itemOrigem(1);
        l->SetQuantidade(Quantidade);
        l->SetQuantidadeOrigem(10);
        return l;
    }
    static TPedidoIRelacionadoController& c() { return *TPedidoIRelacionadoController::get(); }
    int linhas() const { return banco.valor(u"SELECT COUNT(*) FROM PEDIDOIRELACIONADO"_s).toInt(); }
    // Adds up what was delivered of the invoice item. No delivery order is named, so the links of
    // different orders enter the same sum.
    double entregue() const
    {
        return c().FRetornaQuantidadeRelacionada(TPedidoIRelacionadoController::trEntregaFutura, u"01"_s, {}, {},
                                                 u"1"_s, u"000100"_s, u"000123"_s, u"0000"_s, {}, 1, -1, true);
    }
};

TEST_F(NotasRelacionadasTeste, VinculosGravadosSemDobrarEExcluidos)
{
    using C = TPedidoIRelacionadoController;
    TColPedidoIRelacionado vazia;
    // An empty list counts as success and writes no row.
    EXPECT_TRUE(c().FIncluiRelacionados(C::trEntregaFutura, &vazia));
    EXPECT_EQ(linhas(), 0);
    TColPedidoIRelacionado lista;
    lista.Add(link(u"00000020"_s, 1, 4));
    ASSERT_TRUE(c().FIncluiRelacionados(C::trEntregaFutura, &lista));
    // Saving the same link again replaces its row: the sum stays 4 and does not become 8.
    ASSERT_TRUE(c().FIncluiRelacionados(C::trEntregaFutura, &lista));
    EXPECT_DOUBLE_EQ(entregue(), 4.0);
    TColPedidoIRelacionado outra;
    outra.Add(link(u"00000020"_s, 2, 1));
    outra.Add(link(u"00000021"_s, 1, 3));
    // Item 2 of order 00000020 and item 1 of 00000021 are new links, and the row already saved for
    // item 1 stays: 4 + 1 + 3 = 8.
    c().FIncluiRelacionados(C::trEntregaFutura, &outra);
    EXPECT_DOUBLE_EQ(entregue(), 8.0);

    // Three related rows: the billing order cannot be cancelled.
    DialogosRoteirizados dialogos;
    // The message has one line per link and not per order, so 00000020 appears twice, for its
    // items 1 and 2.
    EXPECT_FALSE(c().FPermiteCancelarFaturamento(u"01"_s, u"51"_s, u"00000010"_s));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].endsWith(u"relacionado(s):\r\r51 | 00000020\r51 | 00000020\r51 | 00000021\r"_s))
        << dialogos.textos()[0].toStdString();
    // No invoice carries this order, so no link can hold its cancelling back.
    EXPECT_TRUE(c().FPermiteCancelarFaturamento(u"01"_s, u"51"_s, u"00000099"_s));

    // An empty product removes every link of the order.
    c().FExcluiRelacionados(C::trEntregaFutura, u"01"_s, u"51"_s, u"00000020"_s, {}, {}, 0, 0);
    // Of the three links, the two of 00000020 are gone and the one of 00000021 remains.
    EXPECT_EQ(linhas(), 1);
}

TEST_F(NotasRelacionadasTeste, SaldoDaEntrega)
{
    TColPedidoIRelacionado entregas;
    entregas.Add(link(u"00000020"_s, 1, 6));
    c().FIncluiRelacionados(TPedidoIRelacionadoController::trEntregaFutura, &entregas);
    // The new delivery 00000030 (not billed) is linked to the same item.
    banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
                   "QUANTIDADE, UNIDADESAIDA) VALUES ('01', '51', '00000030', '000123', '0000', 1, 1, 4, 'UN')"_s);
    TColPedidoIRelacionado nova;
    nova.Add(link(u"00000030"_s, 1, 4));
    c().FIncluiRelacionados(TPedidoIRelacionadoController::trEntregaFutura, &nova);
    const auto valida = [](double q) {
        return c().FValidaSaldoEntrega(u"01"_s, u"51"_s, u"00000030"_s, u"000123"_s, u"0000"_s, 1, 1, q);
    };
    // Order 00000030 is linked with 4 but not billed, so the sum is 6 and not 10.
    EXPECT_DOUBLE_EQ(entregue(), 6.0);
    EXPECT_TRUE(valida(4));
    // With 6 of the 10 billed units delivered, 4 fits exactly; 4.002 would bring the total to
    // 10.002.
    EXPECT_FALSE(valida(4.002));
    // An origin quantity of zero means there is no ceiling to compare with, so even 400 passes.
    banco.executar(u"UPDATE PEDIDOIRELACIONADO SET QUANTIDADEORIGEM = 0"_s);
    EXPECT_TRUE(valida(400));
    // An order without links has no billed item to be checked against and passes too.
    EXPECT_TRUE(c().FValidaSaldoEntrega(u"01"_s, u"51"_s, u"00000099"_s, u"000123"_s, u"0000"_s, 1, 1, 400));
}

TEST_F(NotasRelacionadasTeste, CfopsDeEstorno)
{
    TSQLConnection* cn = TConexao::get()->GetConexao();
    TCfop_operacaoDAO dao(cn);
    const auto todos = dao.CfopsEstorno();
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 5);
    EXPECT_GT(todos->GetItem(0)->GetId(), 0);
    EXPECT_TRUE(dao.EhCfopEstorno(u"2102"_s));
    EXPECT_FALSE(dao.EhCfopEstorno(u"5102"_s));
    // A condition that matches nothing gives a null list, not an empty one, so callers must test
    // the pointer before using it.
    EXPECT_EQ(dao.Listar(TCondicaoSQL(u"TABELA = 'NADA'"_s)), nullptr);

    // The last argument holds the document's own CFOPs. CFOPEstornoSugerido may still answer 5949,
    // as it does for 1202, but CFOPsSugeridos leaves it out.
    TSelecaoNFEmitidaBO bo(cn, TSelecaoNFEmitidaBO::mdEstorno, {u"5949"_s});
    // The suggestion reverses the direction: 5102 gives 1949, 6108 gives 2949 and 1202 gives 5949.
    // An origin with no counterpart, such as 7102 or a blank, gives an empty text.
    const QList<QPair<QString, QString>> casos = {
        {u"5102"_s, u"1949"_s}, {u"6108"_s, u"2949"_s}, {u"1202"_s, u"5949"_s},
        {u"4102"_s, u"1949"_s}, {u"7102"_s, QString()},  {QString(), QString()},
    };
    for (const auto& [origem, sugerido] : casos)
        EXPECT_EQ(bo.CFOPEstornoSugerido(origem), sugerido) << origem.toStdString();
    // Each once, and none of the document's own.
    EXPECT_EQ(bo.CFOPsSugeridos(), (QStringList{u"1949"_s, u"2949"_s}));
}

TEST(SelecaoNFEmitida, FiltrosEMultiplos)
{
    // These rules read no table, so a null connection is enough and the test needs no database
    // fixture.
    const TSelecaoNFEmitidaBO estorno(nullptr, TSelecaoNFEmitidaBO::mdEstorno, {});
    const TSelecaoNFEmitidaBO entrega(nullptr, TSelecaoNFEmitidaBO::mdEntrega, {});
    // A date field holding just the separators of its mask counts as blank.
    EXPECT_EQ(estorno.ValidaFiltros(u"  /  /    "_s, {}, {}, {}, {}), u"Informe pelo menos um filtro."_s);
    EXPECT_EQ(estorno.ValidaFiltros({}, {}, {}, u"123"_s, {}), QString());
    EXPECT_EQ(entrega.ValidaFiltros({}, {}, {}, {}, {}), QString());
    // In floating point 0.3 / 0.1 falls just short of 3, so the check has to tolerate rounding and
    // yet refuse 0.35, which is 3.5 times 0.1. A multiple of 0 imposes no restriction.
    const QList<std::tuple<double, double, bool>> multiplos = {
        {12, 6, true}, {13, 6, false}, {0.3, 0.1, true}, {0.35, 0.1, false}, {5, 0, true},
    };
    for (const auto& [q, m, ok] : multiplos)
        EXPECT_EQ(TSelecaoNFEmitidaBO::QuantidadeMultipla(q, m), ok) << q << " " << m;
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_notas_relacionadas_test
