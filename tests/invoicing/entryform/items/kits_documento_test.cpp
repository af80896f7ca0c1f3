// Kits sold as their components: inserted in one run with their kit line,
// numbered in the document, deleted as a whole.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/kits/documentokit.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kititem.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_kits_documento_test {

using ::testing::ElementsAre;

namespace {

// The kit dialog of a test: each component of the register as a sale item
// of quantity 2 and price 5, the line's surcharge as set.
class KitRoteirizado : public SenhasRoteirizadas {
public:
    // The opening is recorded before the choice to give up, so a test can tell a dialog that was
    // opened and abandoned from one that never opened. A null return means giving up and leaves
    // Kit untouched. Otherwise the components come back as a new list, while the kit line's own
    // values are written into the Kit received.
    std::shared_ptr<TColItens> DetalhamentoDeKit(std::unique_ptr<TKitcab>& Kit, const TAberturaKit& Abertura) override
    {
        ++aberturas;
        modo = Abertura.Modo;
        sequencial = Abertura.SequencialKit;
        // -1 marks an opening without a list of current items, which a count of 0 could not be
        // told from.
        itensAtuais = Abertura.Itens ? Abertura.Itens->Count() : -1;
        if (desiste)
            return nullptr;
        auto itens = std::make_shared<TColItens>(Abertura.Venda);
        for (const TKititem* c : Kit->GetItens()->Itens()) {
            auto produto = std::make_shared<TProduto>();
            produto->SetCodprod(c->GetCodprod());
            auto item = std::make_shared<TItem>();
            item->SetProduto(produto);
            item->SetQuantidade(quantidade);
            item->SetPrecoVenda(preco);
            // Half the surcharge goes to each component, so the halves add up to the line's
            // surcharge only for a kit of two components, as the fixture's is. A surcharge of 1
            // gives 0.5 each.
            item->SetAcrescimo(acrescimo / 2);
            itens->Adiciona(item);
        }
        Kit->SetQuantidade(quantidade);
        // The kit's unit price is the sum of its two components' prices: 2 * 5 = 10 by default, 12
        // once a test sets the price to 6.
        Kit->SetPcounitario(2 * preco);
        Kit->SetVlracrescimo(acrescimo);
        return itens;
    }
    int aberturas = 0;
    bool desiste = false;
    double acrescimo = 0;
    // Tests change these between calls, so that rows written by a later call differ from those
    // already stored.
    double quantidade = 2, preco = 5;
    QString modo;
    int sequencial = -1, itensAtuais = -1;
};

// Kit 7 is sold as product 000090 and has two components, 000091 and 000092. The current sale's
// header and the engine's order header both carry the key 01 / 51 / 00000010, under which the
// tests look for the rows.
class KitsDocumento : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        // Both collaborators are set on the class and not on an object of the test, so they would
        // outlive this fixture if TearDown did not clear them.
        TItemBO::DefinirEstoque([](TSQLConnection* c) { return std::make_shared<TEstoqueBO>(c); });
        TItemBO::DefinirImpostos(std::make_shared<TImpostosPedido>());
        produto(QStringLiteral("000090"), 10);
        produto(QStringLiteral("000091"), 3);
        produto(QStringLiteral("000092"), 2);
        banco.executar("INSERT INTO KITCAB (ID_KIT, CODPROD, TIPOPRECO) VALUES (7, '000090', 0)");
        banco.executar("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) VALUES (7, '000091', '0000', 1)");
        banco.executar("INSERT INTO KITITEM (ID_KIT, CODPROD, CODGRADE, QUANTIDADE) VALUES (7, '000092', '0000', 1)");
        // The sale has to exist before its header is filled in below, since VendaAtual() is
        // dereferenced there.
        motor->VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
        auto cab = std::make_shared<TPedidoc>();
        cab->SetCodempresa(QStringLiteral("01"));
        cab->SetTipopedido(QStringLiteral("51"));
        cab->SetCodpedido(QStringLiteral("00000010"));
        cab->SetCodcliente(QStringLiteral("00000001"));
        motor->VendaNF().VendaAtual()->vCabecalho = cab;
        // This is a copy, so it comes after the key fields are set; a later change to cab would
        // reach only the sale.
        motor->PedidoC() = *cab;
    }
    void TearDown() override
    {
        TesteRegrasItem::TearDown();
        TItemBO::destruirInstancia();
        TItemBO::DefinirEstoque({});
        TItemBO::DefinirImpostos(nullptr);
    }
    // Gives each row of the order as product:item:kit sequence:unit price, such as
    // "000091:1:1:5.00". LIST takes no order of its own, so the rows are sorted in the inner
    // query. A null in one of the joined columns makes the whole entry null, and LIST skips it.
    QString linhas()
    {
        return banco
            .valor("SELECT LIST(CODPROD || ':' || ID_ITEM || ':' || IDSEQKIT || ':' || CAST(PRECOUNIT AS NUMERIC(9,2)), "
                   "' ') FROM (SELECT * FROM PEDIDOI WHERE CODPEDIDO = '00000010' ORDER BY ID_ITEM)")
            .toString();
    }
    // Gives the kit lines as sequence:kit, such as "1:7 2:7". There is no filter by document, so a
    // line stored under another key would show up too.
    QString kits()
    {
        return banco
            .valor("SELECT LIST(IDSEQKIT || ':' || ID_KIT, ' ') FROM (SELECT * FROM DOCUMENTOKIT ORDER BY IDSEQKIT)")
            .toString();
    }
    TKitsDocumentoDigEmNf& kitsDoc() { return regras().KitsDocumento(); }

    KitRoteirizado dialogo;
    // It holds the address of dialogo and so must be declared after it: members are destroyed in
    // reverse order, and the substitution ends while the dialog still exists.
    Registro<IDialogosDigEmNf>::Substituicao dialogosKit{&dialogo};
};

// Two kits get sequences 1 and 2; after the first is deleted the next one
// gets 3, and the kit lines follow the rows.
TEST_F(KitsDocumento, SequenciasDosKitsAposExclusao)
{
    ASSERT_TRUE(kitsDoc().FInsereItensKit(QStringLiteral("000090"), false));
    ASSERT_TRUE(kitsDoc().FInsereItensKit(QStringLiteral("000090"), false));
    EXPECT_EQ(linhas(), QStringLiteral("000091:1:1:5.00 000092:2:1:5.00 000091:3:2:5.00 000092:4:2:5.00"));
    EXPECT_EQ(kits(), QStringLiteral("1:7 2:7"));
    // The order's items in memory follow the table: two kits of two components each.
    EXPECT_EQ(motor->PedidoI().size(), 4);

    mensagens.responder(true);
    ASSERT_TRUE(kitsDoc().FExcluiKit(1, false));
    EXPECT_EQ(mensagens.textos().first(),
              QStringLiteral("Esse item pertence ao kit \"000090\". Ao excluir esse item os outros itens desse kit "
                             "também serão excluídos.\rDeseja excluir o kit completo?"));
    // The remaining rows keep their item numbers 3 and 4 and their sequence 2; nothing is
    // renumbered.
    EXPECT_EQ(linhas(), QStringLiteral("000091:3:2:5.00 000092:4:2:5.00"));
    EXPECT_EQ(kits(), QStringLiteral("2:7"));

    ASSERT_TRUE(kitsDoc().FInsereItensKit(QStringLiteral("000090"), false));
    // Counting the kits left would give 1 + 1 = 2, a sequence still in use. The new kit gets 3,
    // and its items likewise go on at 5 and 6.
    EXPECT_EQ(kits(), QStringLiteral("2:7 3:7"));
    EXPECT_EQ(linhas(),
              QStringLiteral("000091:3:2:5.00 000092:4:2:5.00 000091:5:3:5.00 000092:6:3:5.00"));

    // No keeps every row.
    mensagens.responder(false);
    EXPECT_FALSE(kitsDoc().FExcluiKit(2, false));
    EXPECT_EQ(kits(), QStringLiteral("2:7 3:7"));
}

// A surcharge is folded into each component's price; a kit line that cannot
// be stored leaves none of the components.
TEST_F(KitsDocumento, AcrescimoNoPrecoEFalhaSemResto)
{
    dialogo.acrescimo = 1;
    ASSERT_TRUE(kitsDoc().FInsereItensKit(QStringLiteral("000090"), false));
    // The price already holds the surcharge, 5 + 0.5 = 5.50, so the surcharge column has to be
    // zero or the amount would count twice.
    EXPECT_EQ(banco.valor("SELECT LIST(CAST(ACRESCIMOVLR AS NUMERIC(9,2)), ' ') FROM PEDIDOI").toString(),
              QStringLiteral("0.00 0.00"));
    EXPECT_EQ(linhas(), QStringLiteral("000091:1:1:5.50 000092:2:1:5.50"));
    // The next sequence's kit line is already there: the insert fails.
    banco.executar("INSERT INTO DOCUMENTOKIT (CODEMPRESA, TIPODOCTO, CODDOCTO, IDSEQKIT, ID_KIT) "
                   "VALUES ('01', '51', '00000010', 2, 7)");
    const QString antes = linhas();
    try {
        kitsDoc().FInsereItensKit(QStringLiteral("000090"), false);
        FAIL() << "sem erro";
    } catch (const Exception& e) {
        // Only the start of the message is compared; what follows the line break is left open.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Houve um erro ao inserir os itens de kit.\r")));
    }
    EXPECT_EQ(linhas(), antes);
}

// Altering a kit details it again with its current items: the component
// rows and the kit line take the new values in place, the sale's items too;
// giving up changes nothing.
TEST_F(KitsDocumento, AlteracaoDoKit)
{
    ASSERT_TRUE(kitsDoc().FInsereItensKit(QStringLiteral("000090"), false));
    ASSERT_TRUE(kitsDoc().FInsereItensKit(QStringLiteral("000090"), false));
    dialogo.quantidade = 3;
    dialogo.preco = 6;
    ASSERT_TRUE(kitsDoc().FAlteraKit(2, false));
    EXPECT_EQ(dialogo.modo, QStringLiteral("A"));
    EXPECT_EQ(dialogo.sequencial, 2);
    // Two items and not four: the dialog receives the components of kit 2 alone, not all the items
    // of the document.
    EXPECT_EQ(dialogo.itensAtuais, 2);
    EXPECT_EQ(linhas(), QStringLiteral("000091:1:1:5.00 000092:2:1:5.00 000091:3:2:6.00 000092:4:2:6.00"));
    EXPECT_EQ(banco.valor("SELECT LIST(CAST(QUANTIDADE AS INTEGER), ' ') FROM (SELECT * FROM PEDIDOI ORDER BY ID_ITEM)")
                  .toString(),
              QStringLiteral("2 2 3 3"));
    EXPECT_EQ(banco.valor("SELECT LIST(IDSEQKIT || ':' || CAST(QUANTIDADE AS INTEGER) || ':' || "
                          "CAST(PCOUNITARIO AS INTEGER), ' ') FROM (SELECT * FROM DOCUMENTOKIT ORDER BY IDSEQKIT)")
                  .toString(),
              QStringLiteral("1:2:10 2:3:12"));
    ASSERT_EQ(motor->VendaNF().VendaAtual()->vItens->Count(), 4);
    // Positions start at 0, so item 2 is the first component of the second kit.
    EXPECT_DOUBLE_EQ(motor->VendaNF().VendaAtual()->vItens->GetItem(2)->GetQuantidade(), 3);
    // The first kit has two items of 2 * 5 = 10 and the altered one two items of 3 * 6 = 18, which
    // makes 56.
    EXPECT_DOUBLE_EQ(motor->VendaNF().VendaAtual()->vItens->RetornaTotal(), 2 * 10 + 2 * 18);

    dialogo.desiste = true;
    // A quantity of 9 appears nowhere else, so it would show in the rows if the abandoned change
    // were written.
    dialogo.quantidade = 9;
    EXPECT_FALSE(kitsDoc().FAlteraKit(2, false));
    // No kit line has sequence 0, and the call returns false for it as well.
    EXPECT_FALSE(kitsDoc().FAlteraKit(0, false));
    EXPECT_EQ(banco.valor("SELECT LIST(CAST(QUANTIDADE AS INTEGER), ' ') FROM (SELECT * FROM PEDIDOI ORDER BY ID_ITEM)")
                  .toString(),
              QStringLiteral("2 2 3 3"));
}

// A grade-less component without a grade in the register stops the kit
// before the dialog; giving up in the dialog writes nothing.
TEST_F(KitsDocumento, CadastroInvalidoEDesistencia)
{
    banco.executar("UPDATE KITITEM SET CODGRADE = ' ' WHERE CODPROD = '000092'");
    EXPECT_FALSE(kitsDoc().FInsereItensKit(QStringLiteral("000090"), false));
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Existe(m) item(ns) com erro no cadastro desse kit. "
                                                               "\rAcesse a rotina de manutenção de kit e faça essa "
                                                               "correção.")));
    // The dialog was never opened, so the refusal came from the check of the register and not from
    // the user.
    EXPECT_EQ(dialogo.aberturas, 0);
    // With the grades valid again, the next refusal can only come from giving up in the dialog.
    banco.executar("UPDATE KITITEM SET CODGRADE = '0000'");
    dialogo.desiste = true;
    EXPECT_FALSE(kitsDoc().FInsereItensKit(QStringLiteral("000090"), false));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOI").toInt(), 0);
    // 000091 is just a component and has no KITCAB row of its own.
    EXPECT_FALSE(kitsDoc().FInsereItensKit(QStringLiteral("000091"), false));
}

// The kit lines of a pre-sale are keyed to the new order.
TEST_F(KitsDocumento, KitsDoDavParaONovoPedido)
{
    banco.executar("INSERT INTO DOCUMENTOKIT (CODEMPRESA, TIPODOCTO, CODDOCTO, IDSEQKIT, ID_KIT, QUANTIDADE) "
                   "VALUES ('02', '55', '00000077', 1, 7, 3)");
    // The new order's number comes before the pre-sale's: 00000010 is the key the lines receive,
    // 00000077 the one they are read by.
    const auto lista =
        kitsDoc().FImportaDocumentoKitDAV(QStringLiteral("02"), QStringLiteral("55"), QStringLiteral("00000010"),
                                          QStringLiteral("00000077"));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 1);
    const TDocumentokit* d = lista->GetItem(0);
    // Company and type change as well, from 02 / 55 to the 01 / 51 of the current order, while the
    // quantity is carried over.
    EXPECT_EQ(d->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(d->GetTipodocto(), QStringLiteral("51"));
    EXPECT_EQ(d->GetCoddocto(), QStringLiteral("00000010"));
    EXPECT_DOUBLE_EQ(d->GetQuantidade(), 3);
    // A pre-sale without kit lines gives a null list, not an empty one, so callers have to test it
    // before use.
    EXPECT_FALSE(kitsDoc().FImportaDocumentoKitDAV(QStringLiteral("02"), QStringLiteral("55"),
                                                   QStringLiteral("00000010"), QStringLiteral("00000078")));
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_kits_documento_test
