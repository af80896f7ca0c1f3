// The wholesale discount of the document: per whole pack of Multiplo
// units, or from Qtminima units, in money per unit or in percent.
#include "invoicing/entryform/items/desconto_atacado_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_teste.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/precos/valoresdescontoatacado.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_desconto_atacado_test {

namespace {

// Fixture that builds a sale in memory and a discount rule in the database. A test writes the rule
// with regra, adds items with item and compares the text that calcula makes from the sale after
// the calculation.
class DescontoAtacado : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        // RDB$DATABASE has a single row, so this inserts one PARAFAT row when the table is empty
        // and leaves an existing row as it is.
        banco.executar("INSERT INTO PARAFAT (DESCONTOATACADO) SELECT 1 FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
        // Dropped after the table is written, so that parameters loaded earlier do not hide the
        // new row.
        TParametrosBO::destruirInstancia();
        motor->VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
        motor->VendaNF().VendaAtual()->vCabecalho->SetCodpedido(QStringLiteral("00000010"));
        produtoDaVenda = std::make_shared<TProduto>();
        produtoDaVenda->SetCodprod(QStringLiteral("000010"));
        visao.textos[QStringLiteral("DataPedido")] = QStringLiteral("10/03/2026");
    }
    // The tests leave either multiplo or minima at 0 to choose between whole packs and a minimum
    // quantity. When both values are given, percentual wins over unitario.
    void regra(int multiplo, double minima, double unitario, double percentual)
    {
        banco.executar(QStringLiteral("INSERT INTO PRODUTODESCONTOATACADO (CODPROD, CODGRADE, CODEMPRESA, MULTIPLO, "
                                      "QTMINIMA, DESCUNITARIO, DESCPENCENTUAL) VALUES ('000010', '0000', '01', %1, "
                                      "%2, %3, %4)")
                           .arg(multiplo)
                           .arg(minima)
                           .arg(unitario)
                           .arg(percentual));
    }
    // Items share one product, so their quantities add up towards the same pack.
    void item(double quantidade, double preco = 2, TStatusItem status = tsAtivo, const char* unidade = "UN")
    {
        auto i = std::make_shared<TItem>();
        i->SetProduto(produtoDaVenda);
        i->SetQuantidade(quantidade);
        i->SetPrecoVenda(preco);
        i->SetStatus(status);
        i->SetUnidade(QString::fromLatin1(unidade));
        // The id follows the position in the sale, starting at 1. Cancelled items use up a number
        // too, which is why a result can jump from row 1 to row 4.
        i->SetIdItem(motor->VendaNF().VendaAtual()->vItens->Count() + 1);
        i->SetVenda(motor->VendaNF().VendaAtual().get());
        motor->VendaNF().VendaAtual()->vItens->Adiciona(i);
    }
    // The rows as "item:value" and the header's total.
    QString calcula()
    {
        // The results are left in the sale, so the object can be a temporary; rows and total are
        // read back from there.
        TDescontoAtacadoDigEmNf(*motor).PCalculaDescontoAtacado();
        QStringList linhas;
        // The list may be null, as after a transfer between branches; then the text holds the
        // header total alone.
        if (const auto& lista = motor->VendaNF().VendaAtual()->GetValoresDescontoAtacado())
            for (const TValoresdescontoatacado* l : lista->Itens())
                linhas << QStringLiteral("%1:%2").arg(l->GetId_item()).arg(l->GetVlrdesconto(), 0, 'f', 2);
        linhas << QString::number(motor->VendaNF().VendaAtual()->vCabecalho->GetDescontoAtacado(), 'f', 2);
        return linhas.join(u' ');
    }
    std::shared_ptr<TProduto> produtoDaVenda;
};

TEST_F(DescontoAtacado, PacotesInteirosDoMultiplo)
{
    regra(12, 0, 0.5, 0);
    item(10);
    item(7);
    // 10 + 7 = 17 units hold one pack of 12. The first item uses 10 of them and the second the 2
    // left: 10 × 0.5 = 5.00 and 2 × 0.5 = 1.00.
    EXPECT_EQ(calcula(), QStringLiteral("1:5.00 2:1.00 6.00"));
    EXPECT_DOUBLE_EQ(motor->RegrasItem().Descontos().ValorDescontoAtacado(), 6);
}

TEST_F(DescontoAtacado, MenosQueUmPacoteNaoTemDesconto)
{
    regra(12, 0, 0.5, 0);
    item(11);
    // 11 units do not fill a pack of 12, so there is no row at all, not a row of zero.
    EXPECT_EQ(calcula(), QStringLiteral("0.00"));
}

// A percentage values each row at price x discounted quantity x percent.
TEST_F(DescontoAtacado, PercentualSobreAQuantidadeDosPacotes)
{
    // The rule carries 0.5 per unit as well as 10 %; by unit the first row would be 5.00.
    regra(12, 0, 0.5, 10);
    item(10);
    item(7);
    // One pack of 12 at price 2: 10 × 2 × 10 % = 2.00 for the first item, 2 × 2 × 10 % = 0.40 for
    // the second.
    EXPECT_EQ(calcula(), QStringLiteral("1:2.00 2:0.40 2.40"));
}

TEST_F(DescontoAtacado, QuantidadeMinimaComTolerancia)
{
    struct Caso {
        double quantidade;
        const char* esperado;
    };
    regra(0, 10, 1, 0);
    // 9.9995 is taken as reaching the minimum of 10 and yields 9.9995 × 1, shown as 10.00; 9.99 is
    // already too far below.
    for (const Caso& c : {Caso{9.9995, "1:10.00 10.00"}, Caso{9.99, "0.00"}}) {
        SCOPED_TRACE(c.quantidade);
        // A new sale for each case, or the quantity of the first case would count towards the
        // minimum in the second.
        motor->VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
        item(c.quantidade);
        EXPECT_EQ(calcula(), QString::fromLatin1(c.esperado));
    }
}

// Cancelled items and items sold in a unit of their own neither count nor
// get a discount; a transfer between branches leaves the header alone.
TEST_F(DescontoAtacado, ItensForaDoDescontoETransferencia)
{
    regra(12, 0, 0.5, 0);
    // Registers CX as a unit of this product, which sets the item sold in CX apart from those in
    // UN.
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('000010', 'CX', '01')");
    item(10);
    item(5, 2, tsCancelado);
    item(5, 2, tsAtivo, "CX");
    item(2);
    // The items of 10 and 2 fill exactly one pack, so rows 1 and 4 get the discount and ids 2 and
    // 3 do not appear.
    EXPECT_EQ(calcula(), QStringLiteral("1:5.00 4:1.00 6.00"));

    banco.executar("UPDATE CDOPERC SET TRANSFENTREFILIAIS = 1");
    // Selected again after the update, so that the current operation carries the transfer flag.
    operacao(QStringLiteral("001"));
    // The first calculation left 6.00 in the header. As a transfer does not touch that field, it
    // has to be cleared by hand for 0.00 to be expected.
    motor->VendaNF().VendaAtual()->vCabecalho->SetDescontoAtacado(0);
    EXPECT_EQ(calcula(), QStringLiteral("0.00"));
    EXPECT_FALSE(motor->VendaNF().VendaAtual()->GetValoresDescontoAtacado());
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_desconto_atacado_test
