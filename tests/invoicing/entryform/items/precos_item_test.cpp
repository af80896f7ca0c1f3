// The price proposed for an item: grade, promotion, sale type, price list
// and first price in that order, raised by the payment term and turned into
// the unit of sale; the unit rows' own prices; the unit check.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "core/db/cache_execucao.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/unidades/produnid.h"
#include "invoicing/entryform/items/precos_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_precos_item_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The SQL texts below repeat this code as a literal, so a change here has to be made there as
// well.
const QString kProduto = QStringLiteral("000100");

// Each test sets what the price rules read, such as the sale type, payment term, unit and customer
// on the view or the list number in Precos(), and then asks for the price. The four sale prices,
// the grade price and the promotion all differ, so the number that comes back tells which rule
// won.
class PrecosItem : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        // Prices 10, 20, 30 and 40; a promotion at 8 from 01/03 to 31/03.
        produto(kProduto, 10, 20, 30, 40, QStringLiteral("PRECOPROMO, DATAINIPROMO, DATAFIMPROMO"),
                QStringLiteral("8, '2026-03-01', '2026-03-31'"));
        // Three sale types with different effects: 0002 fixes price 2 and leaves the promotion
        // out, 0004 follows the price list chosen on screen, and 0006 is a cost type, for which a
        // unit row has no price.
        banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, DESCONSIDERA_PRECO_PROMOCIONAL) "
                       "VALUES ('0002', 'ATACADO', 2, 1)");
        banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, DESCONSIDERA_PRECO_PROMOCIONAL) "
                       "VALUES ('0004', 'LISTA', 4, 0)");
        banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, DESCONSIDERA_PRECO_PROMOCIONAL) "
                       "VALUES ('0006', 'CUSTO', 6, 0)");
        visao.textos[QStringLiteral("CodProd")] = kProduto;
        visao.textos[QStringLiteral("Unidade")] = QStringLiteral("UN");
    }
    // Asks for the price with conversion to the unit on screen turned on. Without an argument the
    // grade is "0000", which stands for no grade.
    double preco(const QString& grade = QStringLiteral("0000"))
    {
        return regras().FPrecoPadrao(true, kProduto, grade);
    }
    // Without an end date the promotion does not count. Tests of the lower rules call this first,
    // since the 8 would otherwise win over them.
    void semPromocao() { banco.executar("UPDATE PRODUTO SET DATAFIMPROMO = NULL"); }
};

TEST_F(PrecosItem, GradeAtivaVenceAPromocaoOTipoDeVendaEAsListas)
{
    // The two grades carry the same price of 15 and differ only in ATIVA, so the flag alone
    // explains the different results.
    banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) VALUES ('000100', '0001', 'S', 15)");
    banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) VALUES ('000100', '0002', 'N', 15)");
    // The type is typed without its leading zeros and still finds 0002.
    visao.textos[QStringLiteral("TipoVenda")] = QStringLiteral("2");
    // Price list 3 is chosen as well; a result of 30 would mean that the list had won over the
    // grade or the sale type.
    motor->RegrasItem().Precos().DefinirNumPrecoAtual(3);

    EXPECT_DOUBLE_EQ(preco(QStringLiteral("0001")), 15);
    // An inactive grade has no price of its own; the sale type leaves the
    // promotion out and asks price 2.
    EXPECT_DOUBLE_EQ(preco(QStringLiteral("0002")), 20);
}

TEST_F(PrecosItem, PromocaoEmCursoMostraORotulo)
{
    // 8 holds with the end on 31/03 and no longer with it on 09/03, so the date the rules work
    // with lies after 09/03 and not after 31/03.
    EXPECT_DOUBLE_EQ(preco(), 8);
    EXPECT_TRUE(visao.Visivel(QStringLiteral("Promocao")));
    EXPECT_EQ(visao.Texto(QStringLiteral("Promocao")), QStringLiteral("Produto em Promoção"));

    // Over after its last day.
    banco.executar("UPDATE PRODUTO SET DATAFIMPROMO = '2026-03-09'");
    EXPECT_DOUBLE_EQ(preco(), 10);
    // Asking for the price also sets the label, and a later call without promotion has to hide
    // what an earlier one showed.
    EXPECT_FALSE(visao.Visivel(QStringLiteral("Promocao")));
}

TEST_F(PrecosItem, PromocaoSemPrecoAvisaEPropoePrecoDeVenda)
{
    // The promotion is still in course but its price is 0. The rules warn and go on to the sale
    // price, 12.5, instead of proposing 0.
    banco.executar("UPDATE PRODUTO SET PRECOPROMO = 0, PRECO = 12.5");

    EXPECT_DOUBLE_EQ(preco(), 12.5);
    EXPECT_THAT(mensagens.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("O preço promocional do produto 000100 é menor que ZERO. Este produto será\r"
                                           "vendido com o preço de venda atual: 12,5")));
}

// A case pairs the sale type as typed and the chosen list with the price and the text of the
// status panel; an empty painel expects that nothing was written there.
struct CasoLista {
    const char* caso;
    const char* tipoVenda;
    int numPreco;
    double esperado;
    const char* painel;
};

TEST_F(PrecosItem, TipoDeVendaOuListaEscolhidaComSetaParaBaixo)
{
    semPromocao();
    banco.executar("UPDATE CADUSUA SET PRECOSAALTERAR = '1/2/3/4' WHERE USUARIO = 'MARIA'");
    // List number 0 means none chosen yet and gives price 1 without a hint. Type "4" lets list 2
    // decide, hence 20. Type "2" keeps to price 2, so list 4 changes nothing: the price is 20 and
    // not 40, and no list is offered.
    const CasoLista casos[] = {
        {"sem tipo de venda, lista ainda não escolhida", "", 0, 10, ""},
        {"sem tipo de venda, lista 3", "", 3, 30, "Itens - (Preço 3) - Pressione <Seta p/ Baixo> p/ visualizar Preço 4"},
        {"tipo de venda que usa a lista, lista 2", "4", 2, 20,
         "Itens - (Preço 2) - Pressione <Seta p/ Baixo> p/ visualizar Preço 3"},
        {"tipo de venda de preço 2, lista 4 ignorada", "2", 4, 20, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Cleared for each case, since the last one expects an empty panel right after a case that
        // wrote to it.
        visao.paineis.clear();
        // The saved status is the text the panel begins with; the price number and the key hint
        // are added behind it.
        motor->RegrasItem().Precos().DefinirStatusPrecoSalvo(QStringLiteral("Itens"));
        visao.textos[QStringLiteral("TipoVenda")] = QLatin1String(c.tipoVenda);
        motor->RegrasItem().Precos().DefinirNumPrecoAtual(c.numPreco);
        EXPECT_DOUBLE_EQ(preco(), c.esperado);
        EXPECT_EQ(visao.Painel(1), QString::fromUtf8(c.painel));
    }
}

TEST_F(PrecosItem, PrazoAumentaOPrecoAntesDaConversaoDeUnidade)
{
    semPromocao();
    // A base of 100 keeps the sums easy to follow: the term adds 10 per cent and gives 110, CX
    // multiplies by 12 and gives 1320, DZ divides by 12 and gives about 9.17.
    banco.executar("UPDATE PRODUTO SET PRECO = 100");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, AUMENTOPRECO1) VALUES ('001', 'PRAZO', 10)");
    banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, MULTDIVIDE, FATORCONVERSAO) VALUES ('CX', 'CAIXA', 'M', 12)");
    banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, MULTDIVIDE, FATORCONVERSAO) VALUES ('DZ', 'DUZIA', 'D', 12)");
    visao.textos[QStringLiteral("CodPrazo")] = QStringLiteral("001");

    // The results go through a percentage and a division, so they are compared with a small
    // tolerance instead of exactly.
    EXPECT_NEAR(preco(), 110, 1e-9);
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("CX");
    EXPECT_NEAR(preco(), 1320, 1e-9);
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("DZ");
    EXPECT_NEAR(preco(), 110.0 / 12, 1e-9);
    // Without Converter the unit plays no part.
    EXPECT_NEAR(regras().FPrecoPadrao(false, kProduto, QStringLiteral("0000")), 110, 1e-9);
}

// A purchase return under PARANF's "price of the entry invoice" takes the
// price the product was bought at on the returned invoice, and neither the
// promotion, the payment term nor the unit change it; the sale price rules
// come back with the parameter off.
TEST_F(PrecosItem, DevolucaoDeCompraFicaComOPrecoDaNotaDeEntrada)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVCMP) VALUES ('003', 'A', 'S')");
    // The screen holds a customer while the entry invoice holds a supplier. CODCLIENTE on the
    // supplier's row links the two: 00000001 leads to F1 and so to the invoice.
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('F1', 'F', '00000001')");
    banco.executar("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, PRECONF) "
                   "VALUES ('01', '000321', 'F1', '000100', '0000', 4, 6.25)");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, AUMENTOPRECO1) VALUES ('001', 'PRAZO', 10)");
    banco.executar("UPDATE PARANF SET PRECODEVOLUCAOCOMPRAS = 1");
    TParametrosBO::destruirInstancia();
    operacao(QStringLiteral("003"));
    motor->Devolucao().DefinirDocumentoDevolvido(QStringLiteral("000321"));
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    // The term and the unit are filled in, and the promotion is in course, only to show that none
    // of them moves the price away from the 6.25 of the invoice.
    visao.textos[QStringLiteral("CodPrazo")] = QStringLiteral("001");
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("CX");

    EXPECT_DOUBLE_EQ(regras().FPrecoPadrao(true, kProduto, QString()), 6.25);
    // Another supplier's invoice of the same number holds nothing of it.
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000002");
    // The result is 0 and not a sale price: when the returned invoice is not found, the rules do
    // not fall back on the price lists.
    EXPECT_DOUBLE_EQ(regras().FPrecoPadrao(true, kProduto, QString()), 0);

    banco.executar("UPDATE PARANF SET PRECODEVOLUCAOCOMPRAS = 0");
    // The parameter changed again, so the instance loaded with the earlier value has to go.
    TParametrosBO::destruirInstancia();
    // The promotion is back with the term on top: 8 plus 10 per cent is 8.8. Conversion is off, so
    // the unit CX plays no part.
    EXPECT_NEAR(regras().FPrecoPadrao(false, kProduto, QStringLiteral("0000")), 8.8, 1e-9);
}

TEST_F(PrecosItem, UnidadeSemCadastroNaConversaoDaPrecoZero)
{
    // The product has a promotion price of 8, but without a factor for FD it is not passed on
    // unconverted; the rules report an error and propose 0.
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("FD");

    EXPECT_DOUBLE_EQ(preco(), 0);
    EXPECT_THAT(mensagens.textos(TipoMensagem::Erro),
                ElementsAre(QStringLiteral(
                    "Atenção: não localizou a unidade ao tentar converter o preço.\rCHAMAR SUPORTE ...")));
}

TEST_F(PrecosItem, OperacaoDoSusFicaComPreco1OuPreco2)
{
    // The test adds the column itself because the test schema does not have it. Its presence is
    // enough to change the price: an operation not marked 'S' gets price 2, even over an active
    // grade and a running promotion.
    banco.executar("ALTER TABLE CDOPERC ADD USASUSNF VARCHAR(1)");
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, USASUSNF) VALUES ('002', '1', 'S')");
    banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) VALUES ('000100', '0001', 'S', 15)");

    // Grade price and promotion give way to price 2 ...
    EXPECT_DOUBLE_EQ(preco(QStringLiteral("0001")), 20);
    EXPECT_DOUBLE_EQ(preco(), 20);
    // ... or to price 1 where the operation bills the health system.
    operacao(QStringLiteral("002"));
    // Operation 002 is marked 'S', so the same grade now gets price 1, which is 10, instead of the
    // 15 of the grade.
    EXPECT_DOUBLE_EQ(preco(QStringLiteral("0001")), 10);
}

TEST_F(PrecosItem, PrecoDaUnidadePeloTipoDeVendaOuPelaLista)
{
    // The unit row is built in memory and never stored; the method takes its prices from the
    // object it is given.
    TProdunid cx;
    cx.SetPreco(100);
    cx.SetPreco2(90);
    cx.SetPreco3(0);
    motor->RegrasItem().Precos().DefinirStatusPrecoSalvo(QStringLiteral("Itens"));

    motor->RegrasItem().Precos().DefinirNumPrecoAtual(2);
    EXPECT_DOUBLE_EQ(regras().FPrecoPadraoPorUnidade(cx), 90);
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Itens - (Preço 2) - Pressione <Seta p/ Baixo> p/ visualizar Preço 3"));
    // A list without a price falls back on the unit's first.
    motor->RegrasItem().Precos().DefinirNumPrecoAtual(3);
    // List 3 is chosen, but the unit's third price is 0, which counts as no price.
    EXPECT_DOUBLE_EQ(regras().FPrecoPadraoPorUnidade(cx), 100);
    // A cost sale type has no unit price: the first.
    visao.textos[QStringLiteral("TipoVenda")] = QStringLiteral("0006");
    // List 2 is set on purpose: the unit has a second price of 90, so the 100 shows that the cost
    // type sets the list aside as well.
    motor->RegrasItem().Precos().DefinirNumPrecoAtual(2);
    EXPECT_DOUBLE_EQ(regras().FPrecoPadraoPorUnidade(cx), 100);
    // A sale type of price 2 decides over the list.
    visao.textos[QStringLiteral("TipoVenda")] = QStringLiteral("0002");
    // List 1 would give 100; the 90 can come only from the sale type.
    motor->RegrasItem().Precos().DefinirNumPrecoAtual(1);
    EXPECT_DOUBLE_EQ(regras().FPrecoPadraoPorUnidade(cx), 90);
}

TEST_F(PrecosItem, CliqueNaUnidadeLeALinhaDaUnidadeEPropoeSeuPreco)
{
    // The empty CODEMPRESA makes this a row for no branch in particular, and it has a price of its
    // own.
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, MULTDIVIDE, FATORCONVERSAO, PRECO) "
                   "VALUES ('000100', 'CX', '', 'M', 12, 115)");
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("CX");

    // The click reads the unit from the view, keeps its row as ProdunidAtual and writes the price
    // to the screen. The 115,00 is the row's own price; converting by the factor would have given
    // 10 x 12 = 120, or 8 x 12 = 96 with the promotion.
    regras().Precos().UnidadeClick();
    // An ASSERT, since the next line goes through the pointer and must not run on null.
    ASSERT_TRUE(motor->Itens().ProdunidAtual());
    EXPECT_EQ(motor->Itens().ProdunidAtual()->GetUnidade(), QStringLiteral("CX"));
    EXPECT_EQ(visao.Texto(QStringLiteral("PrecoNf")), QStringLiteral("115,00"));

    // A disabled unit list is not looked at.
    visao.Habilitar(QStringLiteral("Unidade"), false);
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("UN");
    // The view now says UN, but with the list disabled the handler leaves the row read before, CX,
    // in place.
    regras().Precos().UnidadeClick();
    EXPECT_EQ(motor->Itens().ProdunidAtual()->GetUnidade(), QStringLiteral("CX"));
}

TEST_F(PrecosItem, UnidadeValidadaSoAoSairComEnter)
{
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, MULTDIVIDE, FATORCONVERSAO, PRECO) "
                   "VALUES ('000100', 'CX', '', 'M', 12, 115)");
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("FD");

    // FD is not a unit of this product, yet leaving the field with a key other than Enter raises
    // no message.
    motor->Quadro().DefinirUltimaTecla(9);
    regras().Precos().UnidadeExit();
    EXPECT_THAT(mensagens.textos(), IsEmpty());

    // 13 is the Enter key. The same unit is now checked and refused, and the refusal fills the
    // list of units again.
    motor->Quadro().DefinirUltimaTecla(13);
    regras().Precos().UnidadeExit();
    EXPECT_THAT(mensagens.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("Unidade não cadastrada ou não disponibilizada\rpara venda deste produto.")));
    // The list is offered again, the product's own unit last.
    EXPECT_EQ(motor->RegrasItem().Precos().UnidadesItem(), (QStringList{QStringLiteral("CX"), QStringLiteral("UN")}));

    // UnidadeExit2 gives the verdict as a result. CX passes through its PRODUNID row, UN passes as
    // the product's own unit although it has no row there, and a blank unit is refused.
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("CX");
    EXPECT_TRUE(regras().UnidadeExit2());
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("UN");
    EXPECT_TRUE(regras().UnidadeExit2());
    visao.textos[QStringLiteral("Unidade")] = QString();
    EXPECT_FALSE(regras().UnidadeExit2());
}

TEST_F(PrecosItem, DevolucaoOfereceAsUnidadesDoPedidoDevolvido)
{
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, MULTDIVIDE, FATORCONVERSAO, PRECO) "
                   "VALUES ('000100', 'CX', '', 'M', 12, 115)");
    // Type, number and grade select the items of the returned order. The combo shows the grade as
    // code and description, and the code 0000 is what the items inserted below carry.
    visao.textos[QStringLiteral("TipoPedidoDevol")] = QStringLiteral("51");
    visao.textos[QStringLiteral("CodPedidoDevol")] = QStringLiteral("00000005");
    visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0000 - SEM GRADE");

    // The returned order has no item of the product: its units of sale.
    regras().Precos().PCarregaUnidadesPedidoDevol(QStringLiteral("UN"));
    EXPECT_EQ(motor->RegrasItem().Precos().UnidadesItem(), (QStringList{QStringLiteral("CX"), QStringLiteral("UN")}));

    // Preincremented in the loop, so the items get 1, 2 and 3. The placeholder %1 stands twice in
    // the statement and arg fills both, giving SEQUENCIA and ID_ITEM the same number.
    int sequencia = 0;
    for (const char* unidade : {"UN", "CX", "DZ"})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, UNIDADESAIDA) VALUES ('01', '51', "
                                      "'00000005', '00000001', '000100', '0000', %1, %1, 1, '%2')")
                           .arg(++sequencia)
                           .arg(QLatin1String(unidade)));
    // Emptied before each load, so that the units checked afterwards were loaded by that call and
    // are not left over from the one before.
    motor->RegrasItem().Precos().DefinirUnidadesItem({});
    regras().Precos().PCarregaUnidadesPedidoDevol(QStringLiteral("UN"));
    // The default unit last, when the order used it.
    ASSERT_EQ(motor->RegrasItem().Precos().UnidadesItem().size(), 3);
    // UN was the first item of the order and still ends up last, so the default unit is moved
    // there. DZ counts among the three although the product has no unit row for it; the order
    // decides here.
    EXPECT_EQ(motor->RegrasItem().Precos().UnidadesItem().last(), QStringLiteral("UN"));
    motor->RegrasItem().Precos().DefinirUnidadesItem({});
    regras().Precos().PCarregaUnidadesPedidoDevol(QStringLiteral("PC"));
    // The order has no item in PC, so the default is not added and the list stays at the three
    // units used.
    EXPECT_EQ(motor->RegrasItem().Precos().UnidadesItem().size(), 3);
    EXPECT_FALSE(motor->RegrasItem().Precos().UnidadesItem().contains(QStringLiteral("PC")));
}

TEST_F(PrecosItem, UnidadePeloCodigoDeBarrasDaFilialQuandoOPrecoEPorFilial)
{
    // One row belongs to no branch and the other to branch 01. PRECOPORFILIAL decides which of the
    // two kinds the barcode search looks at.
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, MULTDIVIDE, FATORCONVERSAO, CODBARRA) "
                   "VALUES ('000100', 'CX', '', 'M', 12, '7891000000017')");
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, MULTDIVIDE, FATORCONVERSAO, CODBARRA) "
                   "VALUES ('000100', 'FD', '01', 'M', 24, '7891000000024')");

    // With prices not kept by branch, only the row without a branch is found and the FD of branch
    // 01 is passed over.
    EXPECT_TRUE(regras().Precos().FLocalizaUnidadePorCodBarra(QStringLiteral("7891000000017")));
    EXPECT_FALSE(regras().Precos().FLocalizaUnidadePorCodBarra(QStringLiteral("7891000000024")));
    banco.executar("UPDATE PARAFAT SET PRECOPORFILIAL = 'S'");
    TParametrosBO::destruirInstancia();
    const auto fd = regras().Precos().FLocalizaUnidadePorCodBarra(QStringLiteral("7891000000024"));
    ASSERT_TRUE(fd);
    EXPECT_EQ(fd->GetUnidade(), QStringLiteral("FD"));
    // The row without a branch is no fallback: once prices go by branch, the barcode that was
    // found before no longer is.
    EXPECT_FALSE(regras().Precos().FLocalizaUnidadePorCodBarra(QStringLiteral("7891000000017")));
}

// The column text comes back through the second parameter. Price 1 needs no alias, and the others
// are renamed to PRECO, so a query can read the same field name whichever list is in use. Number 0
// ends up at price 4, and the trailing space is part of the text.
TEST_F(PrecosItem, ColunaDaListaDePrecos)
{
    QString coluna;
    TPrecosItemDigEmNf::FColunaPrecoLista(1, coluna);
    EXPECT_EQ(coluna, QStringLiteral("PRODUTO.PRECO "));
    TPrecosItemDigEmNf::FColunaPrecoLista(3, coluna);
    EXPECT_EQ(coluna, QStringLiteral("PRODUTO.PRECO3 AS PRECO "));
    TPrecosItemDigEmNf::FColunaPrecoLista(0, coluna);
    EXPECT_EQ(coluna, QStringLiteral("PRODUTO.PRECO4 AS PRECO "));
}

}  // namespace

namespace {

// Inside a run the products of a document are read in one statement and
// each item's read is answered from it, a missing code included; outside a
// run every read goes to the database.
TEST_F(PrecosItem, UmaExecucaoLeOsProdutosDeUmaVez)
{
    produto(QStringLiteral("000200"), 5);
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    // The third code has no product; it is in the list to show that an absence is remembered as
    // well.
    const QStringList codigos{kProduto, QStringLiteral("000200"), QStringLiteral("999999")};
    {
        // The run lasts as long as this object, which is why it stands in a block of its own: the
        // reads after the closing brace are outside any run.
        const TCacheExecucao execucao;
        digEmNf::LerProdutos(cn, codigos);
        // Counted after the joint read, so an unchanged number means that the three reads below
        // sent no statement, not even for the missing code.
        const quint64 antes = cn->ComandosExecutados();
        EXPECT_DOUBLE_EQ(digEmNf::LerProduto(cn, kProduto)->GetPreco(), 10);
        EXPECT_DOUBLE_EQ(digEmNf::LerProduto(cn, QStringLiteral("000200"))->GetPreco(), 5);
        EXPECT_EQ(digEmNf::LerProduto(cn, QStringLiteral("999999")), nullptr);
        EXPECT_EQ(cn->ComandosExecutados(), antes);
    }
    const quint64 antes = cn->ComandosExecutados();
    digEmNf::LerProdutos(cn, codigos);
    // Outside a run there is nowhere to keep the rows, so the joint read sends nothing; the single
    // read that follows costs exactly one statement.
    EXPECT_EQ(cn->ComandosExecutados(), antes);
    EXPECT_DOUBLE_EQ(digEmNf::LerProduto(cn, QStringLiteral("000200"))->GetPreco(), 5);
    EXPECT_EQ(cn->ComandosExecutados(), antes + 1);
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_precos_item_test
