/*
 * Checks what the item-entry motor does when the user leaves the quantity, discount, ICMS, price
 * and sale-type fields. A test writes rows with SQL, puts texts in the shared view and calls an
 * exit handler, then compares the returned bool, the messages collected in the dialogs object, the
 * field text and the focus. The fixtures form a chain in which a derived SetUp runs its base first
 * and then adds rows, apart from flags that the base SetUp reads and that must be set before it.
 * Motor, view and database keep their state within a test, so rows changed behind the motor need a
 * reset of its operation or a new motor. Messages have to be cleared between steps because the
 * lists are compared exactly.
 */
#include "itens_fixture.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/fiscal/notas_entrada_teste.h"
#include "model/pedidos/itens/item.h"

#include <gmock/gmock.h>
#include <tuple>

namespace teste_invoicing_entryform_itementry_itens_valores_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Base of the fixtures below. It holds one order and product 000010, and its helpers bring the
// form to the point where a quantity can be typed. The operation is left to item() or to the test,
// since its kind decides which checks run.
class ItensValores : public ItensDigEmNfTeste {
protected:
    void SetUp() override
    {
        ItensDigEmNfTeste::SetUp();
        pedido();
        produto(QStringLiteral("000010"));
    }
    // An item of product 000010 being included under an operation of that
    // kind, the product accepted.
    void item(const QString& Tipo = QStringLiteral("2"), const QString& Colunas = {}, const QString& Valores = {})
    {
        // The operation goes in before the items open and the mode is set before the product is
        // typed. Colunas and Valores add extra columns to the operation's row, as the consignment
        // test does with FATURAMENTOCONSIGNACAO.
        operacao(Tipo, Colunas, Valores);
        abreItens();
        modo(QStringLiteral("I"));
        // An ASSERT inside a helper leaves only the helper, so the calling test still runs on
        // after a failure here and its later failures may merely follow from this one.
        ASSERT_TRUE(digitaProduto(QStringLiteral("000010")));
        // Entering the product may leave messages; they are dropped so that a test sees only those
        // of its own steps.
        dialogos.limpar();
    }
    // Types a quantity and returns the verdict of QuantidadeExit2 directly, without passing
    // through QuantidadeExit. The last key is set to 13 on each call because a refusal can put it
    // back to 0.
    bool quantidade(const QString& Texto)
    {
        visao.textos[QStringLiteral("Quantidade")] = Texto;
        motor->Quadro().DefinirUltimaTecla(13);
        return itens().QuantidadeExit2();
    }
    // Sets the stock action and makes the available and already taken quantities fixed figures.
    // Call it before the current motor has read its parameters, since they are read once per form,
    // and after DELETE FROM COMPPROD when the product already has a stock row.
    void semEstoque(const QString& Acao, double Disponivel, double JaBaixado = 0)
    {
        banco.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = '%1', DECIMAISQTDEDIGNF = 3").arg(Acao));
        estoque(QStringLiteral("000010"), Disponivel);
        // The dependencies are copied, two of them replaced and the whole set given back, so the
        // others keep working. The lambdas capture by value because they are called after this
        // helper has returned, when its parameters no longer exist.
        auto dependencias = itens().Dependencias();
        dependencias.FEstoqueDisponivel = [Disponivel](bool) { return Disponivel; };
        dependencias.FQuantidadeJaBaixada = [JaBaixado](const QString&, const QString&) { return JaBaixado; };
        itens().DefinirDependencias(std::move(dependencias));
    }
};

// Returning a manifest order of 10 of which 6 were billed and 1 came back
// takes at most 3: a larger quantity is set to 3 and the figures shown.
TEST_F(ItensValores, DevolucaoDeManifestoSoAteOSaldo)
{
    item();
    const auto pedidoCom = [&](const char* Codigo, const char* Colunas, const char* Valores, int Quantidade) {
        // The overload of arg with several strings replaces all markers in one pass. The markers
        // are numbered by argument, not by position: %1 is the column list, %2 the order code and
        // %3 the values.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                                      "%1) VALUES ('01', '51', '%2', '000001', 'S', %3)")
                           .arg(QLatin1String(Colunas), QLatin1String(Codigo), QLatin1String(Valores)));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, UNIDADESAIDA) VALUES ('01', '51', '%1', "
                                      "'000001', '000010', '0000', 1, %2, 'UN')")
                           .arg(QLatin1String(Codigo))
                           .arg(Quantidade));
    };
    // Order 00000200 holds the 10. The 6 point to it through PEDIDOCLIENTE and count as sold, the
    // 1 points to it through the return columns and counts as given back, so 10 - 6 - 1 = 3 is
    // left.
    pedidoCom("00000200", "CODOPER", "'050'", 10);
    pedidoCom("00000201", "PEDIDOCLIENTE", "'00000200'", 6);
    pedidoCom("00000202", "TIPOPEDIDODEVOLUCAO, CODPEDIDODEVOLUCAO", "'51', '00000200'", 1);
    // The manifest balance depends on these two codes: '050' is the operation of order 00000200
    // and '001' is the one being typed, marked as a sales return in the next statement.
    banco.executar(QStringLiteral("UPDATE PARATLM SET CODOPERPRONTAENTRE = '050', CODOPERPRONTAENTREDEV = '001'"));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET DEVVENDA = 'S', ATUALEST = 'N' WHERE CODOPER = '001'"));
    // The motor keeps the operation it loaded. Dropping it after the UPDATE keeps the next check
    // from working with the old flags.
    motor->CdOperc().reset();
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("000001");
    visao.textos[QStringLiteral("TipoPedidoDevol")] = QStringLiteral("51");
    visao.textos[QStringLiteral("CodPedidoDevol")] = QStringLiteral("00000200");
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("UN");

    // No sold line of that grade: the balance holds nothing back.
    visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0001");
    EXPECT_TRUE(quantidade(QStringLiteral("4")));
    // With the grade cleared, the line sold under grade '0000' counts again, and the balance of 3
    // refuses the same 4 that passed a moment ago.
    visao.textos[QStringLiteral("ComboGrade")] = QString();
    EXPECT_FALSE(quantidade(QStringLiteral("4")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não é possível devolver uma quantidade maior do que 3,00, pois essa é a "
                                           "quantidade\rde saldo restante deste produto para o pedido de manifesto "
                                           "\"00000200\".\rSaldo inicial: 10,00.\rSaldo vendido: 6,00.\rSaldo "
                                           "devolvido: 1,00.\r")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("Quantidade"));
    dialogos.limpar();
    EXPECT_TRUE(quantidade(QStringLiteral("3")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A quantity must be above zero, and an import complement takes exactly 1.
TEST_F(ItensValores, QuantidadePositivaEUmNoComplementoDeImportacao)
{
    item(QStringLiteral("3"));
    // A refused zero leaves the field empty and keeps the focus on it, so the user must type
    // again.
    EXPECT_FALSE(quantidade(QStringLiteral("0")));
    EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QString());
    EXPECT_EQ(visao.Focado(), QStringLiteral("Quantidade"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("A quantidade deve ser maior que zero.")));

    dialogos.limpar();
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = 'D', NOTACOMPLEMENTOIMPORTACAO = 1, ATUALEST = 'N'"));
    // A second motor on the same view and connection, built after the UPDATE so that it starts
    // from the changed operation. The fixture's own motor is left as it was.
    TMotorDigEmNf complemento(visao, cn.get());
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("2");
    EXPECT_FALSE(complemento.Itens().QuantidadeExit2());
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("1");
    EXPECT_TRUE(complemento.Itens().QuantidadeExit2());
    // Only the quantity 2 may have left a message; the accepted 1 adds none, which the exact list
    // also proves.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("A quantidade deve ser igual a 1 paa este tipo de operação.")));
}

// With the stock action "B" a short stock refuses the quantity after one
// warning, and the warning comes again at the next exit.
TEST_F(ItensValores, EstoqueBloqueiaComAvisoACadaSaida)
{
    item();
    semEstoque(QStringLiteral("B"), 0);
    // This test goes through QuantidadeEnter and QuantidadeExit, the pair that handles the field
    // as a whole, instead of calling QuantidadeExit2 alone. The refusal shows in the focus because
    // QuantidadeExit is not asked for a result.
    itens().QuantidadeEnter();
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("1");
    motor->Quadro().DefinirUltimaTecla(13);
    itens().QuantidadeExit();
    EXPECT_EQ(visao.Focado(), QStringLiteral("Quantidade"));
    // The key is set again before the second exit, as the first refusal may have changed it. Two
    // exits must give exactly two messages: one each, neither doubled nor suppressed the second
    // time.
    motor->Quadro().DefinirUltimaTecla(13);
    itens().QuantidadeExit();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não há estoque disponível."), QStringLiteral("Não há estoque disponível.")));
    EXPECT_FALSE(quantidade(QStringLiteral("1")));
}

// "S" lets a short stock pass silently, "A" after the warning, "I" never
// looks; a quantity released before passes too.
TEST_F(ItensValores, AcoesDeEstoque)
{
    struct Caso {
        const char* acao;
        bool avisa;
    };
    // item() runs once. The motors built below share the view and the database it prepared, so the
    // product does not have to be typed again.
    item();
    for (const Caso& c : {Caso{"S", false}, Caso{"A", true}, Caso{"I", false}}) {
        SCOPED_TRACE(c.acao);
        // semEstoque stores a stock row for product 000010 on each turn, so the row of the
        // previous turn has to go first.
        banco.executar(QStringLiteral("DELETE FROM COMPPROD"));
        dialogos.limpar();
        // Parameters are read once per form.
        motor = std::make_unique<TMotorDigEmNf>(visao, cn.get());
        semEstoque(QString::fromLatin1(c.acao), 1);
        // All three actions accept 5 with 1 available; what tells them apart is whether the
        // warning appears.
        EXPECT_TRUE(quantidade(QStringLiteral("5")));
        EXPECT_EQ(dialogos.textos().size(), c.avisa ? 1 : 0);
    }
    banco.executar(QStringLiteral("DELETE FROM COMPPROD"));
    motor = std::make_unique<TMotorDigEmNf>(visao, cn.get());
    semEstoque(QStringLiteral("B"), 1);
    // Taken after semEstoque, so the copy already holds its two fixed figures and only the release
    // is added. Action "B" with 1 available would refuse 5; the release, granted for exactly 5,
    // lets it pass without a message.
    auto dependencias = itens().Dependencias();
    dependencias.FQteProdAutorizada = [](const QString&, const QString&, double Quantidade) {
        return Quantidade == 5;
    };
    itens().DefinirDependencias(std::move(dependencias));
    dialogos.limpar();
    EXPECT_TRUE(quantidade(QStringLiteral("5")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// In alteration what the document already took is not counted twice: 5
// taken, raised to 6 with 1 in stock, passes.
TEST_F(ItensValores, AlteracaoNaoContaDuasVezesOQueODocumentoTirou)
{
    item();
    // The 5 already taken come from the FQuantidadeJaBaixada dependency and are added to what is
    // available: 1 + 5 = 6, so 6 passes and 7 is refused.
    semEstoque(QStringLiteral("B"), 1, 5);
    EXPECT_TRUE(quantidade(QStringLiteral("6")));
    EXPECT_FALSE(quantidade(QStringLiteral("7")));
}

// Without a stock row a sale is refused; an entry does not look.
TEST_F(ItensValores, SemRegistroDeEstoque)
{
    item();
    // Unlike semEstoque, this sets the action but stores no COMPPROD row. The lookup itself then
    // fails, and its message names the product instead of saying that no stock is available.
    banco.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = 'B'"));
    EXPECT_FALSE(quantidade(QStringLiteral("1")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não localizou registro de estoque para o produto 000010.")));
}

// Multiples: a quotient within a thousandth of a whole number is a
// multiple, whatever the division's binary noise.
TEST_F(ItensValores, MultiplosComTolerancia)
{
    banco.executar(QStringLiteral("UPDATE PARAPDV SET VALIDARMULTIPLOS = 'S'"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET MULTIPLO = 0.1"));
    operacao(QStringLiteral("2"));
    // No stock row is stored in this test, so the operation is made not to update stock; otherwise
    // the stock check could refuse a quantity before or instead of the multiple.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET ATUALEST = 'N'"));
    abreItens();
    modo(QStringLiteral("I"));
    ASSERT_TRUE(digitaProduto(QStringLiteral("000010")));
    EXPECT_TRUE(quantidade(QStringLiteral("0,3")));  // 0.3 / 0.1 = 2.9999999999999996
    // The multiple changes while product and motor stay the same, so the exit has to read it from
    // the database at each check and not when the product is entered.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET MULTIPLO = 6"));
    EXPECT_TRUE(quantidade(QStringLiteral("12")));
    // 12,0004 is 0.0004 away from 12, inside the thousandth. The 10 below lies 2 away from the
    // nearest multiple of 6 and is refused.
    EXPECT_TRUE(quantidade(QStringLiteral("12,0004")));
    EXPECT_FALSE(quantidade(QStringLiteral("10")));
    dialogos.limpar();
    // The tolerance is a thousandth of the quantity, whatever the multiple.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET MULTIPLO = 1000"));
    // The distance is measured on the quantity: 1001 is a whole unit away from 1000 and is
    // refused, although its quotient of 1.001 is only about a thousandth from a whole number.
    EXPECT_FALSE(quantidade(QStringLiteral("1001")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("A validação de múltiplos está configurada nos parâmetros do \rPDV "
                                           "(Movimentos > Vendas > PDV > Botão 'Configurar' > \rAba 'Produtos' > "
                                           "Validar múltiplos).\r\rQuantidade informada não é múltiplo de 1000.\r"
                                           "Corrija a quantidade para continuar.")));
    // The refused quantity is cleared, not rounded to the nearest multiple.
    EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QString());
}

// The discount may be neither negative nor as large as the price, with a
// finer tolerance on returns; the percentage follows the value.
TEST_F(ItensValores, DescontoEntreZeroEOPreco)
{
    struct Caso {
        const char* devolucao;
        const char* preco;
        const char* desconto;
        bool aceito;
    };
    // With a price of 1, a discount of 0,9995 leaves 0.0005: too close to the price for a sale,
    // but enough for a return. Below zero, -0,0005 passes as rounding noise and -0,01 does not.
    // The accepted 2,5 on 10 must stay last, because the percentage is checked after the loop.
    const Caso casos[] = {
        {"N", "1", "1", false},         {"N", "1", "0,9995", false}, {"S", "1", "0,9995", true},
        {"N", "1", "-0,0005", true},    {"N", "1", "-0,01", false},  {"N", "10", "2,5", true},
    };
    operacao(QStringLiteral("2"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.devolucao) + c.preco + "/" + c.desconto);
        banco.executar(QStringLiteral("UPDATE CDOPERC SET DEVVENDA = '%1'").arg(QString::fromLatin1(c.devolucao)));
        // A new motor for each case, so that the DEVVENDA just written is what the check sees.
        TMotorDigEmNf novo(visao, cn.get());
        visao.textos[QStringLiteral("PrecoNf")] = QString::fromLatin1(c.preco);
        visao.textos[QStringLiteral("DescVlr")] = QString::fromLatin1(c.desconto);
        dialogos.limpar();
        EXPECT_EQ(novo.Itens().DescVlrExit2(), c.aceito);
        EXPECT_EQ(dialogos.textos().size(), c.aceito ? 0 : 1);
    }
    // Left by the last case: 2.5 / 10 = 25 percent, shown with two places.
    EXPECT_EQ(visao.Texto(QStringLiteral("DescPerc")), QStringLiteral("25,00"));
    visao.textos[QStringLiteral("DescVlr")] = QStringLiteral("1");
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("1");
    // Here the fixture's motor is used, to look at the message and the cleared field. The last
    // case of the loop was accepted and left no message, so the list holds this one alone.
    EXPECT_FALSE(itens().DescVlrExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Desconto não pode ser maior ou igual ao preço unitário.")));
    EXPECT_EQ(visao.Texto(QStringLiteral("DescVlr")), QString());
    EXPECT_EQ(visao.Focado(), QStringLiteral("DescVlr"));
}

// ICMS rate up to 100 and base up to 200, never below 0.
TEST_F(ItensValores, AliquotaEBaseDeICMS)
{
    operacao(QStringLiteral("2"));
    struct Caso {
        const char* campo;
        const char* valor;
        bool aceito;
    };
    // Both upper limits are inclusive: 100 and 200 pass, a hundredth more is refused. A base of 0
    // is valid too.
    const Caso casos[] = {
        {"AliqIcm", "100", true},  {"AliqIcm", "100,01", false}, {"AliqIcm", "-1", false},
        {"BaseIcm", "200", true},  {"BaseIcm", "200,01", false}, {"BaseIcm", "0", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor);
        const QString campo = QString::fromLatin1(c.campo);
        visao.textos[campo] = QString::fromLatin1(c.valor);
        dialogos.limpar();
        // The two fields have separate exit handlers but the same contract: false, one message and
        // an emptied field on refusal.
        const bool aceito = campo == QLatin1String("AliqIcm") ? itens().AliqIcmExit2() : itens().BaseIcmExit2();
        EXPECT_EQ(aceito, c.aceito);
        if (!c.aceito) {
            EXPECT_EQ(visao.Texto(campo), QString());
            EXPECT_EQ(dialogos.textos().size(), 1);
        }
    }
    // A disabled field is not checked.
    visao.textos[QStringLiteral("AliqIcm")] = QStringLiteral("150");
    // 150 would be refused in an enabled field, so acceptance here can come only from the field
    // being disabled.
    visao.Habilitar(QStringLiteral("AliqIcm"), false);
    EXPECT_TRUE(itens().AliqIcmExit2());
}

// An enabled price must be above zero.
TEST_F(ItensValores, PrecoMaiorQueZero)
{
    operacao(QStringLiteral("2"));
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("0");
    EXPECT_FALSE(itens().PrecoNfExit2());
    EXPECT_EQ(visao.Focado(), QStringLiteral("PrecoNf"));
    // The smallest price with two places is enough. It adds no message, so the list below still
    // holds only the one from the zero.
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("0,01");
    EXPECT_TRUE(itens().PrecoNfExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Preço unitário não pode ser menor ou igual a zero!")));
}

// The unit price a sale type sets.
TEST_F(ItensValores, PrecoPorTipoDeVenda)
{
    operacao(QStringLiteral("2"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET PRECO = 10, PRECO2 = 20, PRECO3 = 0, PRECO4 = 40"));
    estoque(QStringLiteral("000010"), 1);
    // An UPDATE needs a row to act on, so estoque has to store the stock row first. Cost and
    // average price come from that row, the other prices from PRODUTO.
    banco.executar(QStringLiteral("UPDATE COMPPROD SET PRECOCUSTO = 5, PRECOMEDIO = 6"));
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    ASSERT_TRUE(digitaProduto(QStringLiteral("000010")));
    // The typed "1" has to find the sale type stored as '0001', so the code is brought to four
    // digits for the lookup.
    visao.textos[QStringLiteral("TipoVenda")] = QStringLiteral("1");
    struct Caso {
        const char* usar;
        double lucro;
        double preco;
    };
    // Codes 1, 2, 3 and 5 give PRECO, PRECO2, PRECO3 and PRECO4, code 6 the cost and 7 the
    // average. Code 8 adds the profit to the cost, 5 * 1.50 = 7.5, but with a profit of 0 it gives
    // PRECO, 10, and not the bare cost. Code 9 gives 0.
    const Caso casos[] = {{"1", 0, 10}, {"2", 0, 20}, {"3", 0, 0}, {"5", 0, 40}, {"6", 0, 5},
                          {"7", 0, 6},  {"8", 50, 7.5}, {"8", 0, 10}, {"9", 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usar);
        // MATCHING makes Firebird rewrite the same row in every case. The motor is not renewed, so
        // FPrecoTipoVenda must read the sale type at each call.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO TIPOVENDA (CODTVENDA, USARPRECO, PERC_LUCRO_P1) "
                                      "VALUES ('0001', '%1', %2) MATCHING (CODTVENDA)")
                           .arg(QString::fromLatin1(c.usar))
                           .arg(c.lucro));
        EXPECT_DOUBLE_EQ(itens().FPrecoTipoVenda(), c.preco);
    }
    // The row still holds '9', whose price is 0: a sale type can define the price even when that
    // price is zero. Callers must ask this function and not test the price for zero. Code '4' and
    // an empty sale type define none.
    EXPECT_TRUE(itens().FTipoVendaDefinePreco());
    banco.executar(QStringLiteral("UPDATE TIPOVENDA SET USARPRECO = '4'"));
    EXPECT_FALSE(itens().FTipoVendaDefinePreco());
    visao.textos[QStringLiteral("TipoVenda")].clear();
    EXPECT_FALSE(itens().FTipoVendaDefinePreco());
}

}  // namespace

namespace {

// A price above the product's maximum sale price is kept, with a word on
// its ST.
TEST_F(ItensValores, PrecoAcimaDoMaximoSoInforma)
{
    // Stored before item(), so the maximum is in place when the product is typed.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTODETALHE (CODPROD, PRECOMAXVENDA) VALUES ('000010', 1234.5) "
                                  "MATCHING (CODPROD)"));
    item();
    // 1300 lies above the maximum of 1234.5 and 1000 below it. Only the first exit adds the
    // message, which shows the maximum formatted as 1.234,50.
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("1300");
    motor->Quadro().DefinirUltimaTecla(13);
    itens().PrecoNfExit();
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("1000");
    itens().PrecoNfExit();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Valor unitário superior ao preço máximo de venda configurado, resultando "
                                           "no Valor ICMS ST = 0.\rCadastro de produtos => aba preços/fornecedores "
                                           "=> preço máximo venda = 1.234,50")));
    EXPECT_EQ(visao.Texto(QStringLiteral("PrecoNf")), QStringLiteral("1000"));
}

}  // namespace

// The client's consignments of product 000010 (2 under document 00000300, 5
// under another): a consignment billing takes no more than is still
// consigned, to the client or under the return order typed.
TEST_F(ItensValores, ConsignacaoSoAteODisponivel)
{
    // Stores one consignment of client 000001 and its single movement. Id serves as the key of
    // both rows, hence %1 twice in the second statement, so each call needs a new one.
    const auto consignacao = [&](int Id, const char* Documento, double Quantidade) {
        banco.executar(QStringLiteral("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, "
                                      "CODPROD, CODGRADE, DOCUMENTO, SITUACAO) VALUES (%1, '01', 'C', '000001', "
                                      "'000010', '0000', '%2', '1')")
                           .arg(Id)
                           .arg(QLatin1String(Documento)));
        banco.executar(QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, "
                                      "QUANTIDADE) VALUES (%1, %1, '01', %2)")
                           .arg(Id)
                           .arg(Quantidade));
    };
    consignacao(1, "00000300", 2);
    consignacao(2, "00000301", 5);
    item(QStringLiteral("2"), QStringLiteral("FATURAMENTOCONSIGNACAO"), QStringLiteral("'S'"));
    // No stock row exists at this point, so the stock check is kept out and the consigned balance
    // is the only limit.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET ATUALEST = 'N' WHERE CODOPER = '001'"));
    motor->CdOperc().reset();
    motor->Devolucao().DefinirDocumentoDevolvido(QStringLiteral("00000300"));

    struct Caso {
        const char* pedidoDevol;
        const char* quantidade;
        bool aceita;
        const char* mensagem;
    };
    // Without a return order both consignments of the client count, 2 + 5 = 7, so 7 passes and 8
    // is refused. With order 00000300 typed only its own 2 count. The wording of the message
    // changes with the balance used.
    for (const Caso& c : {Caso{"", "7", true, nullptr},
                          Caso{"", "8", false, "A quantidade disponível em consignação para esse cliente é de 7,00."},
                          Caso{"00000300", "2", true, nullptr},
                          Caso{"00000300", "2,5", false,
                               "A quantidade disponível em consignação para esse pedido de devolução é de 2,00."}}) {
        SCOPED_TRACE(std::string(c.pedidoDevol) + "/" + c.quantidade);
        dialogos.limpar();
        visao.focos.clear();
        visao.textos[QStringLiteral("CodPedidoDevol")] = QLatin1String(c.pedidoDevol);
        EXPECT_EQ(quantidade(QLatin1String(c.quantidade)), c.aceita);
        if (c.aceita) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(visao.Focado(), QStringLiteral("Quantidade"));
            // This refusal writes a zero with three places into the field, where other checks of
            // the quantity leave it empty or set it to the limit.
            EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QStringLiteral("0,000"));
        }
    }

    // Returning unsold goods to the supplier: what is consigned with it (4),
    // but no more than the branch holds (3).
    banco.executar(QStringLiteral("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, "
                                  "CODPROD, CODGRADE, DOCUMENTO, SITUACAO) VALUES (3, '01', 'F', 'F00001', '000010', "
                                  "'0000', '00000300', '1')"));
    banco.executar(QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, QUANTIDADE) "
                                  "VALUES (3, 3, '05', 4)"));
    // The supplier holds 4 on consignment and the branch 3 in stock, so the limit is the smaller
    // of the two, 3.
    estoque(QStringLiteral("000010"), 3);
    // The operation changes from billing a consignment to returning goods to the supplier. The
    // reset below makes the motor see it, and the agent code must be the F00001 of the consignment
    // row.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET FATURAMENTOCONSIGNACAO = 'N', DEVCONSIGNAOVEND = 'S'"));
    motor->CdOperc().reset();
    motor->Cabecalho().DefinirCodFornecCliente(QStringLiteral("F00001"));
    visao.textos[QStringLiteral("CodPedidoDevol")] = QStringLiteral("00000300");
    dialogos.limpar();
    // 3,5 is under the 4 consigned but over the 3 in stock, so only the stock figure can refuse
    // it.
    EXPECT_FALSE(quantidade(QStringLiteral("3,5")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("A quantidade disponível consignada com esse fornecedor é de 3,00.")));
    dialogos.limpar();
    EXPECT_TRUE(quantidade(QStringLiteral("3")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A return of order 00000200, which sold 5 of product 000010 (and carries 1
// more received under another CFOP) for 48 spread over them: the item takes
// the sold line and its price, returns at most what was sold, at that price.
class DevolucaoDeUmPedido : public ItensValores {
protected:
    // The flags controleSerie and precoDevolucaoCompras are read in here, so a derived fixture
    // must set them before calling this SetUp. The order's rows come before the items open, and
    // the return order is typed into the view last.
    void SetUp() override
    {
        ItensValores::SetUp();
        produto(QStringLiteral("000020"));
        banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000020'"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                                      "VALUES ('01', '51', '00000200', '000001', 'S')"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, QTAUXRECPORCFOP, PRECOUNIT, TOTALRATEADO, "
                                      "UNIDADESAIDA, CANCELADO) VALUES ('01', '51', '00000200', '000001', '000010', "
                                      "'0000', 3, 5, 1, 10, 48, 'UN', 'N')"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALRATEADO, UNIDADESAIDA, "
                                      "CANCELADO) VALUES ('01', '51', '00000200', '000001', '000020', '0000', 4, 1, "
                                      "30, 0, 'UN', 'N')"));
        if (controleSerie) {
            // RDB$DATABASE is Firebird's one-row system table: the SELECT yields one row only when
            // PARAFAT is empty. The UPDATE that follows thus has a row to change in either case.
            banco.executar(QStringLiteral("INSERT INTO PARAFAT (CONTROLESERIE) SELECT 'S' FROM RDB$DATABASE WHERE "
                                          "NOT EXISTS (SELECT 1 FROM PARAFAT)"));
            banco.executar(QStringLiteral("UPDATE PARAFAT SET CONTROLESERIE = 'S'"));
        }
        if (precoDevolucaoCompras)
            banco.executar(QStringLiteral("UPDATE PARANF SET PRECODEVOLUCAOCOMPRAS = 1"));
        operacao(QStringLiteral("2"));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET DEVVENDA = 'S', ATUALEST = 'N' WHERE CODOPER = '001'"));
        motor->CdOperc().reset();
        abreItens();
        modo(QStringLiteral("I"));
        visao.textos[QStringLiteral("TipoPedidoDevol")] = QStringLiteral("51");
        visao.textos[QStringLiteral("CodPedidoDevol")] = QStringLiteral("00000200");
    }
    // The branch controls serials (read when the section opens).
    bool controleSerie = false;
    // Purchase-return items keep the price of their origin (read likewise).
    bool precoDevolucaoCompras = false;
    // Types the product and enters the quantity field. Messages and focus are cleared just before
    // QuantidadeEnter, so whatever a test finds afterwards was caused by it; that is where an item
    // that cannot be returned is abandoned.
    void entra(const QString& CodProd)
    {
        ASSERT_TRUE(digitaProduto(CodProd));
        visao.textos[QStringLiteral("Unidade")] = QStringLiteral("UN");
        dialogos.limpar();
        visao.focos.clear();
        itens().QuantidadeEnter();
    }
};

TEST_F(DevolucaoDeUmPedido, TomaALinhaVendidaSoAteOVendidoEPeloPrecoDaVenda)
{
    entra(QStringLiteral("000010"));
    EXPECT_EQ(itens().IdItemOrigem(), 3);
    // 48 / 5 = 9.60, the spread total and not the unit price of 10. The field is disabled because
    // the price follows the sale.
    EXPECT_EQ(visao.Texto(QStringLiteral("PrecoNf")), QStringLiteral("9,60"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("PrecoNf")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // The limit is 5 + 1 = 6. The refusal writes the limit into the field, so leaving it again
    // with 6 passes.
    EXPECT_FALSE(quantidade(QStringLiteral("6,5")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não é possível devolver uma quantidade maior do que 6,00, pois essa foi a "
                                           "quantidade vendida deste produto no pedido \"00000200\".")));
    EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QStringLiteral("6,000"));
    EXPECT_EQ(visao.Focado(), QStringLiteral("Quantidade"));
    dialogos.limpar();
    EXPECT_TRUE(quantidade(QStringLiteral("6")));

    // One hundredth over the sale price is refused and 9.60 is put back, while 9,605 below is only
    // half a hundredth away and passes.
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("9,61");
    EXPECT_FALSE(itens().PrecoNfExit2());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O valor informado diverge do valor da venda, conforme pedido \"00000200\".")));
    EXPECT_EQ(visao.Texto(QStringLiteral("PrecoNf")), QStringLiteral("9,60"));
    EXPECT_EQ(visao.Focado(), QStringLiteral("PrecoNf"));
    dialogos.limpar();
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("9,605");
    EXPECT_TRUE(itens().PrecoNfExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A product the order did not sell, and a service it did (under a conjugated
// note, which takes services), are not returned: the item is abandoned.
TEST_F(DevolucaoDeUmPedido, ProdutoForaDoPedidoEServicoAbandonamOItem)
{
    struct Caso {
        const char* tipoOperacao;
        const char* pedido;
        const char* produto;
        const char* mensagem;
    };
    // Order 00000201 is not stored, so it cannot contain the product. In the second case order
    // 00000200 does contain product 000020, so it is the kind of product that refuses it and not a
    // missing line.
    for (const Caso& c :
         {Caso{"2", "00000201", "000010",
               "Este produto não pode ser devolvido, pois não faz parte do pedido \"00000201\"."},
          Caso{"4", "00000200", "000020", "Não é possível realizar a devolução de um serviço."}}) {
        SCOPED_TRACE(c.produto);
        // The kind of operation is held in two places, the operation's row and the header, and
        // both have to change together.
        banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '%1'").arg(QLatin1String(c.tipoOperacao)));
        motor->CdOperc().reset();
        motor->Cabecalho().DefinirTpOperacaoAtual(QLatin1String(c.tipoOperacao));
        // The origin found for one case must not carry over to the next; the mode is set again
        // because the previous item was abandoned.
        itens().DefinirIdItemOrigem(0);
        modo(QStringLiteral("I"));
        visao.textos[QStringLiteral("CodPedidoDevol")] = QLatin1String(c.pedido);
        entra(QLatin1String(c.produto));
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
        EXPECT_EQ(visao.Texto(QStringLiteral("MostraProduto")), QString());
        // An abandoned item leaves the product fields empty and the focus on the include button,
        // and the last key goes to 0 so that the key press is not acted on again.
        EXPECT_EQ(visao.Focado(), QStringLiteral("BtIncItem"));
        EXPECT_EQ(motor->Quadro().UltimaTecla(), 0);
    }
}

// Under serial control, the order took out two serials of product 000010
// still in movement: a return takes at most those two plus the serials
// already chosen for the item.
class DevolucaoComSeriais : public DevolucaoDeUmPedido {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, which writes the parameter and opens the items; later it
        // would have no effect.
        controleSerie = true;
        DevolucaoDeUmPedido::SetUp();
    }
};

TEST_F(DevolucaoComSeriais, SeriaisDoPedidoLimitamAQuantidade)
{
    // ATUALEST is turned on further down and no stock row exists, so the action that never looks
    // at stock keeps the stock check from refusing first.
    banco.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = 'I'"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000010'"));
    // S-3 is not a current movement and S-4 has movement type 01, so only S-1 and S-2 count for
    // the order.
    for (const auto& [serie, tipo, atual] :
         {std::tuple{"S-1", "51", "S"}, std::tuple{"S-2", "52", "S"}, std::tuple{"S-3", "51", "N"},
          std::tuple{"S-4", "01", "S"}})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "MOVATUAL, CODIGOAGENTE) VALUES ('%1', '000010', '01', '%2', '00000200', '%3', '000001')")
                           .arg(QLatin1String(serie), QLatin1String(tipo), QLatin1String(atual)));
    entra(QStringLiteral("000010"));
    // The base SetUp had turned stock updating off. It is turned on only now, after the product
    // was entered, and the motor's copy is dropped so that the quantity check sees it.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET ATUALEST = 'S' WHERE CODOPER = '001'"));
    motor->CdOperc().reset();

    EXPECT_TRUE(quantidade(QStringLiteral("2")));
    EXPECT_FALSE(quantidade(QStringLiteral("3")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O documento de origem possui 2 serial(is) disponível(is) para devolução.")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("Quantidade"));
    dialogos.limpar();
    // S-9 is not one of the order's serials; it stands as already chosen for the item and raises
    // the limit to 2 + 1 = 3. That is still under the 6 the order allows, so the serials alone
    // decide.
    motor->SeriaisSel() = QList<TSerialSelecionado>{TSerialSelecionado{QStringLiteral("S-9"), {}, 0, 0}};
    EXPECT_TRUE(quantidade(QStringLiteral("3")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The item carries an origin row of the sold line 3 of order 00000200 (5
// sold), and other returns already took some of it: the quantity is held
// to what is left, by the exchange the order made of the product or, for
// a document whose exchanges were counted, by the earlier returns.
class DevolucaoComOrigem : public DevolucaoDeUmPedido {
protected:
    void SetUp() override
    {
        DevolucaoDeUmPedido::SetUp();
        // Gives the sold order an operation of its own, a sale with neither return flag, distinct
        // from the return operation '001' being typed. The order's row exists only after the base
        // SetUp, so the UPDATE comes after it.
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP) "
                                      "VALUES ('002', 'VENDA', '2', 'N', 'N')"));
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODOPER = '002' WHERE CODPEDIDO = '00000200'"));
    }
    // A return row of sold line 3 stored by order CodPedido for its item IdItem.
    void devolvidoAntes(double Quantidade, const QString& CodPedido = QStringLiteral("00000300"), int IdItem = 1)
    {
        // The origin columns must name the same line that entraComOrigem gives the item: document
        // 00000200, type 51, kind PD, item 3. The order and item that store the row are
        // parameters, so a row can also belong to the item being typed.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', "
                                      "'51', '%1', '000010', '0000', 1, %2, '', 'G', '00000200', '51', 'PD', 3, %3)")
                           .arg(CodPedido)
                           .arg(IdItem)
                           .arg(Quantidade));
    }
    void trocaDoPedido()
    {
        // The exchange is an order whose CODPEDIDOORIGINAL is 00000200 and which carries the
        // product. Its own quantity of 1 is not taken off the balance: with 2 returned out of 5
        // the tests still expect 3.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                      "CODPEDIDOORIGINAL) VALUES ('01', '51', '00000400', '000001', '00000200')"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, CANCELADO) VALUES ('01', '51', '00000400', "
                                      "'000001', '000010', '0000', 1, 1, 'N')"));
    }
    // The product entered, its item given the origin row (sold line 3 of
    // order 00000200 unless told).
    void entraComOrigem(const QString& Docto = QStringLiteral("00000200"), const QString& Comp = QStringLiteral("51"),
                        const QString& Tipo = QStringLiteral("PD"), int IdItemOrigem = 3)
    {
        // entra has to come first, because the origin row is attached to the current item and that
        // must exist by then.
        entra(QStringLiteral("000010"));
        auto linha = std::make_shared<TPedidoidevolucao>();
        linha->SetDoctoOrigem(Docto);
        linha->SetCompDoctoOrigem(Comp);
        linha->SetTipoDoctoOrigem(Tipo);
        linha->SetId_itemOrigem(IdItemOrigem);
        linha->SetQuantidade(1);
        // Three places on purpose of the check: the field shows 9,60 while the origin row keeps
        // 9.604.
        linha->SetPreco(9.604);
        ASSERT_TRUE(motor->VendaNF().ItemAtual());
        // The whole collection is replaced, so the item has exactly one origin row however often
        // the helper is called.
        motor->VendaNF().ItemAtual()->SetDevolucaoItens(std::make_shared<TColPedidoidevolucao>());
        motor->VendaNF().ItemAtual()->GetDevolucaoItens()->Adiciona(linha);
        dialogos.limpar();
    }
};

TEST_F(DevolucaoComOrigem, QuantidadeLimitadaAoQueRestaDaOrigem)
{
    struct Caso {
        const char* caso;
        double devolvido;
        double doProprioItem;  // stored before by the item being typed
        bool troca;
        int trocasContadas;
        const char* digitada;
        const char* mensagem;
        const char* quantidade;  // left in the field
        const char* foco;
    };
    // The balance starts from the 5 sold, without the 1 of the other CFOP: 5 - 2 = 3. With the
    // exchange a refusal offers the rest, or abandons the item when nothing is left; with only a
    // counted exchange it clears the product. With neither, 4 passes even though all 5 went back.
    // In the last case counting the item's own 3 would leave 0. A null message means accepted, a
    // null quantity means not checked.
    const Caso casos[] = {
        {"fully returned", 5, 0, true, 0, "1", "O Produto 000010 - AGUA 000010 já foi totalmente devolvido.", nullptr,
         "BtIncItem"},
        {"above what is left", 2, 0, true, 0, "4",
         "A quantidade do produto 000010 - AGUA 000010 a ser devolvida tem que ser menor ou igual a 3,00.", "3,000",
         "Quantidade"},
        {"earlier returns of a counted exchange", 2, 0, false, 1, "4",
         "Já existem pedidos de devolução para este produto e não é possível devolver uma quantidade maior do que "
         "3,00, pois essa é a quantidade disponível para devolução do pedido 00000200.",
         "", "CodProd"},
        {"without the exchange nor the count nothing is held", 5, 0, false, 0, "4", nullptr, "4", nullptr},
        {"what is left passes", 2, 0, true, 1, "3", nullptr, "3", nullptr},
        {"the item's own stored rows do not count against it", 2, 3, true, 1, "3", nullptr, "3", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one database, so the returns and the exchange of the previous case are
        // removed, the exchange's items before its header.
        banco.executar(QStringLiteral("DELETE FROM PEDIDOIDEVOLUCAO"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE CODPEDIDO = '00000400'"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000400'"));
        devolvidoAntes(c.devolvido);
        if (c.troca)
            trocaDoPedido();
        motor->Importacao().DefinirQtdeTrocasDocumento(c.trocasContadas);
        itens().DefinirIdItemOrigem(0);
        modo(QStringLiteral("I"));
        entraComOrigem();
        // Done after the product is entered, since IdItemAtual gives the number of that item only
        // then. The rows are stored under order 000123 to count as the item's own.
        if (c.doProprioItem > 0)
            devolvidoAntes(c.doProprioItem, QStringLiteral("000123"), itens().IdItemAtual());
        // entraComOrigem clears the messages last but not the focus, so moves made while entering
        // are dropped here.
        visao.focos.clear();
        const bool aceita = quantidade(QLatin1String(c.digitada));
        EXPECT_EQ(aceita, c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(visao.Focado(), QLatin1String(c.foco));
            // quantidade set the key to 13, so a 0 here shows that the refusal itself cancelled
            // it.
            EXPECT_EQ(motor->Quadro().UltimaTecla(), 0);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
        if (c.quantidade) {
            EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QLatin1String(c.quantidade));
        }
        // With a counted exchange the refusal gives up the product as well: its fields are emptied
        // and CodProd is enabled so that another can be typed.
        if (c.trocasContadas && !aceita) {
            EXPECT_EQ(visao.Texto(QStringLiteral("CodProd")), QString());
            EXPECT_EQ(visao.Texto(QStringLiteral("MostraProduto")), QString());
            EXPECT_TRUE(visao.Habilitado(QStringLiteral("CodProd")));
        }
    }
}

// A purchase return priced by its origin keeps the origin row's price (9,604
// shown with two places); a document whose exchanges were counted takes
// the typed price as it is.
class DevolucaoDeCompraComOrigem : public DevolucaoComOrigem {
protected:
    void SetUp() override
    {
        // Read by the base SetUp two levels up, so it has to be set before the chain runs.
        precoDevolucaoCompras = true;
        DevolucaoComOrigem::SetUp();
        // Turns the operation from a sales return into a purchase return, after the base has set
        // it the other way; without the reset the motor could keep the sales-return flags.
        banco.executar(QStringLiteral("UPDATE CDOPERC SET DEVVENDA = 'N', DEVCMP = 'S' WHERE CODOPER = '001'"));
        motor->CdOperc().reset();
    }
};

TEST_F(DevolucaoDeCompraComOrigem, PrecoDosDocumentosDeOrigem)
{
    entraComOrigem();
    // Enabled explicitly so that the price counts as typed by the user whatever state entering the
    // item left the field in.
    visao.Habilitar(QStringLiteral("PrecoNf"), true);

    // 9,62 is 0.016 from the origin's 9.604 and is refused, with the price put back in two places.
    // 9,605 is 0.001 away and passes.
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("9,62");
    EXPECT_FALSE(itens().PrecoNfExit2());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O valor informado diverge do valor unitário dos documentos de origem "
                                           "referenciados.")));
    EXPECT_EQ(visao.Texto(QStringLiteral("PrecoNf")), QStringLiteral("9,60"));
    EXPECT_EQ(visao.Focado(), QStringLiteral("PrecoNf"));
    dialogos.limpar();
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("9,605");
    EXPECT_TRUE(itens().PrecoNfExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Once an exchange is counted the comparison with the origin no longer applies: 12,00 is far
    // from 9.604 and still passes.
    motor->Importacao().DefinirQtdeTrocasDocumento(1);
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("12,00");
    EXPECT_TRUE(itens().PrecoNfExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Item 1 of received invoice 00000001 brought 5 of the product and 2 of them
// went back already: a purchase return takes at most the 3 left, by the
// exchange the order made of the product or by the earlier returns.
TEST_F(DevolucaoDeCompraComOrigem, QuantidadeLimitadaAoQueRestaDaNotaDeEntrada)
{
    // The received invoice, its item 1 with 5 of the product and the 2 already returned. Document,
    // complement and item number have to agree with the origin passed to entraComOrigem below.
    notas_entrada::fornecedores(banco);
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);
    notas_entrada::devolvido(banco, QStringLiteral("00000001"), QStringLiteral("1"), QStringLiteral("000010"), 2, 1);
    struct Caso {
        bool troca;
        const char* digitada;
        const char* mensagem;
        const char* foco;
    };
    // The limit is 5 - 2 = 3 in all cases. No exchange is counted here, yet without one the
    // earlier returns still hold the quantity, unlike the sold order above. The message names
    // order 00000200, the return order in the view, and not the invoice.
    const Caso casos[] = {
        {true, "4", "A quantidade do produto 000010 - AGUA 000010 a ser devolvida tem que ser menor ou igual a 3,00.",
         "Quantidade"},
        {false, "4",
         "Já existem pedidos de devolução para este produto e não é possível devolver uma quantidade maior do que "
         "3,00, pois essa é a quantidade disponível para devolução do pedido 00000200.",
         "CodProd"},
        {true, "3", nullptr, nullptr},
        {false, "3", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.digitada) + (c.troca ? " with the exchange" : " without it"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE CODPEDIDO = '00000400'"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC WHERE CODPEDIDO = '00000400'"));
        if (c.troca)
            trocaDoPedido();
        modo(QStringLiteral("I"));
        // Kind "NE" points the origin row at the received invoice instead of the sold order, so
        // the balance is taken from that invoice's item.
        entraComOrigem(QStringLiteral("00000001"), QStringLiteral("1"), QStringLiteral("NE"), 1);
        visao.focos.clear();
        EXPECT_EQ(quantidade(QLatin1String(c.digitada)), c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(visao.Focado(), QLatin1String(c.foco));
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
}

}  // namespace teste_invoicing_entryform_itementry_itens_valores_test
