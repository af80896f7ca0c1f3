/*
 * Checks the rules of the counter order engine from the typed discount to the saved quick
 * customer. The tests write texts into the fake view or cells into the grid, call the engine's
 * event methods directly, and compare the returned bool, the texts, the focus, the messages and
 * sometimes the database. Two parameterised groups cover the value limit and the grid cells, where
 * a table row holds both input and expected outcome. Answers to questions and dialogs must be
 * queued before the call that asks. Messages accumulate over a test, so a list compared at its end
 * covers every refusal since the last limpar.
 */
#include "lancamento_teste.h"

#include "model/estoque/documentos/colecao_kit.h"
#include "model/pedidos/parceiros/clientes/numeracao_clientes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_quickorder_motor_lancamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// --- totals, discount and the value limit -------------------------------------------

TEST_F(LancamentoTeste, DescontoPercentualTruncaValorEFicaAteCem)
{
    // Ten percent of 99,99 is 9,999, which is cut to 9,99 and not rounded to 10,00; the total is
    // then 99,99 - 9,99 = 90,00.
    cria();
    visao.textos[u"VlrTotItems"_s] = u"99,99"_s;
    visao.textos[u"Desconto"_s] = u"10,00"_s;
    motor->DescontoChange();
    EXPECT_EQ(visao.textos[u"DescVrl"_s], u"9,99"_s);
    EXPECT_EQ(visao.textos[u"TotalPedido"_s], u"90,00"_s);

    // Exactly 100 is still allowed. One hundredth more is refused, the field is emptied and the
    // focus goes back to it.
    visao.textos[u"Desconto"_s] = u"100,00"_s;
    EXPECT_TRUE(motor->FValidaDesconto(u"Desconto"_s));
    visao.textos[u"Desconto"_s] = u"100,01"_s;
    EXPECT_FALSE(motor->FValidaDesconto(u"Desconto"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Percentual de desconto não pode ser maior que 100."_s));
    EXPECT_EQ(visao.textos[u"Desconto"_s], QString());
    EXPECT_EQ(visao.foco, u"Desconto"_s);
}

// A negative discount, typed as a percent or as a value, is refused and
// leaves the total without it; the sale cannot be received with it.
TEST_F(LancamentoTeste, DescontoNegativoRecusado)
{
    cria();
    struct Caso {
        const char* controle;
        const char* valor;
        const char* mensagem;
    };
    const Caso casos[] = {{"Desconto", "-10,00", "Percentual de desconto não pode ser negativo."},
                          {"DescVrl", "-5,00", "Valor do desconto não pode ser negativo."}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        // The cases share one engine, so messages and item total are set anew for each; otherwise
        // the second would also see the first one's message.
        dialogos.limpar();
        visao.textos[u"VlrTotItems"_s] = u"100,00"_s;
        visao.textos[QString::fromLatin1(c.controle)] = QString::fromUtf8(c.valor);
        // Each field has its own change handler, and the one for the typed field has to run before
        // the validation.
        if (QLatin1String(c.controle) == QLatin1String("Desconto"))
            motor->DescontoChange();
        else
            motor->DescVrlChange();
        EXPECT_FALSE(motor->FValidaDesconto(QString::fromLatin1(c.controle)));
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        // Both fields end up empty whichever was typed, since percent and value express the same
        // discount, and the total returns to the full 100,00.
        EXPECT_EQ(visao.textos[u"Desconto"_s], QString());
        EXPECT_EQ(visao.textos[u"DescVrl"_s], QString());
        EXPECT_EQ(visao.textos[u"TotalPedido"_s], u"100,00"_s);
        EXPECT_EQ(visao.foco, QString::fromLatin1(c.controle));
    }
}

// One sale against the counter limit: pergunta says whether the release question is expected,
// senha whether the password dialog succeeds, and passa what the check must return.
struct CasoLimite {
    double limite;
    double valor;
    bool pergunta;
    bool senha;
    bool passa;
};

class LimiteValor : public LancamentoTeste, public ::testing::WithParamInterface<CasoLimite> {};

// Above the counter limit the sale goes on only with the release "10".
TEST_P(LimiteValor, PedeLiberacaoAcimaDoLimite)
{
    const CasoLimite c = GetParam();
    parametro(u"PARAFAT"_s, u"VLRMAXIMOPDV"_s, QString::number(c.limite));
    cria();
    dlg.senha = c.senha;
    // The yes is queued only where a question is due, and it is what leads on to the password
    // dialog.
    if (c.pergunta)
        dialogos.responder(true);
    EXPECT_EQ(motor->FChecaLimiteValor(c.valor), c.passa);
    EXPECT_EQ(dialogos.textos().size(), c.pergunta ? 1 : 0);
    EXPECT_EQ(dlg.codigos, c.pergunta ? QStringList{u"10"_s} : QStringList());
    if (c.pergunta) {
        EXPECT_EQ(dialogos.textos().first(), u"O valor desta venda ultrapassou o limite máximo de 1.000,00.\rDeseja "
                                             "informar a senha de liberação?"_s);
        // Equal only if the engine did report to the closing: an empty optional matches neither
        // true nor false. A refused password must therefore be reported as false.
        EXPECT_EQ(fechamento.liberacaoLimite, c.senha);
    }
}

// A limit of 0 means no limit, so 99999 passes unasked. A sale of exactly 1000 is still within a
// limit of 1000; 1000.01 asks, and then the password alone decides.
INSTANTIATE_TEST_SUITE_P(Casos, LimiteValor,
                         ::testing::Values(CasoLimite{0, 99999, false, false, true},
                                           CasoLimite{1000, 1000, false, false, true},
                                           CasoLimite{1000, 1000.01, true, true, true},
                                           CasoLimite{1000, 1000.01, true, false, false}));

// --- the grid -------------------------------------------------------------------------

struct CasoGrade {
    // One cell check in row 2. The texts for product, quantity, price and discount go into columns
    // 0, 3, 4 and 5, coluna is the column checked, and an empty mensagem means the check must
    // pass.
    const char* nome;
    int coluna;
    const char* produto;
    const char* quantidade;
    const char* preco;
    const char* desconto;
    const char* mensagem;
    const char* celula;  // what the checked cell holds afterwards
};

class CelulaGrade : public LancamentoTeste, public ::testing::WithParamInterface<CasoGrade> {};

TEST_P(CelulaGrade, ChecaCelula)
{
    const CasoGrade c = GetParam();
    cria();
    // A first row of coffee, so that a repeated product shows in row 2.
    ASSERT_TRUE(digita(1, u"000001"_s, u"1"_s));
    const int linha = 2;
    motor->DefinirCelula(0, linha, QString::fromUtf8(c.produto));
    // Later columns need an accepted product first, because checking column 0 fills the row. The
    // test values are written after it so that they replace what it filled in.
    if (c.coluna > 0) {
        ASSERT_TRUE(motor->fFormataItens(0, linha, false));
        motor->DefinirCelula(3, linha, QString::fromUtf8(c.quantidade));
        motor->DefinirCelula(4, linha, QString::fromUtf8(c.preco));
        motor->DefinirCelula(5, linha, QString::fromUtf8(c.desconto));
    }
    // Only this column's check is under test; the other cells hold their values without having
    // been left with Enter.
    const bool passa = motor->fFormataItens(c.coluna, linha, false);
    // An empty message text begins with the terminating zero, so this reads as: passes exactly
    // when no message is expected.
    EXPECT_EQ(passa, *c.mensagem == 0) << c.nome;
    if (*c.mensagem) {
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << c.nome;
    }
    EXPECT_EQ(motor->Grade()[linha][c.coluna], QString::fromUtf8(c.celula)) << c.nome;
}

// A refusal also decides what stays in the cell: a zero quantity becomes 1, a zero price 1,0000, a
// discount of 100 goes back to 0,00, and a refused product is emptied. The unreadable price 1,2,3
// is met while the quantity is checked, so column 3 is the one that refuses and is cleared. The
// discount is bounded by 100 and not by the price: 99,99 passes beside a unit price of 5,00.
INSTANTIATE_TEST_SUITE_P(
    Casos, CelulaGrade,
    ::testing::Values(
        CasoGrade{"quantidade zero", 3, "000002", "0", "5,00", "", "A quantidade do produto tem que ser maior que 0.",
                  "1"},
        CasoGrade{"quantidade em branco", 3, "000002", "", "5,00", "", "A quantidade do produto não pode ficar em "
                                                                       "branco.",
                  ""},
        CasoGrade{"preço ilegível", 3, "000002", "2", "1,2,3", "", "A quantidade é inválida.", ""},
        CasoGrade{"preço zero", 4, "000002", "2", "0", "", "O valor unitário do produto tem que ser maior que 0.",
                  "1,0000"},
        CasoGrade{"produto repetido", 0, "000001", "", "", "", "Produto já cadastrado para esta lista.", ""},
        CasoGrade{"uso e consumo", 0, "000007", "", "", "",
                  "Este produto é somente para uso e consumo, não podendo ser comercializado.", ""},
        CasoGrade{"não cadastrado", 0, "999999", "", "", "", "Produto não cadastrado.", ""},
        CasoGrade{"desconto cem", 5, "000002", "2", "5,00", "100", "O valor desconto do produto não pode ser maior ou "
                                                                   "igual que valor unitário do produto.",
                  "0,00"},
        CasoGrade{"desconto aceito", 5, "000002", "2", "5,00", "99,99", "", "99,99"},
        CasoGrade{"produto aceito", 0, "000002", "", "", "", "", "000002"}));

TEST_F(LancamentoTeste, EnterNoTotalAcrescentaLinhaEExcluirUnicaLinhaDeixaZeros)
{
    cria();
    ASSERT_TRUE(digita(1, u"000002"_s, u"3"_s));
    // Row 0 comes before the product rows, so the three rows are that one, the typed product and
    // the empty row added by Enter in the last cell. The typed row totals 3 x 5,00 = 15,00.
    EXPECT_EQ(motor->Grade().size(), 3);
    EXPECT_EQ(motor->Grade()[1][6], u"15,00"_s);
    EXPECT_EQ(motor->ColunaAtual(), 0);
    EXPECT_EQ(motor->LinhaAtual(), 2);
    EXPECT_EQ(visao.textos[u"VlrTotItems"_s], u"15,00"_s);

    // Takes the appended row away again, leaving the typed product as the only one; deleting it is
    // then the special case.
    motor->Grade().removeLast();
    motor->Posicionar(0, 1);
    // The deletion asks for confirmation, so the yes must be waiting before PExcluiProd runs.
    dialogos.responder(true);
    motor->PExcluiProd();
    EXPECT_EQ(motor->Grade().size(), 2);
    // The only product row is blanked and not removed, which leaves the grid a row to type in.
    EXPECT_EQ(motor->Grade()[1], (QStringList{{}, {}, {}, u"0"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s}));
}

TEST_F(LancamentoTeste, KitSomaComponentesNoPreco)
{
    // With this setting the price is built from the components: 2 x 10,00 + 1 x 5,00 = 25,00,
    // although the kit's own register price is 0.
    parametro(u"PARAPED"_s, u"PRECOKITSOMACOMPONENTES"_s, u"'S'"_s);
    cria();
    dlg.componentes = QList<QPair<QString, double>>{{u"000001"_s, 2}, {u"000002"_s, 1}};
    ASSERT_TRUE(digita(1, u"000010"_s, u"1"_s));
    EXPECT_EQ(motor->Grade()[1][4], u"25,00"_s);
    // Index 0 shows that typing the row also put the kit into the collection; a kit that is not
    // there gives -1.
    EXPECT_EQ(motor->ColecaoKit().IndiceDoKit(u"000010"_s), 0);
}

TEST_F(LancamentoTeste, KitEditadoSubstituiComponentesEKitSemComponentesNaoEntra)
{
    parametro(u"PARAPED"_s, u"ALTERACOMPONENTESKIT"_s, u"'S'"_s);
    parametro(u"PARAPED"_s, u"PRECOKITSOMACOMPONENTES"_s, u"'S'"_s);
    cria();
    // The edit replaces both standard components with a single one, three pieces at 10, hence the
    // kit value of 30.
    dlg.kitEditado = QList<IDialogosLanca::TComponente>{{u"000001"_s, 3, 10}};
    motor->PCarregaKit(u"000010"_s);
    EXPECT_EQ(dlg.kitsEditados, QList<qsizetype>{2});
    EXPECT_DOUBLE_EQ(motor->FValorKit(u"000010"_s), 30);
    // Loaded again, the kit keeps its edited components.
    dlg.kitEditado.reset();
    motor->PCarregaKit(u"000010"_s);
    // The first load offered the two standard components and the second only the edited one. Had
    // the kit been read from its table again, the second entry would be 2 as well.
    EXPECT_EQ(dlg.kitsEditados, (QList<qsizetype>{2, 1}));
    EXPECT_DOUBLE_EQ(motor->FValorKit(u"000010"_s), 30);
    // A product without rows in KITPADRAO has no components, so loading it adds nothing to the
    // collection.
    motor->PCarregaKit(u"000002"_s);
    EXPECT_EQ(motor->ColecaoKit().IndiceDoKit(u"000002"_s), -1);
}

TEST_F(LancamentoTeste, KitComQuantidadeConfirmadaDiferenteBloqueia)
{
    parametro(u"PARAPED"_s, u"VALIDACOMPONENTESKIT"_s, u"'S'"_s);
    cria();
    // These quantities suit one kit, while the row asks for two, which needs 4 and 2. The first
    // component that differs is the one named in the message.
    dlg.componentes = QList<QPair<QString, double>>{{u"000001"_s, 2}, {u"000002"_s, 1}};
    // The price is typed because the components are not summed here and the kit's register price
    // is 0.
    EXPECT_FALSE(digita(1, u"000010"_s, u"2"_s, u"20,00"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O componente '000001' do kit 000010 está com a quantidade "
                                               "inválida!\rFavor validar os componentes do kit."_s));
}

// The validation gets the kit's scans so far; leaving it without
// validating drops them, so the kit no longer passes.
TEST_F(LancamentoTeste, KitValidacaoAbandonadaDescartaLeituras)
{
    parametro(u"PARAPED"_s, u"VALIDACOMPONENTESKIT"_s, u"'S'"_s);
    cria();
    const QList<QPair<QString, double>> lidos{{u"000001"_s, 2}, {u"000002"_s, 1}};
    dlg.componentes = lidos;
    ASSERT_TRUE(motor->FConfirmaComponentesKit(u"000010"_s, 1));
    // Nothing had been scanned before the first validation, so the dialog starts from an empty
    // list.
    EXPECT_TRUE(dlg.escaneados.isEmpty());
    EXPECT_TRUE(motor->FValidaQtdeComponentesKit(u"000010"_s, 1));
    dlg.componentes.reset();
    EXPECT_FALSE(motor->FConfirmaComponentesKit(u"000010"_s, 1));
    // The abandoned dialog did receive the scans of the first validation; they are lost only
    // because it returned nothing.
    EXPECT_EQ(dlg.escaneados, lidos);
    EXPECT_FALSE(motor->FValidaQtdeComponentesKit(u"000010"_s, 1));
}

// --- F12 -----------------------------------------------------------------------------

TEST_F(LancamentoTeste, F12SemDescricaoAvisaQueNaoHaProdutos)
{
    cria();
    visao.textos[u"CodCliente"_s] = u"00000001"_s;
    // The last empty row is dropped; with the only row empty there is
    // nothing to save.
    EXPECT_FALSE(motor->bbOKPedidoCClick());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não há produtos digitados. Impossível a gravação."_s));
    EXPECT_FALSE(fechamento.mostrado);
}

TEST_F(LancamentoTeste, BalcaoRecebePrazoAVistaNoF12)
{
    cria();
    ASSERT_TRUE(digita(1, u"000002"_s, u"2"_s));
    // The code 99999999 stands for the counter sale without a registered customer. Its payment
    // term is forced to 000, so the 030 typed here must not reach the closing.
    visao.textos[u"CodCliente"_s] = u"99999999"_s;
    visao.textos[u"CodPrazo"_s] = u"030"_s;
    // On failure the messages shown so far are printed, since they tell why the engine refused.
    ASSERT_TRUE(motor->bbOKPedidoCClick()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(fechamento.mostrado);
    EXPECT_EQ(fechamento.entrega.CodPrazo, u"000"_s);
    // Two units of 000002 at 5,00. No button is disabled, in contrast to a blocked customer.
    EXPECT_DOUBLE_EQ(fechamento.entrega.TotalVenda, 10);
    EXPECT_THAT(fechamento.desabilitados, IsEmpty());
    EXPECT_EQ(motor->StatusLancamento(), u"FATURANDO"_s);
}

TEST_F(LancamentoTeste, ClienteBloqueadoDesligaCincoBotoesDoFechamento)
{
    // Lets the blocked customer through to the closing, where the restriction takes the form of
    // disabled buttons.
    parametro(u"PARACAD"_s, u"PERMITEVENDACLIENTEBLOQUEADO"_s, u"1"_s);
    cria();
    ASSERT_TRUE(digita(1, u"000002"_s, u"2"_s));
    visao.textos[u"CodCliente"_s] = u"2"_s;
    ASSERT_TRUE(motor->bbOKPedidoCClick()) << dialogos.textos().join(u'|').toStdString();
    // The captions are compared in order and with their ampersands, so renaming a button or
    // changing its shortcut letter breaks this on purpose.
    EXPECT_THAT(fechamento.desabilitados, ElementsAre(u"F5 &Proposta"_s, u"F8 C&heque"_s, u"F9 &Receber"_s,
                                                      u"F11 &Bancos"_s, u"F10 &Troca"_s));
}

TEST_F(LancamentoTeste, SemFechamentoRegistradoNadaAcontece)
{
    // The fake is withdrawn first and null registered afterwards, so the engine finds no closing
    // at all when F12 asks for one.
    regFechamento.reset();
    Registro<IFechamentoLanca>::registrar(nullptr);
    cria();
    ASSERT_TRUE(digita(1, u"000002"_s, u"2"_s));
    visao.textos[u"CodCliente"_s] = u"1"_s;
    try {
        motor->bbOKPedidoCClick();
        // FAIL returns from the test without throwing, so the catch below cannot mistake it for
        // the expected exception.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), u"Rotina não implementada!"_s);
    }
    // The refusal must come before anything is written: no order may be left behind without a
    // closing.
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC"_s), 0);
}

// --- options and header -----------------------------------------------------------------

TEST_F(LancamentoTeste, CaixaFechadoRecusaInclusaoAlteracaoEExclusao)
{
    parametro(u"PARAFAT"_s, u"USAABERTURACAIXA"_s, u"'S'"_s);
    // A cash session opened and closed on the day of the fixed clock, so this user has a session
    // row but none that is open.
    banco.executar(u"INSERT INTO ABERTURACAIXA (USUARIO, DT_ABERTURA, HORA_AB, DT_FECHA, HORA_FH, CODEMPRESA) "
                   "VALUES ('JOAO', '2026-12-10', '08:00', '2026-12-10', '18:00', '01')"_s);
    cria(false);
    motor->BtIncCabClick();
    motor->BtAltCabClick();
    motor->BtExcCabClick();
    // One message for each of the three buttons, and no option is entered.
    EXPECT_EQ(dialogos.textos(), QStringList(3, u"Caixa não aberto para esse usuário."_s));
    EXPECT_EQ(motor->Opcao(), QString());
    // Clearing the closing date alone reopens the cash, even with the closing hour still filled.
    // The same engine accepts the next click, so the state is looked up again each time.
    banco.executar(u"UPDATE ABERTURACAIXA SET DT_FECHA = NULL"_s);
    motor->BtIncCabClick();
    EXPECT_EQ(motor->Opcao(), u"I"_s);
    EXPECT_EQ(visao.status, u"Inclusão"_s);
}

TEST_F(LancamentoTeste, NivelDoisNuncaExclui)
{
    // Set before cria, because the buttons are already checked right after the engine starts.
    sessao.nivel = 2;
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES ('01', "
                   "'55', '00000001', '00000001', 'N')"_s);
    cria(false);
    EXPECT_FALSE(visao.Habilitado(u"BtExcCab"_s));
    motor->BtConsCabClick();
    visao.textos[u"CodPedido"_s] = u"1"_s;
    ASSERT_TRUE(motor->CodPedidoExit2()) << dialogos.textos().join(u'|').toStdString();
    // Loading an order is the moment when deleting could become possible; at level 2 it stays off,
    // while printing is enabled.
    EXPECT_FALSE(visao.Habilitado(u"BtExcCab"_s));
    EXPECT_TRUE(visao.Habilitado(u"btImpCab"_s));
}

TEST_F(LancamentoTeste, CodigosCurtosSaoCompletadosComZeros)
{
    // The order is stored with FATURADO 'X', which marks it as deleted: the row exists, yet
    // looking it up must fail.
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES ('01', "
                   "'55', '00000123', '00000123', 'X')"_s);
    cria();
    visao.textos[u"CodCliente"_s] = u"123"_s;
    EXPECT_TRUE(motor->CodClienteExit2());
    EXPECT_EQ(visao.textos[u"CodCliente"_s], u"00000123"_s);
    EXPECT_EQ(visao.textos[u"MostraCliente"_s], u"ANA"_s);
    // A deleted order is not found.
    motor->bbCancPedCClick();
    // The inclusion is cancelled just before, so that the consultation starts from no open option.
    motor->BtConsCabClick();
    visao.textos[u"CodPedido"_s] = u"123"_s;
    EXPECT_FALSE(motor->CodPedidoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Pedido não cadastrado."_s));
}

// Choosing a customer tells his credit situation as a warning and goes on;
// with blocked customers allowed to buy, only an inactive register is told.
TEST_F(LancamentoTeste, CreditoDoClienteSoAvisa)
{
    // A limit of 10 against an open document of 50. The document falls due after the fixed date,
    // so the warning is about the limit and not about an overdue debt.
    banco.executar(u"UPDATE CLIENTE SET LIMITECREDITO = 10 WHERE CODCLIENTE = '00000001'"_s);
    banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                   "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL) VALUES ('01', '00000001', 'DP', '000001', '1', "
                   "'2026-12-30', 50, 0, 0, 0)"_s);
    cria();
    visao.textos[u"CodCliente"_s] = u"1"_s;
    // True in spite of the warning: leaving the field does not block, and the release is demanded
    // later.
    EXPECT_TRUE(motor->CodClienteExit2());
    EXPECT_EQ(visao.textos[u"MostraCliente"_s], u"MARIA"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Atenção!\rO saldo deste cliente irá ultrapassar o limite de crédito do mesmo.\rEsta "
                            "venda será autorizada somente através da senha de liberação!"_s));
    dialogos.limpar();
    // Changed while the engine is running; parametro drops the cached settings, so the next exit
    // already follows it.
    parametro(u"PARACAD"_s, u"PERMITEVENDACLIENTEBLOQUEADO"_s, u"1"_s);
    EXPECT_TRUE(motor->CodClienteExit2());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // An inactive customer is still reported with that setting on, but again only as a notice,
    // since the exit returns true.
    banco.executar(u"UPDATE CLIENTE SET ATIVO = 'N' WHERE CODCLIENTE = '00000001'"_s);
    EXPECT_TRUE(motor->CodClienteExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Este cliente está desativado!"_s));
}

TEST_F(LancamentoTeste, CodigoZeroAbrePainelDeClienteRapido)
{
    cria();
    visao.textos[u"CodCliente"_s] = u"0"_s;
    // False although nothing is wrong: the exit opens the quick register, puts the counter code in
    // the field and suggests a name.
    EXPECT_FALSE(motor->CodClienteExit2());
    EXPECT_EQ(visao.textos[u"CodCliente"_s], u"99999999"_s);
    EXPECT_EQ(visao.textos[u"NomeCliente"_s], u"NOVO  CLIENTE"_s);
    EXPECT_TRUE(visao.Visivel(u"pCadCliente"_s));
    // While the panel is open the order cannot be closed; it must be confirmed or cancelled first.
    EXPECT_FALSE(motor->bbOKPedidoCClick());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Por favor, confirme ou cancele os dados do cliente."_s));
}

TEST_F(LancamentoTeste, PainelDeClienteChecaEstadoCidadeDocumentoETipo)
{
    banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CURITIBA', 'PR')"_s);
    cria();
    // The only city seeded belongs to PR, so AC is refused for having none.
    visao.textos[u"Estado"_s] = u"AC"_s;
    EXPECT_FALSE(motor->EstExit());
    visao.textos[u"Estado"_s] = u"PR"_s;
    EXPECT_TRUE(motor->EstExit());
    EXPECT_EQ(visao.foco, u"CodCidade"_s);
    // City codes are filled up with zeros too: 2 becomes a code that does not exist, 1 finds
    // 00001.
    visao.textos[u"CodCidade"_s] = u"2"_s;
    EXPECT_FALSE(motor->FCodigocidadeExit());
    visao.textos[u"CodCidade"_s] = u"1"_s;
    EXPECT_TRUE(motor->FCodigocidadeExit());
    EXPECT_EQ(visao.textos[u"MostraCidade"_s], u"CURITIBA"_s);
    // Eleven digits of a valid CPF pass, letters do not; the type is J or F.
    motor->ClienteRapido().CgcCpf = u"529.982.247-25"_s;
    EXPECT_TRUE(motor->CgcCpfExit2());
    motor->ClienteRapido().CgcCpf = u"ABC"_s;
    EXPECT_FALSE(motor->CgcCpfExit2());
    motor->ClienteRapido().PessoaFJ = u"X"_s;
    EXPECT_FALSE(motor->CbTpExit2());
    // Four refusals, in the order of the calls above; the accepted values in between must add no
    // message.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Não há cidades cadastradas para este estado."_s, u"Cidade não cadastrada."_s,
                            u"Este número não é válido como CGC nem como CPF."_s, u"Tipo de pessoa inválido"_s));
}

TEST_F(LancamentoTeste, ClienteRapidoDaFilialTresRecebeCodigoDaFilial)
{
    // A second session replaces the fixture's branch 01 for this test, since the generated code
    // depends on the branch.
    SessaoLanca outra(u"03"_s, u"JOAO"_s);
    parametro(u"PARACAD"_s, u"CODCLIENTEEMP"_s, u"'S'"_s);
    cria();
    motor->ClienteRapido() = {u"PEDRO"_s, u"RUA A"_s, u"CENTRO"_s, u"PR"_s, u"00001"_s, u"(41) 3333-4444"_s,
                              u"F"_s, u"529.982.247-25"_s, {}};
    EXPECT_TRUE(motor->PGravaCliente());
    // The branch takes the first two digits and a running number the other six: 03 and 000001.
    EXPECT_EQ(visao.textos[u"CodCliente"_s], u"03000001"_s);
    // The CPF and the phone are typed with punctuation and stored as digits only.
    EXPECT_EQ(banco.valor(u"SELECT CGCCPF FROM CLIENTE WHERE CODCLIENTE = '03000001'"_s).toString(),
              u"52998224725"_s);
    EXPECT_EQ(banco.valor(u"SELECT FONE FROM CLIENTE WHERE CODCLIENTE = '03000001'"_s).toString(), u"4133334444"_s);
    // A code typed by hand earlier is skipped.
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('03000002', 'MANUAL')"_s);
    // The counter would give 2 next, but 03000002 is taken, so the code moves on to 3.
    EXPECT_EQ(motor->FGeraCodigoCliente(), u"03000003"_s);
}

// The quick register and the customer register take their codes from one
// counter: the quick register keeps each number at once, the register with
// its save.
TEST_F(LancamentoTeste, ClienteRapidoECadastroUsamUmSoContador)
{
    parametro(u"PARACAD"_s, u"CODCLIENTEEMP"_s, u"'N'"_s);
    // Starts without any counter row, so the first number depends only on which customer codes are
    // in use.
    banco.executar(u"DELETE FROM NCLIENTE"_s);
    cria();
    EXPECT_EQ(motor->FGeraCodigoCliente(), u"00000003"_s) << "00000001 and 00000002 are taken";
    QString doCadastro;
    // The customer register draws its number within a transaction, as it does when saving, and
    // must continue after the quick register's 3.
    cn->ExecutarEmTransacao([&] {
        EXPECT_TRUE(TNumeracaoClientes(cn.get()).FGeraCodigoCliente(u"N"_s, u"01"_s, doCadastro));
    });
    EXPECT_EQ(doCadastro, u"00000004"_s);
    EXPECT_EQ(motor->FGeraCodigoCliente(), u"00000005"_s);
    // This reads the counter itself and not a row count. Both registers use the row of company
    // '00', which now holds the last number given, 5.
    EXPECT_EQ(linhas(u"SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '00'"_s), 5);

    // Typed codes: the counter is not touched and the typed code stays.
    parametro(u"PARACAD"_s, u"CODCLIENTEEMP"_s, u"'M'"_s);
    TParametrosBO::destruirInstancia();
    visao.textos[u"CodCliente"_s] = u"00000900"_s;
    EXPECT_EQ(motor->FGeraCodigoCliente(), u"00000900"_s);
    EXPECT_EQ(linhas(u"SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '00'"_s), 5);
}

}  // namespace

}  // namespace teste_sales_quickorder_motor_lancamento_test
