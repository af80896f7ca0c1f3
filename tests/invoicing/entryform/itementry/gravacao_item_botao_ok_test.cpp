/*
 * Exercises the OK button of the item entry: saving, refusing, and putting the form back in order
 * afterwards. Items live in two places, the PEDIDOI table and the engine's list, and the tests set
 * them up separately to see whether the list was read again from the table. Each test arranges
 * parameters, header or item, calls clicarOk and then compares table, list, messages and enabled
 * controls. The header group must end up enabled after success, refusal and failure alike.
 */
#include "gravacao_item_cenario.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "support/falha.h"

#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_itementry_gravacao_item_botao_ok_test {

using ::testing::ElementsAre;

namespace {

class BotaoOkItem : public CenarioGravacaoItem {
protected:
    // Writes straight to the table of order 000100 without going through OK. The engine's list is
    // not touched, so such an item shows up there only after a re-read or an explicit append.
    void itemGravado(int IdItem, const char* CodProd)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, CANCELADO) VALUES ('01', '51', "
                                      "'000100', '00000001', '%1', '0000', %2, 1, 10, 'N')")
                           .arg(QLatin1String(CodProd))
                           .arg(IdItem));
    }
};

// After OK the item list is read again and stays on the item it was on;
// the header group is back, the FCI field cleared.
TEST_F(BotaoOkItem, RefazListaDeItensNoMesmoItem)
{
    itemGravado(1, "000001");
    itemGravado(2, "000001");
    // The free text has 68 characters, more than the 60 expected in the list below, so it shows
    // the cut. Item 1 gets no such row here.
    banco.executar("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE) VALUES "
                   "('01', '51', '000100', '000001', 2, 'CANETA AZUL COM A TAMPA TRANSPARENTE E O CORPO DE "
                   "PLASTICO RECICLADO')");
    // These entries carry nothing but their number, so the descriptions checked after OK must come
    // from the re-read.
    for (int id : {1, 2}) {
        TPedidoi item;
        item.SetId_Item(id);
        motor->PedidoI().append(item);
    }
    motor->Itens().DefinirPosicaoItem(1); // the cursor on item 2
    // The item being entered gets the next free number, which makes three items once it is saved.
    motor->Itens().DefinirIdItemAtual(3);
    painel({{"EdtCodFCI", "12345678-1234-1234-1234-123456789012"}});

    clicarOk();

    // The size is asserted first because the at() calls below need valid positions.
    ASSERT_EQ(motor->PedidoI().size(), 3);
    // Compares the item's number and not the bare position, so it proves that the cursor is on the
    // same item in the rebuilt list.
    EXPECT_EQ(motor->PedidoI().at(motor->Itens().PosicaoItem()).GetId_Item(), 2);
    EXPECT_EQ(motor->PedidoI().at(0).GetDescricaoLivre(), QStringLiteral("CANETA AZUL"));
    EXPECT_EQ(motor->PedidoI().at(1).GetDescricaoLivre().size(), 60);
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("GBCab")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtLeftItem")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("BtFCI")));
    EXPECT_EQ(visao.Texto(QStringLiteral("EdtCodFCI")), QString());
    EXPECT_EQ(visao.atualizacoesGrades, 1);
}

// A sales return against an order that came from the NFC-e checkout is
// refused unless returns are made item by item; the list is re-read all
// the same.
TEST_F(BotaoOkItem, DevolucaoDeNFCeRecusadaSemDevolucaoPorItem)
{
    // Without a WHERE this marks all operations as sales returns, including the 001 that the
    // header below uses.
    banco.executar("UPDATE CDOPERC SET DEVVENDA = 'S'");
    // Type 55 and number 000900 must match the return fields of the header below, which is how the
    // original order and its 'NC' are found.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPODOCTO) "
                   "VALUES ('01', '55', '000900', '00000001', 'NC')");
    TPedidoc cab;
    cab.SetCodempresa(QStringLiteral("01"));
    cab.SetCodoper(QStringLiteral("001"));
    cab.SetTipopedidodevolucao(QStringLiteral("55"));
    cab.SetCodpedidodevolucao(QStringLiteral("000900"));
    motor->PedidoC() = cab;
    itemGravado(1, "000001");
    motor->Itens().DefinirIdItemAtual(2);

    clicarOk();

    EXPECT_THAT(dialogos.textos(), ElementsAre("Para realizar a devolução de vendas para NFC-e, é necessário que o "
                                               "sistema esteja configurado para utilizar devolução por item."));
    EXPECT_EQ(itensGravados(), 1);
    // Item 1 was put in the table alone, so its presence here shows the re-read, and the size of 1
    // shows that the refused item 2 was not kept.
    EXPECT_EQ(motor->PedidoI().size(), 1);
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("GBCab")));
}

// With vehicle data required for the product's group, OK focuses the
// vehicle button and saves nothing.
TEST_F(BotaoOkItem, ProdutoQueExigeVeiculoFocaBotaoVeiculo)
{
    // The two parameters work together: the integer 1 turns the demand on, and the text lists the
    // product groups it applies to, parted by semicolons.
    banco.executar("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('EMITENFVEICULO', 'I', 1) "
                   "MATCHING (ID_DESCRICAO)");
    banco.executar("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('EMITENFVEICULOGRUPO', "
                   "'S', '005;001') MATCHING (ID_DESCRICAO)");

    clicarOk();

    EXPECT_THAT(dialogos.textos(), ElementsAre("O produto informado exige informações sobre o veículo.\rClique no "
                                               "botão \"Veículo\" para informar."));
    EXPECT_EQ(visao.foco, QStringLiteral("btnDadosVeiculo"));
    EXPECT_EQ(itensGravados(), 0);

    // Without the vehicle button the item goes on.
    dialogos.limpar();
    // Nothing but the button's visibility changes between the two clicks, so the demand for
    // vehicle data depends on the button being shown.
    visao.Mostrar(QStringLiteral("btnDadosVeiculo"), false);
    clicarOk();
    EXPECT_EQ(itensGravados(), 1);
}

// An item that already carries its vehicle data is saved.
TEST_F(BotaoOkItem, ProdutoComDadosDoVeiculoGrava)
{
    // The same parameters that cause the refusal in the previous test, so the vehicle object set
    // below is what lets the item through.
    banco.executar("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('EMITENFVEICULO', 'I', 1) "
                   "MATCHING (ID_DESCRICAO)");
    banco.executar("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('EMITENFVEICULOGRUPO', "
                   "'S', '005;001') MATCHING (ID_DESCRICAO)");
    // An item is created only when the engine has none, so that one already set up keeps its data.
    if (!motor->VendaNF().ItemAtual())
        motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
    // A vehicle object with no field filled in is enough: its presence counts here, not its
    // content.
    motor->VendaNF().ItemAtual()->SetPedidoiVeiculo(std::make_shared<TPedidoiVeiculo>());

    clicarOk();

    // Other messages are tolerated, and an empty list passes too; the count after the loop is what
    // proves the saving.
    for (const QString& texto : dialogos.textos())
        EXPECT_FALSE(texto.contains(QStringLiteral("veículo"))) << texto.toStdString();
    EXPECT_EQ(itensGravados(), 1);
}

// A failure inside the confirmation leaves the header group enabled again.
TEST_F(BotaoOkItem, FalhaDevolveGrupoDoCabecalho)
{
    // Changes a copy and hands the whole set back, so the other operations stay as they were and
    // only this step of the confirmation fails.
    auto operacoes = gravacao().Operacoes();
    operacoes.CodProdExit2 = nullptr;
    gravacao().DefinirOperacoes(operacoes);
    EXPECT_EQ(falha([&] { clicarOk(); }), QStringLiteral("Rotina não implementada!"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("GBCab")));
}

}  // namespace

}  // namespace teste_invoicing_entryform_itementry_gravacao_item_botao_ok_test
