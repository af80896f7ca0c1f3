// The discounts of the header and the items: range, the installation's
// maximum percentage, the item value following the percentage typed, and
// at billing the maximum per item and the discount that swallows the sale.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "model/pedidos/itens/pedidoi.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_descontos_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fixture for the discount rules; descontos() reaches the part that regras() holds, for the calls
// that regras() is not used for directly.
class Descontos : public TesteRegrasItem {
protected:
    TDescontosDigEmNf& descontos() { return regras().Descontos(); }
};

// One row of the header percentage table. A maximo of 0 means that no maximum is set; mensagem is
// compared when the row is refused, and valorHabilitado when it is accepted.
struct CasoCabecalho {
    const char* caso;
    double maximo;
    const char* digitado;
    bool aceito;
    const char* mensagem;
    bool valorHabilitado;
};

TEST_F(Descontos, PercentualDoCabecalho)
{
    // The rows sit on both sides of each limit: 100,00 is refused and 99,99 passes, 10,50 is over
    // a maximum of 10 and 10,00 is still allowed.
    const CasoCabecalho casos[] = {
        {"100 recusado", 0, "100,00", false, "O desconto em percentual não pode ser igual ou superior a 100%.", true},
        {"99,99 sem máximo", 0, "99,99", true, "", false},
        {"acima do máximo", 10, "10,50", false, "O percentual de desconto informado é superior ao máximo permitido.",
         true},
        {"no máximo", 10, "10,00", true, "", false},
        {"negativo", 0, "-1,00", false, "O percentual de desconto não pode ser negativo.", true},
        {"zero libera o valor", 0, "0,00", true, "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        paratlm(QStringLiteral("PERCMAXDESCNF = %1").arg(c.maximo));
        mensagens.limpar();
        visao.foco.clear();
        // An accepted percentage above zero disables the money field, so it is enabled again for
        // each row; otherwise one row's result would leak into the next.
        visao.Habilitar(QStringLiteral("DescontoVlr"), true);
        visao.textos[QStringLiteral("DescontoPerc")] = QString::fromUtf8(c.digitado);

        EXPECT_EQ(regras().DescontoPercExit2(), c.aceito);
        if (c.aceito) {
            EXPECT_THAT(mensagens.textos(), IsEmpty());
            EXPECT_EQ(visao.Habilitado(QStringLiteral("DescontoVlr")), c.valorHabilitado);
        } else {
            // A refusal does three things: one alert, the percentage field emptied and the focus
            // put back on it.
            EXPECT_THAT(mensagens.textos(TipoMensagem::Alerta), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(visao.Texto(QStringLiteral("DescontoPerc")), QString());
            EXPECT_EQ(visao.Focado(), QStringLiteral("DescontoPerc"));
        }
    }
    // A disabled field is not checked.
    visao.Habilitar(QStringLiteral("DescontoPerc"), false);
    // The same 100,00 that the first row refuses passes here, since the field is disabled.
    visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("100,00");
    EXPECT_TRUE(regras().DescontoPercExit2());
}

TEST_F(Descontos, ValorDoCabecalhoExcluiOPercentual)
{
    // One cent below zero is enough to be refused, and the focus goes to the money field.
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("-0,01");
    EXPECT_FALSE(regras().FVerificaDescontoVlrCab());
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("O desconto em valor não pode ser negativo.")));
    EXPECT_EQ(visao.Focado(), QStringLiteral("DescontoVlr"));

    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("3,00");
    // A money discount disables the percentage field, and typing 0,00 enables it again, the mirror
    // image of what the percentage does to the money field.
    EXPECT_TRUE(regras().FVerificaDescontoVlrCab());
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("DescontoPerc")));
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("0,00");
    EXPECT_TRUE(regras().FVerificaDescontoVlrCab());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("DescontoPerc")));
}

TEST_F(Descontos, ValorDoItemSegueOPercentualDigitadoPorUltimo)
{
    visao.textos[QStringLiteral("PrecoNf")] = QStringLiteral("50,00");
    visao.textos[QStringLiteral("DescPerc")] = QStringLiteral("10,00");
    // The key press marks the percentage as the field typed last; that mark decides which of the
    // two fields is derived from the other on exit.
    descontos().DescPercKeyPress(QLatin1Char('0'));
    motor->Quadro().DefinirUltimaTecla(13);

    descontos().DescPercExit();
    // 10 % of the price 50,00.
    EXPECT_EQ(visao.Texto(QStringLiteral("DescVlr")), QStringLiteral("5,00"));

    // The value typed afterwards stays.
    descontos().DescVlrKeyPress(QLatin1Char('3'));
    visao.textos[QStringLiteral("DescVlr")] = QStringLiteral("3,00");
    // Leaving the percentage again would bring back 5,00, but the key press in DescVlr came later,
    // so the typed 3,00 is kept.
    descontos().DescPercExit();
    EXPECT_EQ(visao.Texto(QStringLiteral("DescVlr")), QStringLiteral("3,00"));
    EXPECT_THAT(mensagens.textos(), IsEmpty());
}

TEST_F(Descontos, PercentualDoItemNoMaximoExcetoNaDevolucaoDeCompra)
{
    paratlm(QStringLiteral("PERCMAXDESCNF = 10"));
    visao.textos[QStringLiteral("DescPerc")] = QStringLiteral("12,00");

    EXPECT_FALSE(regras().DescPercExit2());
    // For an item the message is an information that also names the parameter to change, while the
    // header's refusal is a shorter alert.
    EXPECT_THAT(mensagens.textos(TipoMensagem::Informacao),
                ElementsAre(QStringLiteral("O percentual de desconto informado é superior ao máximo permitido.\rEste "
                                           "limite pode ser modificado na tela de parâmetros desta rotina, no "
                                           "campo\r\"% máximo de desconto global\".")));

    // An operation with DEVCMP set to S. It must be selected through operacao before the rule is
    // asked again.
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVCMP) VALUES ('003', 'B', 'S')");
    operacao(QStringLiteral("003"));
    EXPECT_TRUE(regras().DescPercExit2());

    mensagens.limpar();
    // The purchase return lifts the installation's maximum but not the range from 0 to 100: 100,01
    // is refused and the field emptied.
    visao.textos[QStringLiteral("DescPerc")] = QStringLiteral("100,01");
    EXPECT_FALSE(regras().DescPercExit2());
    EXPECT_THAT(mensagens.textos(),
                ElementsAre(QStringLiteral("Desconto percentual não pode ser maior que 100% nem menor que 0%.")));
    EXPECT_EQ(visao.Texto(QStringLiteral("DescPerc")), QString());
}

TEST_F(Descontos, DescontoQueEngoleAVendaRecusadoNaVendaAceitoNaDevolucao)
{
    TPedidoi item;
    item.SetQuantidade(1);
    item.SetPrecounit(1);
    motor->PedidoI() << item;
    visao.textos[QStringLiteral("ValorTotal")] = QStringLiteral("0,00");
    // The sale is worth 1 × 1 = 1,00, and 0,9995 would leave 0,0005, less than a cent; that counts
    // as the whole sale.
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("0,9995");

    EXPECT_FALSE(regras().FVerificaDescontoValorVenda());
    EXPECT_THAT(mensagens.textos(),
                ElementsAre(QStringLiteral("Desconto não pode ser maior ou igual o valor da venda.")));

    // The same figures are accepted once the operation type is A.
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("A"));
    EXPECT_TRUE(regras().FVerificaDescontoValorVenda());

    // A total that still shows something is not looked at; neither is a
    // document without header discount.
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("1"));
    // 0,99 leaves a full cent of the 1,00, so the discount no longer swallows the sale even with
    // the operation type back to 1.
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("0,99");
    EXPECT_TRUE(regras().FVerificaDescontoValorVenda());
    visao.textos[QStringLiteral("ValorTotal")] = QStringLiteral("0,00");
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("0,00");
    // A header discount of zero passes although the total shown is 0,00.
    EXPECT_TRUE(regras().FVerificaDescontoValorVenda());
}

TEST_F(Descontos, DescontoDoCabecalhoIgualAoTotalDosItensRecusado)
{
    TPedidoi item;
    item.SetQuantidade(2);
    item.SetPrecounit(30);
    item.SetDescontovlr(5);
    motor->PedidoI() << item;
    visao.textos[QStringLiteral("ValorTotal")] = QStringLiteral("0,00");
    visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("50,00");
    // Percentage and money are filled together on purpose: the check adds both before comparing
    // them with the items' total.
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("25,00");

    // 2 × (30 − 5) = 50: half of it and 25 take it all.
    EXPECT_FALSE(regras().FVerificaDescontoValorVenda());
    // One cent less leaves 0,01 to pay, which is enough to be accepted.
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("24,99");
    EXPECT_TRUE(regras().FVerificaDescontoValorVenda());
}

// Fixture with a saved order of two items. The engine gets just the order's header, so the item
// discounts checked in these tests come from the PEDIDOI rows.
class DescontoMaximoItens : public Descontos {
protected:
    void SetUp() override
    {
        Descontos::SetUp();
        // One item of 100,00 with 5,00 of its own discount, one without.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                       "CODEMPRESAORC, CODORC) VALUES ('01', '51', '00000010', '00000001', '001', 'N', '01', "
                       "'00000033')");
        banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, CANCELADO) VALUES ('01', "
                       "'51', '00000010', '00000001', '000501', '0000', 1, 1, 1, 100, 5, 0, 'N')");
        banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, CANCELADO) VALUES ('01', "
                       "'51', '00000010', '00000001', '000502', '0000', 2, 2, 1, 100, 0, 0, 'N')");
        // Carries the branch and number of the saved order, by which its items are found. It also
        // names quote 00000033, which has no ORCCABE row until a test inserts one.
        TPedidoc c;
        c.SetCodempresa(QStringLiteral("01"));
        c.SetCodpedido(QStringLiteral("00000010"));
        c.SetCodempresaorc(QStringLiteral("01"));
        c.SetCodorc(QStringLiteral("00000033"));
        motor->PedidoC() = c;
        visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("0,00");
        visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("19,50");
    }
};

TEST_F(DescontoMaximoItens, ContaODescontoInteiroDoCabecalho)
{
    // The document is worth 195,00 and had 200,00 before item discounts:
    // the header's 19,50 gives the first item 9,75 more, 14,75 % in all.
    EXPECT_DOUBLE_EQ(regras().Descontos().FTotalDescontoItens(), 5);
    // The header's share is 19,50 / 200,00 × 100 = 9,75 per item. Item 1 reaches 5 + 9,75 = 14,75
    // %, which passes when equal to the limit; item 2 stays at 9,75 %.
    EXPECT_TRUE(regras().FVerificaDescontoMaximoItens(14.75));
    // Slightly below 14,75 the first item fails, and the message names its product; item 2 is
    // still within the limit.
    EXPECT_FALSE(regras().FVerificaDescontoMaximoItens(14.7));
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("O percentual de desconto informado para o produto "
                                                               "000501\ré superior ao máximo permitido.")));
}

TEST_F(DescontoMaximoItens, DescontosIguaisAosDoOrcamentoImportadoSaoAceitos)
{
    banco.executar("INSERT INTO ORCCABE (CODEMPRESA, CODORC, DESCONTOPERC, DESCONTOVALOR) "
                   "VALUES ('01', '00000033', 0, 19.5)");

    // A limit of 1 % would refuse both items; it passes because the header has the same 0 % and
    // 19,50 as the quote.
    EXPECT_TRUE(regras().FVerificaDescontoMaximoItens(1));
    EXPECT_THAT(mensagens.textos(), IsEmpty());

    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("19,00");
    // 19,00 no longer matches the quote, so the maximum applies again.
    EXPECT_FALSE(regras().FVerificaDescontoMaximoItens(1));
}

// An order imported from another order compares with that order's header
// (before the quote it may also name); a voided origin counts as none.
TEST_F(DescontoMaximoItens, DescontosIguaisAosDoPedidoImportadoSaoAceitos)
{
    // The origin lies in another branch and has another order type, so it can be told apart from
    // the order being billed.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                   "DESCONTOPERC, DESCONTOVLR) VALUES ('02', '55', '00000077', '00000001', '001', NULL, 0, 19.5)");
    // Branch, type and number together identify the origin. The reference to the quote stays in
    // the header, so this also covers an order that names both.
    motor->PedidoC()->SetCodEmpresaImportado(QStringLiteral("02"));
    motor->PedidoC()->SetTipopedidoimportado(QStringLiteral("55"));
    motor->PedidoC()->SetCodpedidoimportado(QStringLiteral("00000077"));

    EXPECT_TRUE(regras().Descontos().FDescontoIgualOrigem());
    EXPECT_TRUE(regras().FVerificaDescontoMaximoItens(1));
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("19,00");
    EXPECT_FALSE(regras().Descontos().FDescontoIgualOrigem());

    // Back to the matching value, so that the FATURADO mark set next is the one thing that can
    // turn the result to false.
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("19,50");
    banco.executar("UPDATE PEDIDOC SET FATURADO = 'X' WHERE CODPEDIDO = '00000077'");
    EXPECT_FALSE(regras().Descontos().FDescontoIgualOrigem());
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_descontos_test
