// The money of the issuing form: the billing steps that write the
// receivables and the cash, the payment-forms figures, the credit limit and
// the release requests.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_money_financeiro_fatura_test {

namespace {

using ::testing::ElementsAre;

// The release dialog as a clerk uses it: types Digitada and presses OK
// (nothing typed: presses "Solicita liberação" and then OK).
class DialogoSenha : public IDialogosFatura {
public:
    // Plays the whole dialog in one call. With nothing typed it takes the request path: the
    // request is written through Liberacao, its number is kept, and the release is granted at once
    // if Liberacao already reports an approval. With a typed text, a password that does not match
    // just returns, so the caller still finds nothing released.
    void TFInfSenha(const QString& CodSenha, ILiberacaoPedido& Liberacao) override
    {
        // Recorded before either path is taken, so refused attempts count too; the tests read this
        // list to prove that the dialog opened, with which code, or that it never opened.
        codigos << CodSenha;
        if (digitada.isEmpty()) {
            numero = Liberacao.GravaRequisicaoLiberacao(CodSenha);
            if (Liberacao.LiberacaoRemotaAprovada())
                Liberacao.DefinirSenhaLiberada(true);
            return;
        }
        if (Liberacao.SenhaConfere(digitada))
            Liberacao.DefinirSenhaLiberada(true);
    }
    // Empty selects the request path above. It may be changed between two calls to play a wrong
    // attempt followed by a right one.
    QString digitada;
    QStringList codigos;
    // Number of the last request written; it stays 0 as long as passwords are typed.
    int numero = 0;
};

// Builds an order ready to be billed and runs the billing steps over it. The two overloads of
// fatura do different jobs: the one taking an amount prepares the order and the engine, the one
// taking the TFinanceiroFatura bills it. A literal such as fatura(0) converts to double and
// therefore prepares.
class FinanceiroFatura : public MotorFaturaTeste {
protected:
    // The base set-up comes first because the statements below already need its database.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        operacaoComFormasPagamento();
        // Three day counts on one term, so whatever is put on "003" splits into three instalments
        // with three different due dates.
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, PRAZO1, PRAZO2, PRAZO3) "
                                      "VALUES ('003', '30/60/90 DIAS', '05', 30, 60, 90)"));
        // Cash account that the movement of the at-sight part is expected to carry; the test
        // without a cash account sets it back to NULL.
        banco.executar(QStringLiteral("UPDATE PARAFAT SET CTACXAVDVISTA = '1010001'"));
        // The registry is given the address of a member of this fixture, so TearDown has to
        // withdraw it before the member is destroyed.
        Registro<IDialogosFatura>::registrar(&senha);
    }
    void TearDown() override
    {
        // Withdrawn first: the registry must not keep pointing at senha once the fixture is gone.
        Registro<IDialogosFatura>::registrar(nullptr);
        // The shared payment object is dropped between tests, so that the next one starts from its
        // own database and not from what this one left behind.
        TFormaPagamentoBO::destruirInstancia();
        MotorFaturaTeste::TearDown();
        TConexao::destruirInstancia();
    }

    // An order of three items (30,00) billed as invoice 000123 series 1,
    // paid with Dinheiro in cash and the rest on the term "003".
    TFinanceiroFatura& fatura(double Dinheiro)
    {
        // The order and the header fields are written before criaMotor, so the engine is built
        // over an order that already exists.
        pedido(3);
        entrada.campos.MostraCliente = QStringLiteral("CLIENTE DE TESTE");
        criaMotor();
        TVendaNF& doc = *motor->Documento();
        // Number, series and date return in the text of the cash movement, "Ref. Nota 000123/1 do
        // dia 19/12/2026".
        doc.Numnf = QStringLiteral("000123");
        doc.Serie = QStringLiteral("1");
        doc.DtEmissao = QDateTime(QDate(2026, 12, 19), QTime(0, 0));
        doc.DataEntrega = doc.DtEmissao;
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("30,00"));
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("19/12/2026"));
        visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
        // The form takes ownership of the composite. Replacing it destroys the previous one, so a
        // reference such as forma below may be taken only after this call.
        motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
        TFinanceiroFatura& f = motor->Financeiro();
        // The two texts joined give the origin number 5100000001 that the cash row is later
        // expected to carry.
        f.PCarregaFormasPagamento(QStringLiteral("51"), QStringLiteral("00000001"), {});
        TFormaPagamentoMovanta& forma = *motor->Financeiro().FFormaPagamento();
        forma.ValorDinheiro = Dinheiro;
        forma.GetCondicao().SetCodPrazo(QStringLiteral("003"));
        // The two parts add up to the 30,00 of the invoice: fatura(6) leaves 24 on the term,
        // fatura(0) the whole 30.
        forma.GetCondicao().SetValorTotal(30 - Dinheiro);
        return f;
    }
    // Bills in the order the form needs: the cash, then the payments with their receivables, then
    // the cash of receivables already settled. All three share one unit, so a throw from any of
    // them undoes the rows of the ones before it.
    void fatura(TFinanceiroFatura& F)
    {
        motor->Unidade().Executar([&] {
            F.PGerarCaixaFaturamento();
            F.PProcessaFormasPagamento();
            F.PGerarCaixaReceberLiquidado();
        });
    }
    // The table name is pasted into the statement, since SQL cannot bind an identifier; it is
    // meant for the fixed names used in the tests.
    int conta(const QString& Tabela)
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tabela)).toInt();
    }

    // Registered by address in SetUp. A test that needs another dialog registers its own and must
    // put this one back, or use a scoped replacement, before its own goes out of scope.
    DialogoSenha senha;
};

TEST_F(FinanceiroFatura, BillingWritesThreeInstalmentsAndTheCashOfTheAtSightPart)
{
    // 6 in cash and 24 on the term, so both kinds of row, receivable and cash, come out of a
    // single run.
    TFinanceiroFatura& f = fatura(6);
    fatura(f);

    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 3);
    // 30 less the 6 paid in cash. The sum is checked and not each instalment, so the way the cents
    // are split is left open here.
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT SUM(VALORDOCTO) FROM DOCUREC WHERE CODCLIENTE = '00000001'"))
                         .toDouble(),
                     24);
    // One due date for each of the 30, 60 and 90 days of the term.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(DISTINCT DT_VENCIMENTO) FROM DOCUREC")).toInt(), 3);
    // Series "1", then the invoice number in seven digits, "0000123", then the letter of the
    // instalment. MIN picks "-A" because the other instalments differ only in a later letter.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT MIN(CODDOCTO) FROM DOCUREC")).toString(), QStringLiteral("10000123-A"));

    // An ASSERT, because the queries below read the movement without a filter and make sense for
    // exactly one row.
    ASSERT_EQ(conta(QStringLiteral("MOVIMEN")), 1);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT VALORMOV FROM MOVIMEN")).toDouble(), 6);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMDOCORIG FROM MOVIMEN")).toString(), QStringLiteral("5100000001"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CONTACX FROM MOVIMEN")).toString(), QStringLiteral("1010001"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT HISTORICO FROM MOVIMEN")).toString(),
              QStringLiteral("Ref. Nota 000123/1 do dia 19/12/2026"));
    // Cash taken at billing is marked "S"; cash that comes from settled receivables is expected
    // with "N" in the test of that step.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LANCAVULSO FROM MOVIMEN")).toString(), QStringLiteral("S"));
}

TEST_F(FinanceiroFatura, AFailureInThePaymentsLeavesNoRowOfTheRun)
{
    TFinanceiroFatura& f = fatura(6);
    // The second instalment's document exists already: the receivables
    // fail after the cash, the closing row and the first instalment.
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "SITUACAO, VALORDOCTO, DT_VENCIMENTO) VALUES ('01', '00000001', 'AV', '10000123-B', "
                                  "'5199999999', '1', 1, '2027-01-30')"));
    // The whole run has to fail, and the exception has to leave Executar: if it were swallowed
    // there, the form would go on as if the invoice had been billed.
    EXPECT_THROW(fatura(f), std::exception);
    // The one row is the document inserted above. It was written before the unit began, so the
    // rollback does not reach it, while the "-A" instalment of the run is gone.
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 1);
    // These rows had been written before the failing instalment, so finding none proves that the
    // rollback covers the earlier steps as well as the one that failed.
    for (const char* tabela : {"MOVIREC", "MOVIMEN", "ENCEFAT"})
        EXPECT_EQ(conta(QLatin1String(tabela)), 0) << tabela;
    // Neither the connection nor the unit may stay in the failed run; otherwise the next writes
    // would join a transaction nobody ends.
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_FALSE(motor->Unidade().Ativa());
}

TEST_F(FinanceiroFatura, WithoutACashAccountTheCashStepStopsTheRun)
{
    TFinanceiroFatura& f = fatura(6);
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CTACXAVDVISTA = NULL"));
    // The parameters are held by a shared instance. Dropping it makes the next read take the new
    // NULL from the table; without this the run could still find the account set in SetUp.
    TParametrosBO::destruirInstancia();
    // Caught by hand and not with EXPECT_THROW, since the text is what matters here; the
    // ADD_FAILURE keeps the test from passing when nothing is thrown.
    try {
        fatura(f);
        ADD_FAILURE() << "billing went on without a cash account";
    } catch (const std::exception& e) {
        // The step puts its own heading before the reason. The comparison stops after the reason's
        // line break, so anything that follows is left free.
        EXPECT_TRUE(MensagemDe(e).startsWith(QStringLiteral(
            "Ocorreu um erro ao processar o caixa:\rMotivo: Você optou por gerar caixa e nenhuma conta caixa foi "
            "informada.\r")));
    }
    // The cash step runs before the payments, so the stop comes before any receivable is written.
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 0);
}

TEST_F(FinanceiroFatura, PaymentsShortOfTheTotalByTheRetentionsLeaveNoDifference)
{
    // Set before fatura builds the engine, so the first figures are already worked out with the
    // IRRF shown as a discount.
    banco.executar(QStringLiteral("UPDATE PARANF SET EXIBEIRRFCOMODESCONTODANFE = 1"));
    TFinanceiroFatura& f = fatura(0);
    auto retencoes = std::make_shared<TRetencoesimpostosprodutos>();
    retencoes->SetVlrIrrf(10);
    retencoes->SetVlrPis(10);
    retencoes->SetVlrCofins(5);
    motor->Documento()->RetencoesImpostosProdutos = retencoes;
    // The field holds the sum of all three withheld taxes, 10 + 10 + 5.
    visao.DefinirTexto(QStringLiteral("Retencoes"), QStringLiteral("25,00"));
    // With the IRRF shown as a discount only PIS and COFINS, 10 + 5 = 15, come off the amount to
    // pay. The payments therefore have to reach 30 - 15 = 15 for the difference to be zero.
    motor->Financeiro().FFormaPagamento()->GetCondicao().SetValorTotal(30 - 15);

    f.PAtualizaTotaisFormasPagamento();
    EXPECT_EQ(visao.Texto(QStringLiteral("TotalFormasPagamento")), QStringLiteral("15,00"));
    EXPECT_EQ(visao.Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("0,00"));

    // Without the IRRF shown as a discount the IRRF is still owed.
    banco.executar(QStringLiteral("UPDATE PARANF SET EXIBEIRRFCOMODESCONTODANFE = 0"));
    TParametrosBO::destruirInstancia();
    // Same payments, other setting: all 25 withheld now come off, which leaves 30 - 25 = 5 to pay.
    // The 15 in the payment forms exceed it by 10, hence the negative difference.
    f.PAtualizaTotaisFormasPagamento();
    EXPECT_EQ(visao.Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("-10,00"));
}

TEST_F(FinanceiroFatura, TheSummaryShowsOneLinePerPaymentKindAndHidesTheRest)
{
    TFinanceiroFatura& f = fatura(6);
    f.PMostraResumoFormasPagamento();
    // The lines are filled from the first on, without gaps: cash takes FPagto1, the term FPagto2,
    // and the seven left over are hidden.
    EXPECT_TRUE(visao.Visivel(QStringLiteral("FPagto1")));
    EXPECT_TRUE(visao.Visivel(QStringLiteral("FPagto2")));
    for (int i = 3; i <= 9; ++i)
        EXPECT_FALSE(visao.Visivel(QStringLiteral("FPagto%1").arg(i))) << i;
    // Compared by its ending, so whatever the line carries in front of the payment kind does not
    // matter.
    EXPECT_TRUE(visao.Texto(QStringLiteral("FPagto1")).endsWith(QStringLiteral("Dinheiro: R$ 6,00")));
    EXPECT_TRUE(visao.Texto(QStringLiteral("FPagto2")).endsWith(QStringLiteral("Receber: R$ 24,00")));

    // An empty composite must also hide the two lines shown a moment ago, not merely leave the
    // others hidden.
    motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
    f.PMostraResumoFormasPagamento();
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(visao.Visivel(QStringLiteral("FPagto%1").arg(i))) << i;
}

TEST_F(FinanceiroFatura, TheNetValueOfAnImportedOrderMustStayTheSame)
{
    TFinanceiroFatura& f = fatura(6);
    // An order number in the composite marks the payments as imported, and so ties them to the net
    // value they were made for.
    motor->Financeiro().FFormaPagamento()->CodOrc = QStringLiteral("000077");
    // 0,0009 away from the 30 of the payments still counts as the same value, so a rounding
    // remainder does not throw the imported payments away. The 28,00 below is a real change.
    visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("30,0009"));
    EXPECT_TRUE(f.FValidaValorLiquidoImportado());

    visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("28,00"));
    EXPECT_FALSE(f.FValidaValorLiquidoImportado());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Houve alteração no valor líquido para a nota em relação ao pedido "
                                               "importado.\rAs formas de pagamento deverão ser informadas novamente."));
    // A refusal also clears the payments, which were made for the old value, and leaves the button
    // enabled so that the clerk can enter new ones.
    EXPECT_DOUBLE_EQ(motor->Financeiro().FFormaPagamento()->GetValorTotal(), 0);
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnFormaPagamento")));
}

// The cash-book movement of the part paid at once, kept in the composite
// for the payments step.
TEST_F(FinanceiroFatura, TheCashBookMovementTakesThePartPaidAtOnce)
{
    // One row sets the operation's cash integration, the state of the cash-book tick box and the
    // payments, then gives the movement expected from them. An empty prazo stands for no term at
    // all.
    struct Caso {
        const char* nome;
        const char* intCxa;
        bool livroHabilitado, livroMarcado;
        const char* prazo;
        double receber, credito, dinheiro;
        double valor;  // 0: no movement
        const char* liquidado;
    };
    // At sight, the 100 to receive count less the credit: 100 - 20 = 80. With no term the 50 in
    // cash stand alone. On "003" the 24 are left out, because they become receivables later, and
    // the 6 in cash remain. The first row asks for the cash book through an enabled box left
    // unticked, so no movement is made.
    const Caso casos[] = {
        {"cash book asked for and not ticked", "3", true, false, "000", 100, 0, 0, 0, ""},
        {"at sight less the credit used", "2", true, false, "000", 100, 20, 0, 80, "S"},
        {"cash only, nothing to receive", "2", true, false, "", 0, 0, 50, 50, "S"},
        {"on term, the receivables are not written yet", "2", true, false, "003", 24, 0, 6, 6, "S"},
    };
    banco.executar(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = '2'"));
    fatura(0);
    TFinanceiroFatura& f = motor->Financeiro();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        entrada.cdOperc->SetIntcxa(QLatin1String(c.intCxa));
        visao.Habilitar(QStringLiteral("GerarLivroCaixa"), c.livroHabilitado);
        visao.DefinirTexto(QStringLiteral("GerarLivroCaixa"), c.livroMarcado ? QStringLiteral("S") : QStringLiteral("N"));
        // A new composite for each row, so that a movement left by the previous row cannot pass
        // for the result of this one.
        motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
        TFormaPagamentoMovanta& forma = *motor->Financeiro().FFormaPagamento();
        forma.GetCondicao().SetCodPrazo(QLatin1String(c.prazo));
        forma.GetCondicao().SetValorTotal(c.receber);
        forma.ValorCredito = c.credito;
        forma.ValorDinheiro = c.dinheiro;
        f.PGravaLivroCaixa(false, false, 0);
        const TMovimen& m = forma.Movimento();
        // Checked for every row: a movement that was never filled in has the value 0, which is how
        // "no movement" shows.
        EXPECT_DOUBLE_EQ(m.GetValormov(), c.valor);
        if (c.valor > 0) {
            EXPECT_EQ(m.GetLancavulso(), QLatin1String(c.liquidado));
            EXPECT_EQ(m.GetHistorico(), QStringLiteral("Ref. Nota 000123/1 do dia 19/12/2026"));
            // Only the length of the order number is fixed here, not its value.
            EXPECT_EQ(m.GetNumord().size(), 12);
            EXPECT_EQ(m.GetDc(), QStringLiteral("C"));
        }
    }
    // PGravaLivroCaixa fills the movement in the composite and stops there; writing the row
    // belongs to the payments step.
    EXPECT_EQ(conta(QStringLiteral("MOVIMEN")), 0);
}

TEST_F(FinanceiroFatura, ReceivablesSettledAtBillingBecomeCashLessTheCreditUsed)
{
    fatura(0);
    // A receivable of this order in situation "2", worth 30 with a discount of 5. It carries the
    // origin number 5100000001, by which the step finds it.
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "SITUACAO, VALORDOCTO, VALORDESC, DT_VENCIMENTO) VALUES ('01', '00000001', 'AV', "
                                  "'10000123-A', '5100000001', '2', 30, 5, '2026-12-19')"));
    TFinanceiroFatura& f = motor->Financeiro();
    // The discount comes off the document value: 30 - 5 = 25.
    EXPECT_DOUBLE_EQ(f.FValorReceberLiquidado(QStringLiteral("01"), QStringLiteral("5100000001")), 25);
    // A credit of 30 is more than the 25 received. The step must write nothing at all, not a
    // movement of zero or of a negative value.
    motor->Financeiro().FFormaPagamento()->ValorCredito = 30;
    motor->Unidade().Executar([&] { f.PGerarCaixaReceberLiquidado(); });
    EXPECT_EQ(conta(QStringLiteral("MOVIMEN")), 0);  // the credit covers it

    motor->Financeiro().FFormaPagamento()->ValorCredito = 10;
    // 25 less the credit of 10 leaves 15. The step can be run a second time on the same receivable
    // because the first run wrote no row.
    motor->Unidade().Executar([&] { f.PGerarCaixaReceberLiquidado(); });
    ASSERT_EQ(conta(QStringLiteral("MOVIMEN")), 1);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT VALORMOV FROM MOVIMEN")).toDouble(), 15);
    // The text has the invoice number without the series, unlike the "000123/1" of the cash taken
    // at billing.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT HISTORICO FROM MOVIMEN")).toString(),
              QStringLiteral("Ref. Nota 000123 do dia 19/12/2026"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LANCAVULSO FROM MOVIMEN")).toString(), QStringLiteral("N"));
}

TEST_F(FinanceiroFatura, TheDocumentNumberOfTheReceivablesComesFromTheSeries)
{
    TFinanceiroFatura& f = fatura(6);
    // A series that is a letter adds no digit: the number becomes "00000123", padded to eight,
    // where series "1" gives "10000123".
    motor->Documento()->Serie = QStringLiteral("U");
    // Turns on the financial discount, so that the amount typed in DescRec takes part in the
    // billing.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET DESCFINANCNF = 'S'"));
    TParametrosBO::destruirInstancia();
    visao.DefinirTexto(QStringLiteral("DescRec"), QStringLiteral("50,00"));
    fatura(f);
    EXPECT_EQ(motor->Financeiro().FFormaPagamento()->GetCondicao().GetNumDocumento(), QStringLiteral("00000123"));
    // The discount stays 50 as typed although 24 were to be received; it is not cut down to the
    // receivable.
    EXPECT_DOUBLE_EQ(motor->Financeiro().DescontoFinanceiro(), 50);
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 0);  // the discount took the whole receivable
}

TEST_F(FinanceiroFatura, TheBankIntegrationIsAskedBeforeTheRunAndOnlyOnce)
{
    TFinanceiroFatura& f = fatura(6);
    entrada.cdOperc->SetIntban(QStringLiteral("3"));
    auto* pix = new TPagamentoDigital;
    pix->SetValor(1);
    motor->Financeiro().FFormaPagamento()->CarteiraDigital().Adicionar(pix);
    // The composite holds a digital payment and the question has not been answered yet. The
    // payments step then throws instead of asking while the transaction is open, and no receivable
    // remains.
    EXPECT_THROW(motor->Unidade().Executar([&] { f.PProcessaFormasPagamento(); }), EMovanta);
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 0);

    // One answer, No, is prepared for two calls: the second call has to reuse the first answer
    // instead of opening the dialog again.
    dialogos.responder(false);
    f.PPerguntaIntegracaoBancaria();
    f.PPerguntaIntegracaoBancaria();
    // 2 is the recorded No. Being different from the unanswered state, it is what keeps the second
    // call silent.
    EXPECT_EQ(motor->Financeiro().IntegracaoBancaria(), 2);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja gerar integração bancária?"));
}

// The payment checks before billing, each with the one setting that trips it.
TEST_F(FinanceiroFatura, ThePaymentChecksRefuseWhatTheSaleCannotTake)
{
    // Type 0001 takes only payment at sight. Type 0002 takes terms, but its list holds just "030",
    // while the invoice is on "003"; each type therefore trips a different check.
    banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, VENDAAVISTA) VALUES ('0001', 'VISTA', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, VENDAAVISTA) VALUES ('0002', 'PRAZO', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('0002', '030')"));
    TFinanceiroFatura& f = fatura(6);
    // The check reads the difference from the field, so the test can set it by hand without
    // recalculating the payments.
    visao.DefinirTexto(QStringLiteral("DiferencaTotal"), QStringLiteral("0,00"));
    EXPECT_TRUE(f.FValidaFormasPagamento());

    // One cent is enough to refuse. The form then turns to the payment page and puts the focus on
    // the button that opens the payment screen.
    visao.DefinirTexto(QStringLiteral("DiferencaTotal"), QStringLiteral("0,01"));
    EXPECT_FALSE(f.FValidaFormasPagamento());
    EXPECT_EQ(visao.paginas.value(QStringLiteral("PageControl1")), QStringLiteral("Fatur"));
    EXPECT_EQ(visao.Focado(), QStringLiteral("btnFormaPagamento"));
    visao.DefinirTexto(QStringLiteral("DiferencaTotal"), QStringLiteral("0,00"));

    entrada.campos.TipoVenda = QStringLiteral("0002");
    EXPECT_FALSE(f.FValidaFormasPagamento());
    // The sale type takes payment at sight only, while 24 of the 30 are on a term.
    entrada.campos.TipoVenda = QStringLiteral("0001");
    EXPECT_FALSE(f.FValidaFormasPagamento());
    // The first message belongs to the difference refused above; skipping it leaves one message
    // for each sale type, in the order they were tried.
    EXPECT_EQ(dialogos.textos().mid(1),
              QStringList({QStringLiteral("O tipo de venda não possui o prazo informado na forma de pagamento receber."),
                           QStringLiteral("O tipo de venda do pedido só aceita pagamento à vista.")}));

    // This operation is accepted whatever the payments say, even with the sale type that was just
    // refused. The check also drops the composite, which is why this case comes last.
    entrada.cdOperc->SetNotacomplementodifal(true);
    EXPECT_TRUE(f.FValidaFormasPagamento());
    EXPECT_EQ(motor->Financeiro().FFormaPagamento(), nullptr);
}

TEST_F(FinanceiroFatura, TheCashAccountMustBeRegisteredAndAnalytic)
{
    // Two registered accounts, one whose code begins the code of the other: the shorter is refused
    // as not analytic, the longer is accepted.
    banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('101', 'CAIXA', 'C')"));
    banco.executar(QStringLiteral("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA LOJA', 'C')"));
    TFinanceiroFatura& f = fatura(0);
    // An empty field passes, so the account is optional on the screen. "10.10.001" passes because
    // it is looked up without its dots, as 1010001; "10.10.002" is in the right form but not
    // registered. A null message means that the dialog must stay silent.
    const struct {
        const char* conta;
        bool aceita;
        const char* mensagem;
    } casos[] = {{"", true, nullptr},
                 {"10.10.001", true, nullptr},
                 {"101", false, "Conta caixa deve ser analítica."},
                 {"10.10.002", false, "Conta caixa não cadastrada ou inválida."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta);
        // The dialog collects its texts, so they are cleared for each row; otherwise ElementsAre
        // would also see the message of the row before.
        dialogos.limpar();
        visao.DefinirTexto(QStringLiteral("ContaCxa"), QLatin1String(c.conta));
        EXPECT_EQ(f.ContaCxaExit2(), c.aceita);
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            // A refused account is wiped and the focus returns to the field, so a wrong code
            // cannot stay there and go on to billing.
            EXPECT_TRUE(visao.Texto(QStringLiteral("ContaCxa")).isEmpty());
            EXPECT_EQ(visao.Focado(), QStringLiteral("ContaCxa"));
        }
    }

    // Only an exit by Enter checks; a pick from the list goes into the composite.
    dialogos.limpar();
    // "99" is not registered, so the silence after ContaCxaExit(false) proves that the check was
    // skipped and not that it passed.
    visao.DefinirTexto(QStringLiteral("ContaCxa"), QStringLiteral("99"));
    f.ContaCxaExit(false);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // The test needs a composite of its own to see that the pick from the list reaches it.
    motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
    f.MostraContaCxaClick(QStringLiteral("1010001"));
    EXPECT_EQ(motor->Financeiro().FFormaPagamento()->ContaCxa, QStringLiteral("1010001"));
    // This exit does check. It stays silent because the registered account picked above has taken
    // the place of the "99".
    f.ContaCxaExit(true);
    EXPECT_TRUE(dialogos.textos().isEmpty());

    // Digits, the decimal comma and backspace get through; the dot is refused along with letters,
    // since amounts are typed as "50,00".
    for (const char* aceita : {"0", "9", ",", "\b"})
        EXPECT_TRUE(TFinanceiroFatura::DescRecKeyPress(QLatin1Char(*aceita))) << aceita;
    for (const char* recusa : {"a", ".", "-", " "})
        EXPECT_FALSE(TFinanceiroFatura::DescRecKeyPress(QLatin1Char(*recusa))) << recusa;
    // QChar::isDigit accepts digits of every script, so the filter has to compare with "0" to "9";
    // a digit such as this one would otherwise reach a field that is later read as a number.
    EXPECT_FALSE(TFinanceiroFatura::DescRecKeyPress(QChar(0x0663)));  // an Arabic-Indic digit
}

// The payment screen as a clerk fills it: the whole invoice on the term
// "003", typed there.
class TelaFormasPagamento : public DialogoSenha {
public:
    // Stands for the clerk's work on the screen: notes how it was opened, then either fails or
    // puts the amount to pay, less the withheld taxes, on "003". The returned term is what the
    // form copies to its header.
    TRetornoFormasPagamento TFrmFormaPagamento(TFormaPagamentoMovanta& Forma,
                                               const TAberturaFormasPagamento& Abertura) override
    {
        abertura = Abertura;
        // Thrown after the opening is noted and before Forma is touched, so a change seen in the
        // composite afterwards could not come from this screen.
        if (falha)
            throw EMovanta(QStringLiteral("falha na tela"));
        Forma.ValorDinheiro = 0;
        Forma.GetCondicao().SetCodPrazo(QStringLiteral("003"));
        // With 30 to pay and 5 withheld, 25 go on the term.
        Forma.GetCondicao().SetValorTotal(Abertura.ValorAPagar - Abertura.ValorRetencoes);
        return {nullptr, QStringLiteral("003")};
    }
    bool falha = false;
    TAberturaFormasPagamento abertura;
};

TEST_F(FinanceiroFatura, ThePaymentScreenGetsTheValueToPayAndItsTermGoesBackToTheHeader)
{
    TelaFormasPagamento tela;
    // Takes the place of senha for this test. It is a local object, so senha is registered again
    // at the end, before it is destroyed.
    Registro<IDialogosFatura>::registrar(&tela);
    banco.executar(QStringLiteral("UPDATE PARANF SET EXIBEIRRFCOMODESCONTODANFE = 1"));
    TFinanceiroFatura& f = fatura(6);
    auto retencoes = std::make_shared<TRetencoesimpostosprodutos>();
    retencoes->SetVlrIrrf(10);
    retencoes->SetVlrPis(5);
    motor->Documento()->RetencoesImpostosProdutos = retencoes;
    visao.DefinirTexto(QStringLiteral("Retencoes"), QStringLiteral("15,00"));
    entrada.utilizacaoDAV = true;
    // A remembered term that differs from the one the screen returns, so the "003" expected in the
    // header cannot have come from here.
    entrada.codPrazoMemorizado = QStringLiteral("030");

    f.btnFormaPagamentoClick();
    EXPECT_EQ(tela.abertura.TipoItens, 1);  // goods only
    EXPECT_DOUBLE_EQ(tela.abertura.ValorAPagar, 30);
    // Of the 15 withheld only the PIS of 5 is passed on: the IRRF of 10 is shown as a discount
    // under the setting above and is left out.
    EXPECT_DOUBLE_EQ(tela.abertura.ValorRetencoes, 5);
    EXPECT_TRUE(tela.abertura.EmitirNF);
    EXPECT_TRUE(tela.abertura.DAV);
    EXPECT_EQ(tela.abertura.DtMovimento, QDate(2026, 12, 19));
    // The code comes back from the screen, and the description is the one registered for that term
    // in CONDPAG.
    EXPECT_EQ(entrada.campos.CodPrazo, QStringLiteral("003"));
    EXPECT_EQ(entrada.campos.MostraPrazo, QStringLiteral("30/60/90 DIAS"));
    EXPECT_EQ(visao.Texto(QStringLiteral("TotalFormasPagamento")), QStringLiteral("25,00"));
    // 30 less the 5 withheld less the 25 on the term.
    EXPECT_EQ(visao.Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("0,00"));
    Registro<IDialogosFatura>::registrar(&senha);
}

// A payment screen that fails, or none registered yet, leaves the form its
// composite as it was.
TEST_F(FinanceiroFatura, AFailingPaymentScreenLeavesTheCompositeToTheForm)
{
    TFinanceiroFatura& f = fatura(6);
    // Kept as an address, to tell later whether the form still holds the very same object and not
    // an equal copy.
    const TFormaPagamentoMovanta* forma = f.FFormaPagamento();
    try {
        // The registered dialog is senha, which has no payment screen of its own, so the call ends
        // in the default "Rotina não implementada!".
        f.btnFormaPagamentoClick();
        ADD_FAILURE() << "the click went on without a payment screen";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("Rotina não implementada!"));
    }
    EXPECT_EQ(f.FFormaPagamento(), forma);

    TelaFormasPagamento tela;
    tela.falha = true;
    // Declared after tela and therefore destroyed before it, so the registry never points at a
    // dialog that is already gone.
    Registro<IDialogosFatura>::Substituicao registro(&tela);
    EXPECT_THROW(f.btnFormaPagamentoClick(), EMovanta);
    // An ASSERT, since forma is read next: if the form had replaced the composite, the pointer
    // would refer to a destroyed object.
    ASSERT_EQ(f.FFormaPagamento(), forma);
    // The contents are checked as well as the address; the 6 in cash and the term are those set by
    // fatura(6).
    EXPECT_DOUBLE_EQ(forma->GetValorDinheiro(), 6);
    EXPECT_EQ(forma->GetCondicao().GetCodPrazo(), QStringLiteral("003"));
}

// TotalFormasPagamento and DiferencaTotal follow every change of the
// invoice value and of the withheld taxes.
TEST_F(FinanceiroFatura, TheDifferenceFollowsTheInvoiceValue)
{
    fatura(6);
    // The payments stay at 6 + 24 = 30 while the invoice changes: 30,00 leaves nothing, 42,50
    // leaves 12,50 still to be paid.
    for (const auto& [valor, diferenca] : {std::pair{"30,00", "0,00"}, std::pair{"42,50", "12,50"}}) {
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QLatin1String(valor));
        // The change handler is called here directly, as the form would after the text changes.
        motor->Totais().ValorNotaFiscalChange();
        EXPECT_EQ(visao.Texto(QStringLiteral("TotalFormasPagamento")), QStringLiteral("30,00"));
        EXPECT_EQ(visao.Texto(QStringLiteral("DiferencaTotal")), QLatin1String(diferenca));
    }
}

// The set-up loads the payment of the DAV in use, shows the withheld taxes
// beside the total and leaves them to the payment forms still owed.
TEST_F(FinanceiroFatura, SetUpTakesTheDavInUseAndTheWithheldTaxes)
{
    fatura(0);
    // The order keeps this number in both passes; only the flag that says whether the DAV is in
    // use changes.
    entrada.pedidoC->SetId_davpv(QStringLiteral("77"));
    auto retencoes = std::make_shared<TRetencoesimpostosprodutos>();
    retencoes->SetVlrIrrf(2);
    retencoes->SetVlrPis(1);
    motor->Documento()->RetencoesImpostosProdutos = retencoes;
    // True comes first on purpose: the second pass shows that the "77" of the first does not
    // linger once the DAV is out of use.
    for (const bool dav : {true, false}) {
        SCOPED_TRACE(dav);
        entrada.utilizacaoDAV = dav;
        dialogos.limpar();
        motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
        motor->Financeiro().PConfiguraFormasPagamento();
        EXPECT_EQ(motor->Preparacao().FIdDavPv(), dav ? QStringLiteral("77") : QString());
        const TFormaPagamentoMovanta* forma = motor->Financeiro().FFormaPagamento();
        // Both ASSERTs protect the lines below, which read through the pointer and then take the
        // first order of the list.
        ASSERT_NE(forma, nullptr);
        ASSERT_EQ(forma->Pedidos().Count(), 1);
        EXPECT_EQ(forma->Pedidos().GetItem(0)->GetIdDavpv(), motor->Preparacao().FIdDavPv());
        EXPECT_EQ(visao.Texto(QStringLiteral("ValorNotaFiscal")), QStringLiteral("30,00"));
        EXPECT_EQ(visao.Texto(QStringLiteral("Retencoes")), QStringLiteral("3,00"));
        EXPECT_EQ(visao.Texto(QStringLiteral("TotalFormasPagamento")), QStringLiteral("0,00"));
        // No payment is in the new composite, so the difference is the invoice less the withheld
        // taxes: 30 - (2 + 1) = 27.
        EXPECT_EQ(visao.Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("27,00"));
        // A new composite was never given a value to pay: nothing is
        // spread over its payment forms yet.
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(FinanceiroFatura, SetUpPutsTheWholeInvoiceOnATermTypedInTheHeader)
{
    fatura(0);
    // A term in the header is the clerk's choice made beforehand; the set-up has to turn it into a
    // payment without the payment screen being opened.
    entrada.campos.CodPrazo = QStringLiteral("003");
    motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
    motor->Financeiro().PConfiguraFormasPagamento();
    ASSERT_NE(motor->Financeiro().FFormaPagamento(), nullptr);
    EXPECT_EQ(motor->Financeiro().FFormaPagamento()->GetCondicao().GetCodPrazo(), QStringLiteral("003"));
    // The whole 30,00 went on the term, so nothing is left to pay and the summary shows it in its
    // first line.
    EXPECT_EQ(visao.Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("0,00"));
    EXPECT_TRUE(visao.Texto(QStringLiteral("FPagto1")).endsWith(QStringLiteral("Receber: R$ 30,00")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnFormaPagamento")));

    // An operation without payment forms nor receivables has no composite.
    entrada.cdOperc->SetUsaformadepagamento(QStringLiteral("N"));
    // Both settings are switched off: the composite goes away for an operation that neither uses
    // payment forms nor writes receivables.
    entrada.cdOperc->SetGerarec(QStringLiteral("N"));
    motor->Financeiro().PConfiguraFormasPagamento();
    EXPECT_EQ(motor->Financeiro().FFormaPagamento(), nullptr);
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnFormaPagamento")));
    // Without a composite both checks must accept, and must do so without reading through the null
    // pointer.
    EXPECT_TRUE(motor->Financeiro().FValidaValorLiquidoImportado());
    EXPECT_TRUE(motor->Financeiro().FValidaFormasPagamento());
}

TEST_F(FinanceiroFatura, TheChangeOrCreditOfThePreSaleIsShownAtSetUp)
{
    fatura(0);
    TFinanceiroFatura& f = motor->Financeiro();
    TFormaPagamentoMovanta& forma = *motor->Financeiro().FFormaPagamento();
    EXPECT_EQ(f.VerificaTrocoCreditoDAV(forma), 0);  // no DAV
    // With a DAV number but no closing row for it the answer is still 0, so the row inserted below
    // is what makes the difference.
    forma.Pedidos().GetItem(0)->SetIdDavpv(QStringLiteral("77"));
    EXPECT_EQ(f.VerificaTrocoCreditoDAV(forma), 0);  // no closing

    banco.executar(QStringLiteral("INSERT INTO DAV_ENCERRAMENTO (ID_ENCERRA, ID_DAV, CODEMPRESA, TROCOGERADO, "
                                  "CREDITOGERADO) VALUES (1, '77', '01', 0, 4.5)"));
    // ValorTroco carries the amount in both cases; the closing row decides whether it is shown as
    // a credit or as change.
    forma.ValorTroco = 4.5;
    f.PMostraTrocoCreditoDAV();
    EXPECT_EQ(visao.Texto(QStringLiteral("lblCreditoDesconto")), QStringLiteral("Crédito gerado:  R$4,50"));
    EXPECT_TRUE(visao.Visivel(QStringLiteral("lblCreditoDesconto")));

    // The row now holds change of 2 and still the credit of 4.5. Change comes first, so the label
    // switches from "Crédito gerado" to "Troco gerado".
    banco.executar(QStringLiteral("UPDATE DAV_ENCERRAMENTO SET TROCOGERADO = 2"));
    forma.ValorTroco = 2;
    f.PMostraTrocoCreditoDAV();
    EXPECT_EQ(visao.Texto(QStringLiteral("lblCreditoDesconto")), QStringLiteral("Troco gerado:  R$2,00"));
}

// ---------------------------------------------------------------- credit limit

class LimiteCredito : public FinanceiroFatura {
protected:
    // A customer with a limit of 100,00 who owes 70,00, asked for a sale of
    // Valor on the term "003".
    bool checa(const QString& Valor, const char* Checa = "S")
    {
        // Nothing in cash: the whole sale is on the term, and all of it counts against the limit.
        TFinanceiroFatura& f = fatura(0);
        banco.executar(QStringLiteral("UPDATE PARAFAT SET CHECALIMITECLIENTE = '%1'").arg(QLatin1String(Checa)));
        banco.executar(QStringLiteral("UPDATE CLIENTE SET LIMITECREDITO = 100 WHERE CODCLIENTE = '00000001'"));
        // Set on the customer already loaded as well as in the table, since the UPDATE alone does
        // not change an object in memory.
        entrada.cliente->SetLimitecredito(100);
        // Run after the order exists, so a test can alter its items, and before the check reads
        // them.
        for (const QString& sql : ajustes)
            banco.executar(sql);
        // 80 less the 10 already paid leaves 70 owed, so 100 - 70 = 30 are available for the new
        // sale.
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO, VALORDOCTO, VALORPAGO, DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', "
                                      "'9000001-A', '5199999999', '1', 80, 10, '2027-01-30')"));
        // Makes the check read the CHECALIMITECLIENTE just written and not a value kept from
        // before.
        TParametrosBO::destruirInstancia();
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), Valor);
        return f.FChecaLimiteCredito();
    }
    QStringList ajustes;  // run once the order is written
};

TEST_F(LimiteCredito, AValueEqualToTheAvailableCreditPasses)
{
    // 30,00 is exactly what is available. The comparison is strict, so using the limit up
    // completely asks nothing and shows nothing.
    EXPECT_TRUE(checa(QStringLiteral("30,00")));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_TRUE(senha.codigos.isEmpty());
}

TEST_F(LimiteCredito, OnlyASaleOnTermIsChecked)
{
    // "3X" has a number of instalments but no day counts, so a check that looked at the days alone
    // would take it for payment at sight.
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS) VALUES ('3X', '3 VEZES', 3)"));
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, VENCERNODIA) "
                                  "VALUES ('000', 'A VISTA', 0, 0)"));
    // 31 is over the 30 available; the rows below keep that value and change the term alone.
    EXPECT_FALSE(checa(QStringLiteral("31,00"), "P"));  // on the term "003"
    const struct {
        const char* prazo;
        bool aceita;
    } casos[] = {{"000", true}, {"3X", false}, {"003", false}};
    // "000" passes with the same excess, because a sale at sight adds nothing to the debt. The
    // other two are refused.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prazo);
        motor->Financeiro().FFormaPagamento()->GetCondicao().SetCodPrazo(QLatin1String(c.prazo));
        EXPECT_EQ(motor->Financeiro().FChecaLimiteCredito(), c.aceita);
    }
}

TEST_F(LimiteCredito, OneCentMoreAsksForTheReleasePassword)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET SENHALIB = 'LIBERA'"));
    senha.digitada = QStringLiteral("ERRADA");
    // One cent over the 30,00 available. With "S" the excess opens the release dialog, and the
    // wrong password leaves the sale refused.
    EXPECT_FALSE(checa(QStringLiteral("30,01")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O valor deste documento ultrapassou o limite de crédito do cliente\r\"00000001 - "
                            "CLIENTE DE TESTE\".\rSeu limite total é de R$ 100,00\rSeu limite disponível é de R$ "
                            "30,00\rInforme a senha de liberação ou utilize a forma de pagamento à vista."));
    // "08" is the code the dialog gets for the credit limit; overdue documents ask under "05".
    EXPECT_THAT(senha.codigos, ElementsAre("08"));
    // Unlike the outright refusal with "P", a failed password leaves the form open for another
    // try.
    EXPECT_FALSE(motor->Preparacao().FecharSolicitado());

    senha.digitada = QStringLiteral("LIBERA");
    EXPECT_TRUE(motor->Financeiro().FChecaLimiteCredito());
    // The release serves one check. If it stayed set, the next sale over the limit would pass
    // without a password.
    EXPECT_FALSE(motor->Financeiro().SenhaLiberada());  // used up
}

TEST_F(LimiteCredito, RefusedOutrightTheFormIsAskedToClose)
{
    // "P" refuses without offering the dialog: one message, the form asked to close, and no
    // release code recorded.
    EXPECT_FALSE(checa(QStringLiteral("30,01"), "P"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).endsWith(QStringLiteral("O sistema não irá gerar este documento.")));
    EXPECT_TRUE(motor->Preparacao().FecharSolicitado());
    EXPECT_TRUE(senha.codigos.isEmpty());
}

// The installation may hold the order's print (a run without invoice) to
// the credit limit: a refused customer's order is not printed.
TEST_F(LimiteCredito, TheInstallationCanHoldTheOrderPrintToTheCreditLimit)
{
    // Leaves a refused customer behind, and the first of the two messages counted at the end.
    EXPECT_FALSE(checa(QStringLiteral("30,01"), "P"));
    TFormulariosFatura formularios(*motor);
    // Off: the print goes on and asks for its destination (no window here).
    EXPECT_THROW(formularios.ImprimePedido(), std::exception);
    // The setting is read from the installation file, written here into the test's own folder, and
    // takes effect on the next print.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nVerificaLimiteImpressaoPedido=S\n"));
    // Not throwing is the proof: the print stops at the credit check and never gets to ask for its
    // destination, which failed above.
    EXPECT_NO_THROW(formularios.ImprimePedido());
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_TRUE(dialogos.textos().at(1).endsWith(QStringLiteral("O sistema não irá gerar este documento.")));
}

TEST_F(LimiteCredito, ARequestIsRecordedAndItsApprovalReleases)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET SENHALIB = 'LIBERA'"));
    // A request of another company holds number 41. The next one must be 42, so the numbering runs
    // across companies and not within each.
    banco.executar(QStringLiteral("INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS) "
                                  "VALUES ('00000041', '55', '02', 'A')"));
    // A description of 36 characters and a cancelled third item, both meant for the text of the
    // request checked below.
    ajustes << QStringLiteral("UPDATE PRODUTO SET DESCRICAO = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789' WHERE "
                              "CODPROD = '000001'")
            << QStringLiteral("UPDATE PEDIDOI SET CANCELADO = 'S' WHERE CODPROD = '000003'");
    // Nothing is typed, so the dialog writes a request. It is not approved yet, and the sale is
    // refused for now.
    EXPECT_FALSE(checa(QStringLiteral("31,00")));
    EXPECT_EQ(senha.numero, 42);
    EXPECT_EQ(motor->Financeiro().NumeroLiberacao(), 42);
    // The columns joined: status R, order type 51, company 01 and code 08.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT STATUS || TIPOPEDIDO || CODEMPRESA || CODSENHA FROM LIBERAPEDIDO "
                                         "WHERE CODLIBERACAO = '00000042'"))
                  .toString(),
              QStringLiteral("R510108"));
    const QString dados =
        banco.valor(QStringLiteral("SELECT DADOS FROM LIBERAPEDIDO WHERE CODLIBERACAO = '00000042'")).toString();
    EXPECT_TRUE(dados.startsWith(QStringLiteral("Nº. Liberação: 00000042\r\nUsuário......: ADMIN\r\n")));
    EXPECT_THAT(dados.toStdString(), ::testing::HasSubstr("Limite de crédito .:            100\r\n"));
    EXPECT_THAT(dados.toStdString(), ::testing::HasSubstr("Valor em aberto....:             70\r\n"));
    EXPECT_TRUE(dados.endsWith(QStringLiteral("Total da nota......:          31,00\r\n")));
    // Each item line starts with its product code, so a line break followed by "000" counts the
    // items: 000001 and 000002.
    EXPECT_EQ(dados.count(QStringLiteral("\r\n000")), 2);  // the cancelled item is left out
    // The description is cut to 30 characters, ending in "0123", which keeps the unit in its
    // column.
    EXPECT_THAT(dados.toStdString(), ::testing::HasSubstr("000001  ABCDEFGHIJKLMNOPQRSTUVWXYZ0123  UN"));

    // The manager approves it at another station; the same request releases.
    banco.executar(QStringLiteral("UPDATE LIBERAPEDIDO SET STATUS = 'A' WHERE CODLIBERACAO = '00000042'"));
    senha.digitada = QStringLiteral("ERRADA");
    // The form remembers the number 42 and looks its status up again, so an approval given
    // elsewhere is seen without a new request.
    EXPECT_TRUE(motor->Financeiro().LiberacaoRemotaAprovada());
    // The approval does not loosen the password: a wrong one is still refused and the configured
    // one still matches.
    EXPECT_FALSE(motor->Financeiro().SenhaConfere(QStringLiteral("ERRADA")));
    EXPECT_TRUE(motor->Financeiro().SenhaConfere(QStringLiteral("LIBERA")));
}

// While the form is open a screen without requests of its own (the
// counter order's release) reaches the form's; the request is committed at
// once, seen from another attachment.
TEST_F(LimiteCredito, TheOpenFormKeepsTheRequestsOfOtherScreens)
{
    EXPECT_EQ(Registro<ILiberacaoPedido>::atual(), &fatura(0));
    // The table is empty, so the numbering begins at 1, and the request gets the code the other
    // screen gave, "10".
    EXPECT_EQ(Registro<ILiberacaoPedido>::atual()->GravaRequisicaoLiberacao(QStringLiteral("10")), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODLIBERACAO || STATUS || CODSENHA FROM LIBERAPEDIDO")).toString(),
              QStringLiteral("00000001R10"));
    // Destroying the engine withdraws the form from the registry, so a screen opened later cannot
    // reach a destroyed object.
    motor.reset();
    EXPECT_EQ(Registro<ILiberacaoPedido>::atual(), nullptr);
}

TEST_F(LimiteCredito, NoRequestIsWrittenWhileTheRunHoldsTheTransaction)
{
    TFinanceiroFatura& f = fatura(0);
    // A request is committed at once, which cannot be done inside the run's transaction; it is
    // refused with an exception instead, and no number is kept.
    EXPECT_THROW(motor->Unidade().Executar([&] { f.GravaRequisicaoLiberacao(QStringLiteral("08")); }), EMovanta);
    EXPECT_EQ(conta(QStringLiteral("LIBERAPEDIDO")), 0);
    EXPECT_EQ(motor->Financeiro().NumeroLiberacao(), 0);
}

TEST_F(LimiteCredito, OverdueDocumentsRefuseWarnOrAskForThePassword)
{
    // atraso goes into CLIENTEATRASONF and senhaLib into SENHALIB. aceita is the answer of the
    // check, fecha whether the form is asked to close, and a null mensagem means silence.
    struct Caso {
        const char* nome;
        int atraso;
        const char* vencimento;
        const char* senhaLib;
        int respostaSim;  // -1: no question
        bool aceita, fecha;
        const char* mensagem;
    };
    // Setting 1 refuses, 2 warns and goes on, 3 asks for the password and 4 does not look. With 3
    // and no password configured there is nothing to ask for, and the sale passes silently. The
    // invoice is dated 19/12/2026: a document due on the 18th is late, one due on the 19th is not.
    const Caso casos[] = {
        {"refused", 1, "2026-12-18", "", -1, false, true,
         "Contas a receber não podem ser geradas para clientes com documento(s) em atraso."},
        {"warned", 2, "2026-12-18", "", -1, true, false, "Atenção: cliente possui documento(s) em atraso."},
        {"no password configured", 3, "2026-12-18", "", -1, true, false, nullptr},
        {"password declined", 3, "2026-12-18", "LIBERA", 0, false, true,
         "Contas a receber não podem ser geradas para clientes com documento(s) em atraso.\rDeseja informar a "
         "Senha de Liberação?"},
        {"due today is not overdue", 1, "2026-12-19", "", -1, true, false, nullptr},
        {"no overdue check", 4, "2026-12-18", "", -1, true, false, nullptr},
    };
    TFinanceiroFatura& f = fatura(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // One document at a time, so each row is judged by its own due date.
        banco.executar(QStringLiteral("DELETE FROM DOCUREC"));
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO, VALORDOCTO, DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', '1-A', "
                                      "'5100000099', '1', 10, '%1')")
                           .arg(QLatin1String(c.vencimento)));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET CLIENTEATRASONF = %1").arg(c.atraso));
        banco.executar(QStringLiteral("UPDATE PARACAD SET SENHALIB = '%1'").arg(QLatin1String(c.senhaLib)));
        TParametrosBO::destruirInstancia();
        dialogos.limpar();
        // A refusal leaves the request to close set, so it is cleared before each row.
        motor->Preparacao().DefinirFecharSolicitado(false);
        // An answer is prepared only for a row that asks; an unused one would be taken by a later
        // question.
        if (c.respostaSim >= 0)
            dialogos.responder(c.respostaSim == 1);
        EXPECT_EQ(f.FChecaLimiteCredito(), c.aceita);
        EXPECT_EQ(motor->Preparacao().FecharSolicitado(), c.fecha);
        if (c.mensagem)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        else
            EXPECT_TRUE(dialogos.textos().isEmpty());
    }
    // Not even the row that declined got as far as the password dialog: No to the question ends
    // the check.
    EXPECT_TRUE(senha.codigos.isEmpty());

    // Yes, and the password: the release is used up at once.
    dialogos.limpar();
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CLIENTEATRASONF = 3"));
    banco.executar(QStringLiteral("UPDATE PARACAD SET SENHALIB = 'LIBERA'"));
    // The last row left the document due on the 19th, which is not late; it is moved back so that
    // the check has something to refuse.
    banco.executar(QStringLiteral("UPDATE DOCUREC SET DT_VENCIMENTO = '2026-12-01'"));
    TParametrosBO::destruirInstancia();
    dialogos.responder(true);
    senha.digitada = QStringLiteral("LIBERA");
    EXPECT_TRUE(f.FChecaLimiteCredito());
    // The dialog opened once, with the code for overdue documents and not the "08" of the credit
    // limit.
    EXPECT_THAT(senha.codigos, ElementsAre("05"));
    EXPECT_FALSE(motor->Financeiro().SenhaLiberada());
}

// The walk-in customer's dialog, recording what it was opened with.
class DialogoClienteAvulso : public DialogoSenha {
public:
    // Notes operation and customer, with "/C" added when the dialog opens for reading only, for
    // example "500/00000001/C".
    void TFDadosClienteAv(const QString& CodOperacao, const QString& CodCliente, bool SomenteConsulta,
                          TVendaNF&) override
    {
        aberturas << CodOperacao + QLatin1Char('/') + CodCliente + (SomenteConsulta ? QStringLiteral("/C") : QString());
    }
    QStringList aberturas;
};

TEST_F(FinanceiroFatura, TheWalkInCustomersDataAreAskedOnlyForTheWalkInCustomer)
{
    DialogoClienteAvulso avulso;
    Registro<IDialogosFatura>::registrar(&avulso);
    // The walk-in customer is 00000099 while the order belongs to 00000001, so the first call
    // below must open nothing.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000099'"));
    TFinanceiroFatura& f = fatura(0);
    f.PLancaDadosClienteAv(false);
    EXPECT_TRUE(avulso.aberturas.isEmpty());

    // The button opens the dialog for an ordinary customer as well, and open for changes: this is
    // the first entry, without "/C".
    f.BtAltClienteClick();
    entrada.cliente->SetCodcliente(QStringLiteral("00000099"));
    // With this value the operation is a simple delivery: the dialog still opens, but for reading
    // only, and the clerk is told why.
    entrada.cdOperc->SetFaturamentoEntregaFutura(2);
    f.PLancaDadosClienteAv(false);
    // The second entry still names 00000001 although the loaded customer is now 00000099. That
    // customer decides whether to ask; the code handed to the dialog comes from elsewhere.
    EXPECT_EQ(avulso.aberturas, QStringList({QStringLiteral("500/00000001"), QStringLiteral("500/00000001/C")}));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O tipo de operação selecionado está configurado como \"Simples Remessa(Entrega)\",\rpor "
                            "este motivo não será possível alterar os dados do cliente."));
    // avulso is local, so senha takes its place again before it is destroyed.
    Registro<IDialogosFatura>::registrar(&senha);
}

}  // namespace

}  // namespace teste_invoicing_issuing_money_financeiro_fatura_test
