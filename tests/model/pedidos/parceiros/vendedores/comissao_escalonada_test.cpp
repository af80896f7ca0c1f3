// The scaled commission: the ranges of CAD_COMISSAO_ESCALONADA looked up by
// discount (bounds, overlaps, the tolerance below zero), an item's share of
// its sale and the commission of the discount it really received.
#include "model/pedidos/parceiros/vendedores/comissao_escalonada.h"
#include "model/pedidos/parceiros/vendedores/comissao_escalonada_controller.h"
#include "model/pedidos/parceiros/vendedores/comissao_escalonada_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "core/db/sql_connection.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_parceiros_vendedores_comissao_escalonada_test {

namespace {

// Checks the commission found for a discount, first by percentage alone and then for an item of a
// sale. SetUp stores the ranges of two scales; the lookup takes the first range of the asked scale
// that holds the discount and gives 0 when none does. For an item, the controller adds the item's
// part of the header's discount to its own, turns the sum into a percentage and looks that up in
// the scale chosen in PARAFAT. The order in which the ranges are stored matters, because two of
// them overlap.
class ComissaoEscalonada : public TesteComBanco {
protected:
    void SetUp() override
    {
        // In the table's order: the first range that holds a discount wins.
        faixa(1, -1, 5, 1);
        faixa(1, 5.01, 10, 2);
        // Overlaps the range before it from 8 to 10: a discount of 9 lies in both and must give 2,
        // while 10.5 is left to this one and gives 3.
        faixa(1, 8, 20, 3);
        faixa(1, 90, 100, 4);
        // Another scale over the whole span. Its 9 must never turn up for scale 1, not even in the
        // gaps, such as 20.5, where scale 1 has no range.
        faixa(0, 0, 100, 9);
    }
    void faixa(int Tipo, double Inicial, double Final, double Comissao)
    {
        // arg() writes doubles with a decimal point whatever the default locale, so 5.01 stays
        // valid SQL.
        banco.executar(QStringLiteral("INSERT INTO CAD_COMISSAO_ESCALONADA (ID, TIPO_COMISSAO, PERCENTUAL_DESCONTO_INICIAL, "
                                      "PERCENTUAL_DESCONTO_FINAL, PERCENTUAL_COMISSAO) VALUES (0, %1, %2, %3, %4)")
                           .arg(Tipo)
                           .arg(Inicial)
                           .arg(Final)
                           .arg(Comissao));
    }
    // Adds an item of quantity 1 to the sale and returns the same object the sale holds, so a
    // discount changed later through the returned pointer counts in the sale's totals. The item
    // keeps the address of Venda, which must therefore stay alive while the item is in use.
    std::shared_ptr<TItem> item(TVenda& Venda, double Preco, double Desconto = 0, const char* Tipoprod = "R",
                                TStatusItem Status = tsAtivo)
    {
        auto i = std::make_shared<TItem>();
        auto p = std::make_shared<TProduto>();
        p->SetTipoprod(QLatin1String(Tipoprod));
        i->SetProduto(p);
        i->SetPrecoVenda(Preco);
        i->SetQuantidade(1);
        i->SetDesconto(Desconto);
        i->SetStatus(Status);
        i->SetVenda(&Venda);
        Venda.vItens->Adiciona(i);
        return i;
    }
    ConexaoDosParametros conexaoParametros;
    TComissaoEscalonadaController& controle = *TComissaoEscalonadaController::get();
};

}  // namespace

TEST_F(ComissaoEscalonada, FaixaPeloDescontoNosLimitesESobreposicoes)
{
    // The bounds belong to their range (5 and 5.01), and 5.005 falls into the gap between two of
    // them. Below zero the tolerance decides, not the table: the first range starts at -1 and
    // would hold -0.2, yet only discounts down to -0.1 are accepted.
    struct Caso {
        double desconto;
        double comissao;
    } casos[] = {
        {0, 1},     {5, 1},    {5.005, 0}, {5.01, 2},  {9, 2},   {10, 2}, {10.5, 3},
        {20, 3},    {20.5, 0}, {90, 4},    {100, 4},   {-0.05, 1}, {-0.1, 1}, {-0.2, 0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(controle.RetornaComissaoPorDesconto(1, nullptr, c.desconto), c.comissao) << c.desconto;

    EXPECT_DOUBLE_EQ(controle.RetornaComissaoPorDesconto(0, nullptr, 50), 9);
    EXPECT_DOUBLE_EQ(controle.RetornaComissaoPorDesconto(7, nullptr, 50), 0);  // a scale without ranges

    // A list handed in is used instead of the table.
    auto lista = std::make_unique<TColComissaoEscalonada>(true);
    auto f = new TComissaoEscalonada;
    f->SetPercentual_Desconto_Final(50);
    f->SetPercentual_Comissao(7.5);
    lista->Adicionar(f);
    // The table has no range of scale 1 at 50, between 20 and 90, so 7.5 can only come from the
    // list. The list is moved in and is gone for the caller afterwards.
    EXPECT_DOUBLE_EQ(controle.RetornaComissaoPorDesconto(1, std::move(lista), 50), 7.5);
    EXPECT_DOUBLE_EQ(TComissaoEscalonadaController::RetornaComissaoDaLista(nullptr, 1), 0);
}

TEST_F(ComissaoEscalonada, FaixasLidasPeloDaoNaOrdemDaTabela)
{
    auto cn = banco.novaConexao();
    TComissaoEscalonadaDao dao(cn.get());
    auto faixas = dao.RetornaLista(TCondicaoSQL(QStringLiteral("TIPO_COMISSAO = :T"), {{QStringLiteral("T"), 1}}));
    ASSERT_TRUE(faixas);
    // Four of the five stored ranges: the one of scale 0 is filtered out. Index 1 must be the
    // range starting at 5.01, since the lookup relies on the order of storing.
    ASSERT_EQ(faixas->Count(), 4);
    EXPECT_GT(faixas->GetItem(0)->GetId(), 0);  // numbered by the generator
    EXPECT_EQ(faixas->GetItem(1)->GetTipo_Comissao(), tcePorDescontoConcedido);
    EXPECT_DOUBLE_EQ(faixas->GetItem(1)->GetPercentual_Desconto_Inicial(), 5.01);
    EXPECT_FALSE(dao.RetornaLista(TCondicaoSQL(QStringLiteral("TIPO_COMISSAO = 5"))));
}

// The header's discount is shared out by the items' net goods; services and
// cancelled items take no share.
TEST_F(ComissaoEscalonada, ComissaoDoDescontoRealDoItem)
{
    banco.executar("UPDATE PARAFAT SET TIPO_COMISSAO_ESCALONADA = 1");
    TVenda venda;
    venda.vCabecalho->SetDescontovlr(10);
    auto a = item(venda, 100);
    item(venda, 100);
    item(venda, 50, 0, "S");
    item(venda, 500, 0, "R", tsCancelado);

    // The active goods sum to 200, so an item of 100 carries half. Of the header's 10 it takes 5,
    // which is 5 % of its price and still inside the first range. With the service and the
    // cancelled item counted, the base would be 750.
    EXPECT_DOUBLE_EQ(controle.RetornaPercentualRateio(*a), 50);
    EXPECT_DOUBLE_EQ(controle.RetornaComissaoItem(*a), 1);  // 5 % off

    // 6 of its own and 4.85 of the header's: 10.85 % off.
    a->SetDesconto(6);
    // The share follows net values: 100 less 6 leaves 94, and the other item brings the base to
    // 194, about 48.45 %.
    EXPECT_NEAR(controle.RetornaPercentualRateio(*a), 94.0 / 194 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(controle.RetornaComissaoItem(*a), 3);

    // Nothing sold counts as everything given away.
    auto gratis = item(venda, 0);
    // A price of 0 leaves nothing to divide by; the discount is taken as 100 %, the upper bound of
    // the last range.
    EXPECT_DOUBLE_EQ(controle.RetornaComissaoItem(*gratis), 4);
}

TEST_F(ComissaoEscalonada, VendaSemMercadoriasNaoRateiaODescontoDoCabecalho)
{
    banco.executar("UPDATE PARAFAT SET TIPO_COMISSAO_ESCALONADA = 1");
    TVenda venda;
    venda.vCabecalho->SetDescontovlr(50);
    auto servico = item(venda, 100, 9, "S");
    EXPECT_DOUBLE_EQ(controle.RetornaPercentualRateio(*servico), 0);
    // 9 off 100 lies in the range from 5.01 to 10. Had the header's 50 come in, 59 % would have
    // met no range and given 0.
    EXPECT_DOUBLE_EQ(controle.RetornaComissaoItem(*servico), 2);  // its own 9 % only

    // An item that belongs to no sale has nothing to be shared with, so the call throws. The try
    // block is used because the start of the message is checked too, and FAIL() catches the case
    // where nothing is thrown.
    TItem avulso;
    try {
        controle.RetornaPercentualRateio(avulso);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao retornar o percentual de rateio:\rMotivo: ")));
    }
}

}  // namespace teste_model_pedidos_parceiros_vendedores_comissao_escalonada_test
