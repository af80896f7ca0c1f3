/*
 * Follows a selection of orders from its closing to its billing: the payment screen's answer in
 * the summary, the checks that refuse or pass, the simple-regime notice, and what ends up in the
 * database. A test usually writes its rows by SQL, destroys the parameters' instance so that the
 * next use sees them, closes the selection with fecha(), sets receber, dinheiro and vencimento,
 * and clicks the payment button. The fake screen turns those three fields into the payment, so
 * they must be set before the click. Outcomes are read from the view's texts, the recorded dialogs
 * and queries on the database.
 */
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"

#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_closing_formas_pagamento_nf_var_ped_test {

namespace {

// A case's name as a test name.
std::string nomeCaso(const char* Nome)
{
    // GoogleTest accepts only letters, digits and underscores in the name of a parameterized case,
    // so "consumer in BA" becomes "consumer_in_BA". The names within one suite must still differ
    // after this change, because duplicates are rejected.
    std::string n = Nome;
    // The character is cast first because isalnum is undefined for the negative values a plain
    // char can hold, as with the bytes of an accented letter.
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}

// Two orders of 10.00 and 40.00 marked and closed; the payment screen is a
// fake that records how it was opened and pays what the test asks.
class DialogosPagamentoFalsos : public IDialogosNfVarPed {
public:
    // A release asked through a parameter is denied, so no test here gets past a check by that
    // road.
    bool FLiberaParametro(const QString&) override { return false; }
    // The forms are not printed unless the test asks.
    QString DestinoImpressao(const QString&) override { return destino; }
    // Read at each call, so a test can change it between two billings; the test of the failing
    // print sets "I".
    QString destino = QStringLiteral("C");
    bool FLiberaComSenha() override
    {
        // Counted before the answer is given, so a denied request counts as well. The credit cases
        // rely on this: one request is expected both when the release is refused and when it is
        // granted.
        ++liberacoes;
        return liberar;
    }
    bool liberar = false;
    int liberacoes = 0;
    bool FLiberacaoBiometrica(const QString& CodCliente) override
    {
        // The customer is noted even when the release is denied, which lets a test tell a refusal
        // that came from here from one made without asking.
        biometrias << CodCliente;
        return liberarBiometria;
    }
    QStringList biometrias;
    bool liberarBiometria = false;
    bool FJanelaDigEmNfAberta(bool Trazer) override
    {
        // Only a call that asks for the window to be brought forward is counted; a plain question
        // about whether it is open leaves the count alone.
        trazida += Trazer ? 1 : 0;
        return janelaAberta;
    }
    bool janelaAberta = false;
    int trazida = 0;
};

// Common ground of the suites below, which add only their case type or more set-up. It joins the
// two-order engine to the fake dialogs and a fake payment screen, and the amounts a test leaves in
// its fields become the clerk's answer.
class FormasPagamentoNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    DialogosPagamentoFalsos dlg;
    // A copy of what the last opening received, kept so that the flags can be examined after the
    // click has returned. A later opening overwrites it.
    TAberturaFormasPagamentoNfVarPed abertura;
    int aberturas = 0;
    // The amount on term and the amount in cash are read when the screen opens, not when the
    // selection is closed. A test may change them and click again to pay the same selection in
    // another way.
    double receber = 0;
    double dinheiro = 0;
    // Left invalid, the payment gets a total on term but no installment made here. Tests of due
    // dates or of the generated receivables give it a date.
    QDate vencimento;
    // Held as a member so that the fake screen stays in place for the whole test. It is declared
    // after the fields its function uses, and since members are destroyed in reverse order it goes
    // before them; keep it last.
    Registro<TTelaFormasPagamentoNfVarPed>::Substituicao tela{
        [this](std::shared_ptr<TFormaPagamentoMovanta> Forma, const TAberturaFormasPagamentoNfVarPed& Abertura) {
            ++aberturas;
            abertura = Abertura;
            // Cash is written at each opening, zero included, so clicking again with dinheiro at 0
            // removes the cash of an earlier payment.
            Forma->ValorDinheiro = dinheiro;
            Forma->GetCondicao().SetValorTotal(receber);
            if (vencimento.isValid()) {
                // One installment carries the whole amount on term, due on the chosen date. The
                // list is moved into the condition, which owns it from then on.
                auto parcelas = std::make_unique<TColParcelas>();
                parcelas->Adicionar(new TParcelas(QString(), 0, receber, vencimento, QString()));
                Forma->GetCondicao().SetParcelas(std::move(parcelas));
            }
            // The same object that came in goes back out, changed in place.
            return Forma;
        }};

    void SetUp() override
    {
        // The base set-up has to run first, because the orders and the view used next belong to
        // it.
        MotorNfVarPedTeste::SetUp();
        doisPedidos(2);
        // The default is to issue the invoice. Tests of the other path set "N" themselves, since
        // both the flags of the payment screen and the billing checks depend on this box.
        visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    }
    // Locates the orders, marks them all and closes the selection, in that order, since marking
    // needs the located list and closing needs the marks. It returns void because ASSERT_TRUE
    // requires it; a failed assertion leaves only this method, and the calling test runs on.
    void fecha()
    {
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        motor.Selecao().BtEncerraSelecaoClick();
        // Whatever the closing told the clerk is dropped here, so that later assertions on the
        // dialogs see only the messages of the step under test.
        dialogos.limpar();
    }
    std::string t(const char* Controle) { return visao.textos[QString::fromLatin1(Controle)].toStdString(); }
    // The cash period of the year and the fiscal period of December open.
    void periodosAbertos()
    {
        // The movement date of these tests, 19/12/2026, lies inside both periods. Tests that need
        // a date outside move an end to 18/12/2026 afterwards.
        banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-01-01', "
                                      "'2026-12-31')"));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET ABERTOINIFISC = '2026-12-01', ABERTOFIMFISC = '2026-12-31'"));
    }
};

// The closing makes the composite of the marked orders; the clerk's forms
// come back from the payment screen into the summary, and what is left to
// cover is the net selected total less the forms.
TEST_F(FormasPagamentoNfVarPedTeste, TheClosingPreparesThePaymentAndTheScreenFillsTheSummary)
{
    fecha();
    ASSERT_TRUE(motor.Encerramento().FormaPagamento());
    const TFormaPagamentoMovanta& f = *motor.Encerramento().FormaPagamento();
    EXPECT_EQ(f.Pedidos().Count(), 2);
    EXPECT_EQ(f.TipoPedido, QStringLiteral("VP"));
    EXPECT_EQ(f.CodCliente, QStringLiteral("00000001"));
    EXPECT_EQ(f.DataMovimento, QDate(2026, 12, 19));
    // 10.00 and 40.00 of the two marked orders give 50.00.
    EXPECT_DOUBLE_EQ(motor.Encerramento().ValorNotaPagamento(), 50);
    // two orders: the payment is rebuilt, which the closing told the clerk
    EXPECT_TRUE(motor.Encerramento().ReformularPagamento());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnFormaPagamento")));

    // Set after the closing on purpose: the payment is prepared already, and only the click reads
    // these two amounts.
    receber = 30;
    dinheiro = 15;
    motor.Encerramento().btnFormaPagamentoClick();
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(abertura.EmitirNF);
    EXPECT_TRUE(abertura.ExibePaginaPrazo);
    EXPECT_FALSE(abertura.ApenasReceber);
    // An ordinary sale opens the full screen without the term being allowed. The test of services
    // only shows both flags the other way round.
    EXPECT_FALSE(abertura.PrazoPermitido);
    EXPECT_TRUE(abertura.ReformularPagamento);
    // The captions are padded on the left to 13 characters, so "Dinheiro" takes five spaces and
    // "Receber" six, and the amounts line up. The spaces are part of the expected text.
    EXPECT_EQ(t("FPagto1"), "     Dinheiro: R$ 15,00");
    EXPECT_EQ(t("FPagto2"), "      Receber: R$ 30,00");
    EXPECT_TRUE(visao.Visivel(QStringLiteral("FPagto2")));
    // Two forms were used, so the third line of the summary stays hidden.
    EXPECT_FALSE(visao.Visivel(QStringLiteral("FPagto3")));
    // 15.00 in cash and 30.00 on term make 45.00; the 50.00 selected less 45.00 leaves the 5.00
    // expected next.
    EXPECT_EQ(t("TotalFormasPagamento"), "45,00");
    EXPECT_EQ(t("DiferencaTotal"), "5,00");

    // Marking again drops the summary and locks the button until the next
    // closing; cancelling empties the composite.
    motor.Selecao().PMarcaPedido(0, false);
    EXPECT_FALSE(visao.Visivel(QStringLiteral("FPagto1")));
    EXPECT_EQ(t("TotalFormasPagamento"), "0,00");
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnFormaPagamento")));
    motor.BtCancelarClick();
    // Cancelling empties the payment but keeps the object: the pointer is still dereferenced here,
    // and its total is zero.
    EXPECT_DOUBLE_EQ(motor.Encerramento().FormaPagamento()->GetValorTotal(), 0);
}

// Without the payment screen nothing can be informed.
TEST_F(FormasPagamentoNfVarPedTeste, WithoutAPaymentScreenTheButtonRefuses)
{
    fecha();
    // An empty function takes the place of the fixture's fake screen for the rest of this test,
    // which leaves the click with nothing to open.
    Registro<TTelaFormasPagamentoNfVarPed>::Substituicao semTela{{}};
    try {
        motor.Encerramento().btnFormaPagamentoClick();
        // Reached only if the click returns normally. Without this line a button that silently did
        // nothing would let the test pass.
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("Rotina não implementada!"));
    }
}

// An electronic branch: the difference is what the documents add up to
// less the forms and less what is withheld.
TEST_F(FormasPagamentoNfVarPedTeste, AnElectronicBranchDeductsTheWithheldTotal)
{
    // UPDATE OR INSERT with MATCHING works whether or not the branch already has its row, so the
    // test does not depend on what the base set-up inserted.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                  "MATCHING (CODEMPRESA)"));
    TParametrosBO::destruirInstancia();
    // The engine is started again after the row is written and the old parameters are gone, so
    // that it takes the branch as electronic. The assertion below confirms it before anything is
    // built on it.
    motor.FormCreate();
    ASSERT_TRUE(motor.UsaNFe());
    fecha();
    // Both values are set after the closing, which puts the orders' own 50.00 in the first. The
    // documents' 110.00 less 100.00 in forms and 10.00 withheld leaves 0.00; with the 50.00 of the
    // selection the difference would be negative.
    motor.Encerramento().DefinirValorNotaPagamento(110);
    motor.Encerramento().DefinirTotalRetidoPagamento(10);
    receber = 100;
    motor.Encerramento().btnFormaPagamentoClick();
    EXPECT_EQ(t("TotalFormasPagamento"), "100,00");
    EXPECT_EQ(t("DiferencaTotal"), "0,00");
}

// Services only on an invoice of a branch without NFS-e: the payment
// screen shows only the receivables, with the term allowed.
TEST_F(FormasPagamentoNfVarPedTeste, ServicesOnlyWithoutNFSeOpenOnlyTheReceivables)
{
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                  "MATCHING (CODEMPRESA)"));
    // No WHERE clause: all products become services, so neither order can bring goods into the
    // selection.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S', ALIQISS = 5"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQISS = 5"));
    TParametrosBO::destruirInstancia();
    motor.FormCreate();
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    motor.Selecao().PMarcaTodosPedidos(true);
    // This test marks the orders but does not close them, so the question of whether they hold
    // only services has to be put by hand before the click uses its answer.
    motor.Encerramento().PVerificaSomenteServicos();
    ASSERT_TRUE(motor.Encerramento().SomenteServicos());
    motor.Encerramento().btnFormaPagamentoClick();
    EXPECT_TRUE(abertura.ApenasReceber);
    EXPECT_TRUE(abertura.PrazoPermitido);

    // The same selection is opened again without the invoice, and both flags turn back. They are
    // worked out at each click and not kept from the first opening.
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("N");
    motor.Encerramento().btnFormaPagamentoClick();
    EXPECT_FALSE(abertura.ApenasReceber);
    EXPECT_FALSE(abertura.PrazoPermitido);
}

// The simple profile of a "BA" branch: only a consumer of its own state
// with the parameter on shows the invoice total as the forms' total.
struct CasoPerfilSimples {
    const char* nome;
    const char* estadoFilial;
    const char* estadoCliente;
    // Written as it stands into the parameter's integer column: 1 turns the rule on, 0 turns it
    // off.
    int parametro;
    // "F" is the consumer and "J" the legal person, stored in the customer's PESSOA_FJ.
    const char* pessoa;
    // The answer expected from the rule, which also decides the total and the difference the
    // summary must show.
    bool prioriza;
};

class PerfilSimplesNfVarPed : public FormasPagamentoNfVarPedTeste,
                              public ::testing::WithParamInterface<CasoPerfilSimples> {};

TEST_P(PerfilSimplesNfVarPed, OnlyAConsumerOfABranchInBAWithTheParameterOn)
{
    const CasoPerfilSimples& c = GetParam();
    // The branch is under the simple regime in all the cases, so only its state, the customer's
    // state, the parameter and the kind of person make a difference.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = '%1', REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'")
                       .arg(QLatin1String(c.estadoFilial)));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = '%1', TIPOCLIENTE = '0', PESSOA_FJ = '%2'")
                       .arg(QLatin1String(c.estadoCliente), QLatin1String(c.pessoa)));
    // The closing taxes the orders' items for the customer's state.
    for (const char* uf : {c.estadoFilial, c.estadoCliente})
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('%1', 18, "
                                      "18) MATCHING (ESTADO)")
                           .arg(QLatin1String(uf)));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                  "VALUES ('01', 'PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL', 'I', %1) MATCHING "
                                  "(ID_CODEMPRESA, ID_DESCRICAO)")
                       .arg(c.parametro));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET IMPRIMENF = 'S', DEVVENDA = 'N'"));
    // Comes after the last of the rows above, because parameters loaded earlier would still hold
    // the old values.
    TParametrosBO::destruirInstancia();
    // The rule is asked directly, before any closing, and then seen again through the summary. A
    // failure here and not below, or the reverse, tells which of the two went wrong.
    EXPECT_EQ(motor.Encerramento().FPriorizaPerfilSimplesNacional(QLatin1String(c.estadoCliente)), c.prioriza)
        << c.nome;
    fecha();
    // 52.00 differs from the 50.00 selected and from the 40.00 paid, so the total shown reveals
    // which number was used.
    motor.Encerramento().DefinirValorNotaPagamento(52);
    receber = 40;
    motor.Encerramento().btnFormaPagamentoClick();
    EXPECT_EQ(t("TotalFormasPagamento"), c.prioriza ? "52,00" : "40,00") << c.nome;
    // With the rule on, 50.00 less 52.00 gives -2.00; with it off, 50.00 less 40.00 gives 10.00.
    // The sign matters: the shown total may exceed the selection.
    EXPECT_EQ(t("DiferencaTotal"), c.prioriza ? "-2,00" : "10,00") << c.nome;
}

// The first case meets all the conditions and each of the others misses one: the branch's state,
// the customer's state, the parameter or the kind of person.
INSTANTIATE_TEST_SUITE_P(Casos, PerfilSimplesNfVarPed,
                         ::testing::Values(CasoPerfilSimples{"consumer in BA", "BA", "BA", 1, "F", true},
                                           CasoPerfilSimples{"branch in SP", "SP", "SP", 1, "F", false},
                                           CasoPerfilSimples{"customer of SE", "BA", "SE", 1, "F", false},
                                           CasoPerfilSimples{"parameter off", "BA", "BA", 0, "F", false},
                                           CasoPerfilSimples{"legal person", "BA", "BA", 1, "J", false}),
                         [](const auto& Info) { return nomeCaso(Info.param.nome); });

// --- the checks before billing ----------------------------------------------

// A closed selection of 50.00 paid in full on one installment, inside the
// cash and fiscal periods: the chain passes; each case breaks one rule.
struct CasoValidacao {
    // The text fields of a case must not be null. The test looks at their first character to learn
    // whether they are empty, so "" is the way to leave one out.
    const char* nome;
    const char* sql;        // run before the closing
    // Applied after the payment because the click writes controls of its own, DiferencaTotal among
    // them, and would undo an earlier value.
    const char* controle;   // a control set after the payment
    const char* valor;
    int diasVencimento;     // the installment's day after the movement date
    const char* mensagem;   // empty: the chain passes
    // Being last and having a default, it can be left out of the cases that need a single
    // statement.
    const char* sql2 = "";  // a second statement, when the case needs one
};

class ValidacaoFaturamentoNfVarPed : public FormasPagamentoNfVarPedTeste,
                                     public ::testing::WithParamInterface<CasoValidacao> {};

TEST_P(ValidacaoFaturamentoNfVarPed, EachRuleRefusesWithItsMessage)
{
    const CasoValidacao& c = GetParam();
    banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-01-01', "
                                  "'2026-12-31')"));
    // The fiscal period ends on the movement date itself, so the passing case also shows that the
    // last day counts as inside.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ABERTOINIFISC = '2026-12-01', ABERTOFIMFISC = '2026-12-19'"));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S', NOP = '5102', DEVVENDA = 'N', DEVCMP = 'N'"));
    // The case's statements run after the common rows, so they override them: a case moves the end
    // of a period or turns GERAREC to 'N' over the values just written. Run earlier, they would be
    // lost.
    for (const char* sql : {c.sql, c.sql2})
        if (*sql)
            banco.executar(QString::fromUtf8(sql));
    TParametrosBO::destruirInstancia();
    visao.textos[QStringLiteral("Dt_Emissao")] = QStringLiteral("19/12/2026");
    fecha();
    receber = 50;
    // A value of -1 gives 18/12/2026, one day before the issue date; 0 gives the issue date
    // itself, which is accepted.
    vencimento = QDate(2026, 12, 19).addDays(c.diasVencimento);
    motor.Encerramento().btnFormaPagamentoClick();
    // The payment of 50.00 has just left the difference at zero. The case "difference left" writes
    // "0,01" over it, which shows that a single cent is enough to refuse.
    if (*c.controle)
        visao.textos[QString::fromLatin1(c.controle)] = QString::fromUtf8(c.valor);
    const bool passou = motor.Execucao().FValidaFaturamento(dlg);
    if (*c.mensagem) {
        EXPECT_FALSE(passou) << c.nome;
        // The whole list is compared, not just its first text, so a second message told after the
        // refusal would fail the case.
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.nome;
    } else {
        // When a case that should pass is refused, the joined dialogs name the rule that stopped
        // it.
        EXPECT_TRUE(passou) << c.nome << ": " << dialogos.textos().join(u'|').toStdString();
    }
}

// The limits are tested from both sides: a period beginning on 19/12/2026 passes, one ending on
// 18/12/2026 is refused. The two cases of presumed profit on cash share their first statement, and
// only the second one, which turns off the receivables, makes the difference between refusal and
// passing. A new rule needs a case that breaks nothing else, since just one message is accepted.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidacaoFaturamentoNfVarPed,
    ::testing::Values(
        CasoValidacao{"passes", "", "", "", 0, ""},
        CasoValidacao{"due the day before", "UPDATE PARANF SET PERMITEDATARECEBERRETROATIVA = 'N'", "", "", -1,
                      "Não é permitido gerar receber com data de vencimento menor que a data de emissão."},
        CasoValidacao{"retroactive due dates allowed", "UPDATE PARANF SET PERMITEDATARECEBERRETROATIVA = 'S'", "", "",
                      -1, ""},
        CasoValidacao{"difference left", "", "DiferencaTotal", "0,01", 0,
                      "O valor total da nota fiscal/pedido deverá ser igual ao valor total das formas de pagamento."},
        CasoValidacao{"first day of the fiscal period", "UPDATE FILIAIS SET ABERTOINIFISC = '2026-12-19'", "", "", 0,
                      ""},
        CasoValidacao{"outside the fiscal period", "UPDATE FILIAIS SET ABERTOFIMFISC = '2026-12-18'", "", "", 0,
                      "Atenção. \rNão será possível emitir esta nota fiscal com esta data pois a mesma\restá fora do "
                      "período de lançamentos fiscais.\rPeríodo de lançamentos do livro fiscal atual: 01/12/2026 a "
                      "18/12/2026."},
        CasoValidacao{"outside the cash period", "UPDATE PERICXA SET DATAFIM = '2026-12-18'", "", "", 0,
                      "O tipo de operação utilizado gera caixa e a data do movimento\restá fora do período de "
                      "lançamento de caixa.\rNota não poderá ser faturada.\rVerifique o período de lançamentos no "
                      "módulo Pembrast:\r(Movimento->Período de Lançamentos)."},
        CasoValidacao{"exit time without date", "", "HoraSaida", "10:00", 0, "Informe a data da saída."},
        CasoValidacao{"fuel station with a stock operation",
                      "UPDATE OR INSERT INTO PARAMECF (CODEMPRESA, USAPOSTO) VALUES ('01', 'S') MATCHING (CODEMPRESA)",
                      "", "", 0, "Para o sistema de Posto o tipo de operação não pode gerar estoque."},
        CasoValidacao{"presumed profit on cash without receivables",
                      "UPDATE FILIAIS SET REGIMETRIBUTARIO = 'P', FORMAAPURACAOLPRESUMIDO = 0", "", "", 0,
                      "A filial utilizada possui configuração de lucro presumido em regime de caixa.\rPara a "
                      "emissão de nota fiscal o tipo de operação deverá ser configurado para gerar receber.",
                      "UPDATE CDOPERC SET GERAREC = 'N'"},
        CasoValidacao{"presumed profit on cash with receivables",
                      "UPDATE FILIAIS SET REGIMETRIBUTARIO = 'P', FORMAAPURACAOLPRESUMIDO = 0", "", "", 0, ""}),
    [](const auto& Info) { return nomeCaso(Info.param.nome); });

// The customer's fingerprint release, an open invoice entry window and a
// refusal waiting in the inconsistency list each stop the chain.
TEST_F(FormasPagamentoNfVarPedTeste, TheFingerprintTheEntryWindowAndListedRefusalsStopTheBilling)
{
    // Keeps the inconsistency lists that are shown, because a refusal made through the list leaves
    // no text among the dialogs.
    ListaGravada lista;
    periodosAbertos();
    banco.executar(QStringLiteral("UPDATE PARATLM SET BIOLIBERAFATCLI = 'S'"));
    TParametrosBO::destruirInstancia();
    fecha();
    // The forms cover the full 50.00, so a difference in the payment cannot be what refuses the
    // billing below.
    receber = 50;
    motor.Encerramento().btnFormaPagamentoClick();
    dialogos.limpar();
    EXPECT_FALSE(motor.Execucao().FValidaFaturamento(dlg));
    // A denied fingerprint stops the chain without any message, so the refusal can be recognised
    // only by the customer recorded in the fake.
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // One request for the customer, although the selection holds two orders.
    EXPECT_EQ(dlg.biometrias, QStringList{QStringLiteral("00000001")});
    dlg.liberarBiometria = true;
    // Nothing of the refusal is kept: the same chain passes as soon as the release is granted,
    // without closing or paying again.
    EXPECT_TRUE(motor.Execucao().FValidaFaturamento(dlg)) << dialogos.textos().join(u'|').toStdString();

    // Without "Emitir NF" the entry window must be closed.
    dlg.janelaAberta = true;
    // The window is open, but an invoice is to be issued, so it does not matter. The next check
    // changes only the box and is refused.
    EXPECT_TRUE(motor.Execucao().FValidaFaturamento(dlg));
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("N");
    EXPECT_FALSE(motor.Execucao().FValidaFaturamento(dlg));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("A janela de emissão de N.F. está aberta. \rFeche-a "
                                                            "antes de utilizar esta opção.")});
    // The refusal also ticks the box again, so the chain that follows runs with the invoice on and
    // needs no reset here.
    EXPECT_EQ(visao.textos[QStringLiteral("CheckImprimir")], QStringLiteral("S"));
    // The refusal brought the window forward once; the pass before it, with the window open too,
    // did not.
    EXPECT_EQ(dlg.trazida, 1);
    dlg.janelaAberta = false;

    // A notice in the list lets the billing go; a refusal stops it, shown.
    listaInconsistencias::Adicionar(QStringLiteral("*"), QStringLiteral("AVISO"), QStringLiteral("X"), QString(), 0);
    EXPECT_TRUE(motor.Execucao().FValidaFaturamento(dlg));
    // Both records are emptied so that what is found afterwards belongs to the refusal and not to
    // the pass with the notice.
    lista.exibidas.clear();
    dialogos.limpar();
    listaInconsistencias::Adicionar(QStringLiteral("000001"), QStringLiteral("IPI"), QStringLiteral("Y"), QString(), 2);
    EXPECT_FALSE(motor.Execucao().FValidaFaturamento(dlg));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // Asserted and not merely expected, because calling back() on an empty list is undefined.
    ASSERT_FALSE(lista.exibidas.isEmpty());
    // The notice of the earlier pass is still in the list and is shown together with the refusal:
    // passing does not empty it.
    EXPECT_EQ(lista.exibidas.back().size(), 2);
}

// The second pass before the transaction tells the cash period in the
// cash parameters' words (the first pass has its own text) and needs the
// operation.
TEST_F(FormasPagamentoNfVarPedTeste, TheSecondPassChecksTheOperationAndTheCashPeriodAgain)
{
    periodosAbertos();
    banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S', INTCXA = '2'"));
    TParametrosBO::destruirInstancia();
    fecha();
    receber = 50;
    motor.Encerramento().btnFormaPagamentoClick();
    dialogos.limpar();
    // Run first with all in order, so that the two refusals below can be put down to the one thing
    // each changes.
    EXPECT_TRUE(motor.Checagens().FValidaDadosFaturamento(dlg)) << dialogos.textos().join(u'|').toStdString();

    // The parameters are not dropped this time, and still the next call refuses: the cash period
    // is read from the database at each check.
    banco.executar(QStringLiteral("UPDATE PERICXA SET DATAFIM = '2026-12-18'"));
    EXPECT_FALSE(motor.Checagens().FValidaDadosFaturamento(dlg));
    QString periodo;
    // The expected text is asked of the same routine the check is meant to use, after the period
    // was changed, so it carries the new end date and the wording is not repeated here.
    FMensagemPeriodoCaixa(periodo);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].texto, periodo);
    // Although it refuses, the message is told as information.
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Informacao);
    // The period is opened again so that the empty operation is the only reason left for the next
    // refusal.
    banco.executar(QStringLiteral("UPDATE PERICXA SET DATAFIM = '2026-12-31'"));

    dialogos.limpar();
    visao.textos[QStringLiteral("CodOper")] = QString();
    EXPECT_FALSE(motor.Checagens().FValidaDadosFaturamento(dlg));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Tipo de operação não informado.\rVerifique o tipo de "
                                                            "operação ou as permissões do usuário.")});
}

// An order that came to carry IPI after the closing is refused at billing.
TEST_F(FormasPagamentoNfVarPedTeste, AnOrderWithIPIIsRefusedAtBilling)
{
    banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-01-01', "
                                  "'2026-12-31')"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ABERTOINIFISC = '2026-12-01', ABERTOFIMFISC = '2026-12-31'"));
    fecha();
    receber = 50;
    motor.Encerramento().btnFormaPagamentoClick();
    // Both updates come after the closing and the payment, so the refusal shows that the billing
    // looks at the orders as they are stored now. Made earlier, they would test the closing
    // instead.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET IPI = 'S'"));
    // Only the second of the two orders gets a rate; one such order is enough to refuse the whole
    // selection.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQIPI = 5 WHERE CODPEDIDO = '00000002'"));
    EXPECT_FALSE(motor.Execucao().FValidaFaturamento(dlg));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Não é permitido emitir nota fiscal de pedido com "
                                                            "alíquota de IPI.\rUtilize a rotina digitação/emissão de "
                                                            "nota fiscal.")});
}

// A printed invoice of an order with taxes is paid on installments alone.
TEST_F(FormasPagamentoNfVarPedTeste, ATaxedOrderOnPaperIsPaidOnInstallmentsAlone)
{
    fecha();
    banco.executar(QStringLiteral("UPDATE CDOPERC SET SUBSTRIBMANUAL = 'S'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET VLRICMSST = 5 WHERE CODPEDIDO = '00000001'"));
    // 40.00 on term and 10.00 in cash cover the 50.00 exactly, so it is the cash beside the
    // installments that is refused, not a difference in value.
    receber = 40;
    dinheiro = 10;
    motor.Encerramento().btnFormaPagamentoClick();
    EXPECT_FALSE(motor.Checagens().FValidaImpostosParcelas());
    // The message names the order with the tax, 00000001, and leaves out the other.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                     "Quando a nota fiscal tiver incidência de impostos, será possível utilizar apenas "
                                     "a forma de pagamento parcelas/prazo de pagamento.\r\nPedido(s) com impostos: "
                                     "00000001.")});
    dialogos.limpar();
    // The second payment replaces the first on the same closed selection: the fake screen writes
    // the cash back to zero, and the 50.00 on term stands alone.
    receber = 50;
    dinheiro = 0;
    motor.Encerramento().btnFormaPagamentoClick();
    EXPECT_TRUE(motor.Checagens().FValidaImpostosParcelas());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// The return CFOP only warns: once, and the chain goes on to pass.
TEST_F(FormasPagamentoNfVarPedTeste, AReturnCFOPWarnsOnceAndTheBillingGoesOn)
{
    banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-01-01', "
                                  "'2026-12-31')"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ABERTOINIFISC = '2026-12-01', ABERTOFIMFISC = '2026-12-31'"));
    // The operation holds three return codes in two fields, yet a single warning is expected.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET NOP = '5202/5411', NOP2 = '6202', DEVVENDA = 'N', DEVCMP = 'N'"));
    TParametrosBO::destruirInstancia();
    fecha();
    receber = 50;
    motor.Encerramento().btnFormaPagamentoClick();
    EXPECT_TRUE(motor.Execucao().FValidaFaturamento(dlg));
    // The dialogs are counted even though the chain passed, since a warning does not show in the
    // returned value.
    EXPECT_EQ(dialogos.textos().size(), 1) << dialogos.textos().join(u'|').toStdString();
}

// --- credit, overdue and settled receivables ---------------------------------

// 50.00 on the term "030" (30 days) under an operation generating
// receivables; each case sets the customer's limit, what it owes and the
// installation's rules.
struct CasoCredito {
    const char* nome;
    // Run in the given order after the common rows, before the parameters are dropped.
    std::vector<const char*> sql;
    // What the password dialog will answer if it is asked. Some cases set it to true just to show
    // that the rule refuses without asking.
    bool liberar;
    bool aceito;
    // How often the release is requested; 0 means the rule decided alone.
    int liberacoes;
    const char* mensagem;  // the first message, empty for none
    bool cancelado;        // the selection was discarded
};

class CreditoNfVarPed : public FormasPagamentoNfVarPedTeste, public ::testing::WithParamInterface<CasoCredito> {};

TEST_P(CreditoNfVarPed, TheCreditAndOverdueRulesOfTheInstallation)
{
    const CasoCredito& c = GetParam();
    banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1) VALUES ('030', '30 DIAS', 30)"));
    for (const char* sql : c.sql)
        banco.executar(QString::fromUtf8(sql));
    TParametrosBO::destruirInstancia();
    fecha();
    // The term is put straight into the prepared payment and the button is not clicked, so the
    // fake screen and its amounts play no part in these cases.
    motor.Encerramento().FormaPagamento()->GetCondicao().SetCodPrazo(QStringLiteral("030"));
    dlg.liberar = c.liberar;
    EXPECT_EQ(motor.Checagens().FValidaCreditoCliente(dlg), c.aceito) << c.nome;
    EXPECT_EQ(dlg.liberacoes, c.liberacoes) << c.nome;
    if (*c.mensagem) {
        ASSERT_FALSE(dialogos.textos().isEmpty()) << c.nome;
        // Only the beginning is compared, which lets a case give the fixed start of a message and
        // leave out the amounts or details after it.
        EXPECT_TRUE(dialogos.textos().first().startsWith(QString::fromUtf8(c.mensagem)))
            << c.nome << ": " << dialogos.textos().first().toStdString();
    } else {
        EXPECT_TRUE(dialogos.textos().isEmpty()) << c.nome << ": " << dialogos.textos().join(u'|').toStdString();
    }
    // Some refusals also discard the selection, and then no order is left in the engine. The
    // others keep it, so the clerk can correct and try again.
    EXPECT_EQ(motor.Pedidos().empty(), c.cancelado) << c.nome;
}

const char* const ComLimite = "UPDATE PARAFAT SET CHECALIMITECLIENTE = 'S'";
// A document of 5.00 due on 01/12/2026, before the movement date of 19/12/2026, and still open for
// the customer of the orders.
const char* const Vencido = "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
                            "SITUACAO, DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', 'VENCIDO', 'X', 5, '1', "
                            "'2026-12-01')";
// Stops after the customer's code, as only the start of the message is compared. The quotation
// mark before the code is part of the text.
const char* const Excedido = "O valor deste documento ultrapassou o limite de crédito do cliente\r\"00000001";

// Against the 50.00 of the selection a limit of 40.00 is exceeded, while a limit of 0 means none
// and asks nothing. With 'S' the excess can be released by password; with 'P' it is refused
// unasked and the selection is lost. For overdue documents 1 blocks and discards, 2 warns and goes
// on, and 3 with no password registered passes in silence.
INSTANTIATE_TEST_SUITE_P(
    Casos, CreditoNfVarPed,
    ::testing::Values(
        CasoCredito{"over the limit refused", {ComLimite, "UPDATE CLIENTE SET LIMITECREDITO = 40"}, false, false, 1,
                    Excedido, false},
        CasoCredito{"over the limit released", {ComLimite, "UPDATE CLIENTE SET LIMITECREDITO = 40"}, true, true, 1,
                    Excedido, false},
        CasoCredito{"no limit", {ComLimite, "UPDATE CLIENTE SET LIMITECREDITO = 0"}, false, true, 0, "", false},
        // 55.00 less 10.00 owed leaves 45.00; the order's own 10.00 lowers
        // the 50.00 to 40.00.
        CasoCredito{"receivables of the orders count",
                    {ComLimite, "UPDATE CLIENTE SET LIMITECREDITO = 55",
                     "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
                     "SITUACAO, DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', 'PREVENDA', '5100000001', 10, '1', "
                     "'2027-01-10')"},
                    false, true, 0, "", false},
        CasoCredito{"limit that refuses outright",
                    {"UPDATE PARAFAT SET CHECALIMITECLIENTE = 'P'", "UPDATE CLIENTE SET LIMITECREDITO = 40"}, true,
                    false, 0, Excedido, true},
        CasoCredito{"overdue blocks", {Vencido, "UPDATE PARAFAT SET CLIENTEATRASONF = 1"}, true, false, 0,
                    "Este cliente não está podendo gerar contas a receber pois possui documentos em atraso.", true},
        CasoCredito{"overdue warns", {Vencido, "UPDATE PARAFAT SET CLIENTEATRASONF = 2"}, true, true, 0,
                    "Cliente possui documentos em atraso.", false},
        CasoCredito{"overdue without release password",
                    {Vencido, "UPDATE PARAFAT SET CLIENTEATRASONF = 3", "UPDATE PARACAD SET SENHALIB = NULL"}, false,
                    true, 0, "", false}),
    [](const auto& Info) { return nomeCaso(Info.param.nome); });

// Two of the orders have receivables settled in part or in whole: each is
// told, and the billing is refused.
TEST_F(FormasPagamentoNfVarPedTeste, EverySettledOrderIsToldAndTheBillingRefused)
{
    banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S'"));
    TParametrosBO::destruirInstancia();
    // The selection is closed while its orders have no receivables yet, so the rows inserted next
    // are found by the check itself.
    fecha();
    // settled after the closing, by another station
    for (const char* linha : {"'A', '5100000001', '2'", "'B', '5100000002', '3'"})
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO) VALUES ('01', '00000001', 'DP', %1)")
                           .arg(QLatin1String(linha)));
    EXPECT_FALSE(motor.Checagens().FValidaRecebimentosLiquidados());
    // Two equal texts are expected, one for each order: the check does not stop at the first. One
    // order is in situation '2' and the other in '3', and both count as settled.
    EXPECT_EQ(dialogos.textos(), QStringList(2, QStringLiteral("Um ou mais dos documentos do contas a receber foi "
                                                               "total ou parcialmente liquidado.")));
    // The options are copied, one is changed and the whole set is put back, so the others keep
    // their values.
    TOpcoesNfVarPed opcoes = motor.Opcoes();
    opcoes.IgnoraRecebimentosBaixados = true;
    motor.DefinirOpcoes(opcoes);
    // The same two settled receivables remain in the database; only the option makes the check
    // pass.
    EXPECT_TRUE(motor.Checagens().FValidaRecebimentosLiquidados());
}

// --- the simple-regime notice ------------------------------------------------

// An NF-e branch under the simple regime allowing a credit of 2.5 %; the
// first order's item (10.00) under CSOSN cs1, the second's (40.00) under cs2.
struct CasoSimples {
    const char* nome;
    const char* regime;  // PARANFE CODREGTRIBUT
    // The code stored in the item of the first order, the one of 10.00; the next field is for the
    // second, of 40.00.
    const char* cs1;
    const char* cs2;
    // When false, the orders are located but none is marked, and the text must stay as it was.
    bool marcar;
    // The complete text of the control afterwards, including what was there before the notice.
    const char* texto;
};

class SimplesNfVarPed : public FormasPagamentoNfVarPedTeste, public ::testing::WithParamInterface<CasoSimples> {};

TEST_P(SimplesNfVarPed, TheNoticeAndTheCreditOfTheEligibleItems)
{
    const CasoSimples& c = GetParam();
    banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT, PERMCREDITO, "
                                  "ALIQCREDITO) VALUES ('01', '2', '%1', 'S', 2.5) MATCHING (CODEMPRESA)")
                       .arg(QLatin1String(c.regime)));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODCSOSN = '%1' WHERE CODPEDIDO = '00000001'").arg(QLatin1String(c.cs1)));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODCSOSN = '%1' WHERE CODPEDIDO = '00000002'").arg(QLatin1String(c.cs2)));
    TParametrosBO::destruirInstancia();
    motor.FormCreate();
    ASSERT_TRUE(motor.UsaNFe());
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    motor.Selecao().PMarcaTodosPedidos(c.marcar);
    // Text already in the control shows that the notice is added after it on a new line and does
    // not replace it.
    visao.textos[QStringLiteral("DadosAdic")] = QStringLiteral("PADRAO");
    // Called on its own, with the orders marked but not closed, so the result depends only on the
    // marks, the items and the branch's rows.
    motor.Textos().PIncluiMensagemSimplesNacional();
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")].toStdString(), c.texto) << c.nome;
}

// The credit of R$ 0,25 is 2.5 % of the 10.00 under 0101. Had the 40.00 under 0300 counted too, it
// would be 1.25, so the amount proves which item entered the base. The runs of spaces and the mix
// of line breaks in the texts are compared as well and must be kept.
INSTANTIATE_TEST_SUITE_P(
    Casos, SimplesNfVarPed,
    ::testing::Values(
        CasoSimples{"over the sublimit", "2", "0101", "0101", true,
                    "PADRAO\nDOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rESTABELECIMENTO IMPEDIDO "
                    "DE RECOLHER O ICMS/ISS PELO SIMPLES  \rNACIONAL, NOS TERMOS DO § 1º DO ART. 20 DA LC 123/2006.  "
                    "     \rNÃO GERA DIREITO A CRÉDITO FISCAL DE IPI."},
        CasoSimples{"no item gives credit", "1", "0102", "0102", true,
                    "PADRAO\nDOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rNÃO GERA DIREITO A "
                    "CRÉDITO FISCAL DE IPI."},
        // 300 makes the credit allowed, computed on the 101 item alone.
        CasoSimples{"credit on the eligible item", "1", "0101", "0300", true,
                    "PADRAO\nDOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rNÃO GERA DIREITO A "
                    "CRÉDITO FISCAL DE IPI.\rPERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ 0,25 "
                    "\rCORRESPONDENTE À ALÍQUOTA DE 2,50 %, NOS TERMOS DO ART. 23 DA LC 123/2006."},
        CasoSimples{"nothing marked", "1", "0101", "0300", false, "PADRAO"}),
    [](const auto& Info) { return nomeCaso(Info.param.nome); });

// --- the billing's receivables and coupon invoices ----------------------------

// The two orders billed on paper into one invoice under an operation that
// generates receivables, paid on one installment.
class FaturamentoComplementosNfVarPed : public FormasPagamentoNfVarPedTeste {
protected:
    // Adds to the common fixture the rows and controls a whole billing needs, beyond what the
    // checks alone use. The cash and fiscal periods are not opened here; the test that goes
    // through BtFaturaClick does that itself.
    void SetUp() override
    {
        FormasPagamentoNfVarPedTeste::SetUp();
        banco.executar(QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', 0)"));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S', ICMS = 'S', NOP = '5102/6102'"));
        // The items start with a rate of 18 on the full base, so an invoice without ICMS can only
        // be the work of the billing.
        banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQICM = 18, BASEICM = 100"));
        banco.executar(QStringLiteral("UPDATE CIDADES SET CODMUNICIPIO = '3550308'"));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CGC = '11222333000181', INSCMUNICIPAL = '123', CODCIDADE = "
                                      "(SELECT FIRST 1 CODCIDADE FROM CIDADES) WHERE CODEMPRESA = '01'"));
        TParametrosBO::destruirInstancia();
        visao.textos[QStringLiteral("Serie")] = QStringLiteral("1");
        visao.textos[QStringLiteral("Dt_Emissao")] = QStringLiteral("19/12/2026");
        visao.indices[QStringLiteral("cbTipoFrete")] = 5;
        receber = 50;
        // Thirty days after the issue date of 19/12/2026, with the full 50.00 on that installment.
        vencimento = QDate(2027, 1, 18);
    }
    // Closes, pays and bills in one go, calling PFaturaSelecao directly and not through the
    // button. The dialogs are cleared just before the billing, so a failure prints only its own
    // messages. The caller must have set the rows and amounts beforehand.
    bool fatura()
    {
        fecha();
        motor.Encerramento().btnFormaPagamentoClick();
        dialogos.limpar();
        return motor.Execucao().PFaturaSelecao(dlg);
    }
    // Gives the first value of a query as text, so counts and joined columns are compared in the
    // same way, as with "1" or "0/0".
    std::string texto(const QString& Sql) const { return banco.valor(Sql).toString().toStdString(); }
};

// An order without receivables of its own gives up those of the service
// order closed into it; a pre-sale keeps what its service order generated.
TEST_F(FaturamentoComplementosNfVarPed, TheServiceOrdersReceivablesGoWithTheOrder)
{
    // Service order 7 is closed into order 00000001 by the second row. The receivable below points
    // to it by its origin, 'OS' followed by the number in eight digits.
    banco.executar(QStringLiteral("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, CODEMPRESA, TIPOPEDIDO, CODCLIENTE) "
                                  "VALUES (7, '01', '51', '00000001')"));
    banco.executar(QStringLiteral("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (7, '00000001')"));
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "VALORDOCTO, SITUACAO) VALUES ('01', '00000001', 'DP', '00000007-1', 'OS00000007', "
                                  "10, '1')"));
    ASSERT_TRUE(fatura()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE NUMDOCORIG = 'OS00000007'")), "0");
    // What is left is the one receivable of the invoice's single installment, so the customer does
    // not owe the service order's 10.00 a second time.
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE NUMDOCORIG STARTING WITH 'VP'")), "1");
}

// A print that fails after the commit is told; the invoice stays and the
// billed selection is gone, so that it is not billed twice.
TEST_F(FaturamentoComplementosNfVarPed, APrintThatFailsLeavesTheInvoiceAndClearsTheSelection)
{
    banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-01-01', "
                                  "'2026-12-31')"));
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ABERTOINIFISC = '2026-12-01', ABERTOFIMFISC = '2026-12-31'"));
    fecha();
    motor.Encerramento().btnFormaPagamentoClick();
    dialogos.limpar();
    // Asks for the forms to be printed, which the fixture's default does not, so that the billing
    // reaches the print replaced below.
    dlg.destino = QStringLiteral("I");
    // With no print routine in place the attempt throws, and the reason in the expected message is
    // the text of that exception.
    const Registro<TImpressaoFormularioNfVarPed>::Substituicao semImpressao{{}};
    motor.Execucao().BtFaturaClick(dlg);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Não foi possível realizar a emissão da nota fiscal:\r"
                                                            "Motivo: Rotina não implementada!")});
    // The invoice was committed before the print was tried, so the failure does not undo it.
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NFSAIDC")), "1");
    EXPECT_TRUE(motor.Pedidos().empty());
    // The locks on the billed orders are released too, although the click ended in an error.
    EXPECT_EQ(travasDoBanco(banco).toStdString(), "");
    dialogos.limpar();
    // A second click finds no orders selected, and the count stays at one.
    motor.Execucao().BtFaturaClick(dlg);
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NFSAIDC")), "1");
}

// Every marked order a coupon: the invoice carries no ICMS, its items the
// coupon CFOP of a customer in the branch's state.
TEST_F(FaturamentoComplementosNfVarPed, ACouponInvoiceCarriesNoICMS)
{
    // The type is stored both in the items and in the order's header, and the two have to agree,
    // so both tables are changed.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET TIPOPEDIDO = '56'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOPEDIDO = '56'"));
    // Puts the branch in the customer's own state, which makes the sale an internal one; the CFOP
    // expected at the end, 5929, belongs to that range.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = (SELECT ESTADO FROM CLIENTE WHERE CODCLIENTE = "
                                  "'00000001') WHERE CODEMPRESA = '01'"));
    // The coupons' checks read through the main window's database.
    const BancoPrincipalNfVarPed principal(banco.caminho(), QStringLiteral("DbMovanta"));
    // The selection is switched to coupons before the search; the orders were just given type
    // '56'.
    visao.indices[QStringLiteral("rdgTipopedido")] = 1;
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(u'|').toStdString();
    motor.Selecao().PMarcaTodosPedidos(true);
    // fecha() is not used here, so the totals and the payment are prepared by hand, in this order,
    // before the button is clicked.
    motor.Selecao().FTotalizaSelecionados();
    motor.Encerramento().PPreparaFormaPagamento();
    motor.Encerramento().btnFormaPagamentoClick();
    dialogos.limpar();
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'|').toStdString();
    // The amounts are multiplied by 100 before the cast so that cents are not lost, and a null
    // counts as zero.
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(COALESCE(TOTALICM, 0) * 100 AS INTEGER) || '/' || "
                                   "CAST(COALESCE(BASEICM, 0) * 100 AS INTEGER) FROM NFSAIDC")),
              "0/0");
    // LIST with DISTINCT joins the different combinations found, so a single entry means that the
    // items of both orders agree on the CFOP, the rate and the tax.
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(DISTINCT CFOP || ':' || CAST(ALIQICM AS INTEGER) || ':' || "
                                   "CAST(VLRICMS AS INTEGER)) FROM NFSAIDI")),
              "5929:0:0");
}

// At billing each order's items are taxed again as the invoice will tax
// them: a pre-sale closed before the branch went over to the simple regime
// now takes a CFOP its CSOSN does not allow, which is listed and stops the
// billing with the list shown.
TEST_F(FormasPagamentoNfVarPedTeste, AtBillingThePreSaleItemsAreTaxedAgain)
{
    ListaGravada lista;
    periodosAbertos();
    banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S', NOP = '5102', DEVVENDA = 'N', DEVCMP = 'N'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOPEDIDO = '55' WHERE CODPEDIDO = '00000002'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET TIPOPEDIDO = '55' WHERE CODPEDIDO = '00000002'"));
    // Registers CFOP 5102 for the tax codes of the products, so the first pass finds its pair.
    // Nothing is registered for a CSOSN, which is what the second pass will miss.
    banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) SELECT DISTINCT COALESCE(CODTRIBUT00, ''), "
                                  "'5102' FROM PRODUTO"));
    TParametrosBO::destruirInstancia();
    visao.textos[QStringLiteral("Dt_Emissao")] = QStringLiteral("19/12/2026");
    fecha();
    // Asserted before the count is read through the pointer, since a null here would crash the
    // test instead of failing it.
    ASSERT_NE(motor.PedidosCarregados(), nullptr);
    ASSERT_EQ(motor.PedidosCarregados()->Count(), 2);
    receber = 50;
    vencimento = QDate(2026, 12, 19);
    motor.Encerramento().btnFormaPagamentoClick();
    dialogos.limpar();
    // Passes under the branch's first regime, which proves that the later refusal comes from the
    // change of regime and from nothing in the orders or the payment.
    EXPECT_TRUE(motor.Execucao().FValidaFaturamento(dlg)) << dialogos.textos().join(u'|').toStdString();

    // The branch changes regime while the selection stays closed and paid; the orders are not
    // located, closed or paid again.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '1') "
                                  "MATCHING (CODEMPRESA)"));
    TParametrosBO::destruirInstancia();
    // The tax rules have an instance of their own, so it is destroyed along with the parameters;
    // otherwise the items could still be taxed under the old regime.
    TImpostoBO::destruirInstancia();
    lista.exibidas.clear();
    EXPECT_FALSE(motor.Execucao().FValidaFaturamento(dlg));
    // The size is asserted before the list is indexed here and below, and the dialogs are printed
    // in case the refusal came from another rule.
    ASSERT_EQ(lista.exibidas.size(), 1) << dialogos.textos().join(u'|').toStdString();
    ASSERT_EQ(lista.exibidas[0].size(), 1);
    EXPECT_EQ(lista.exibidas[0][0].Codigo, QStringLiteral("000001"));
    EXPECT_EQ(lista.exibidas[0][0].MensagemDetalhe, QStringLiteral("CFOP não cadastrado para o CSOSN"));
    // The refusal leaves the tax lists of the checks empty, so the entries just shown are not
    // carried into another attempt.
    EXPECT_TRUE(motor.Checagens().ListasTrib().Vazias());
}

}  // namespace

}  // namespace teste_invoicing_several_orders_closing_formas_pagamento_nf_var_ped_test
