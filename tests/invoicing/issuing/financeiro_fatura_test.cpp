// The money of the issuing form: the billing steps that write the
// receivables and the cash, the payment-forms figures, the credit limit and
// the release requests.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/dialogos_fatura.h"
#include "invoicing/issuing/financeiro_fatura.h"
#include "invoicing/issuing/unidade_faturamento.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// The release dialog as a clerk uses it: types Digitada and presses OK
// (nothing typed: presses "Solicita liberação" and then OK).
class DialogoSenha : public IDialogosFatura {
public:
    // The outcome is left in the release object: when neither branch sets the flag, the caller
    // sees a refusal. The code is recorded first, so tests can tell a refused dialog from one that
    // was not opened.
    void TFInfSenha(const QString& CodSenha, ILiberacaoPedido& Liberacao) override
    {
        codigos << CodSenha;
        if (digitada.isEmpty()) {
            numero = Liberacao.GravaRequisicaoLiberacao(CodSenha);
            // Approval is asked for straight after the request is written. A new request still
            // awaiting its answer therefore leaves the flag unset, and the check that opened the
            // dialog fails.
            if (Liberacao.LiberacaoRemotaAprovada())
                Liberacao.DefinirSenhaLiberada(true);
            return;
        }
        if (Liberacao.SenhaConfere(digitada))
            Liberacao.DefinirSenhaLiberada(true);
    }
    QString digitada;
    QStringList codigos;
    int numero = 0;
};

// Fixture for the money steps: SetUp prepares the operation, the term and the cash account, one
// fatura overload builds an invoice and the other bills it.
class FinanceiroFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime(0, 0)));
        // The values are SQL literals with their quotes included, not plain text. They must be in
        // the list before pedido builds the order in fatura.
        cenario.operacao << qMakePair(QStringLiteral("GERAREC"), QStringLiteral("'S'"))
                         << qMakePair(QStringLiteral("USAFORMADEPAGAMENTO"), QStringLiteral("'S'"))
                         << qMakePair(QStringLiteral("INTBAN"), QStringLiteral("'1'"))
                         << qMakePair(QStringLiteral("INTPREDATA"), QStringLiteral("'1'"));
        // Rewrites an INTCXA pair already in the list instead of appending a second one for the
        // same column.
        for (auto& c : cenario.operacao)
            if (c.first == QLatin1String("INTCXA"))
                c.second = QStringLiteral("'2'");
        // Three periods are filled in, which is why an amount on term "003" is expected to give
        // three receivables with three different due dates.
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, PRAZO1, PRAZO2, PRAZO3) "
                                      "VALUES ('003', '30/60/90 DIAS', '05', 30, 60, 90)"));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET CTACXAVDVISTA = '1010001'"));
        // The registry is given the address of a fixture member, so TearDown has to replace it
        // with null before this object is destroyed.
        Registro<IDialogosFatura>::registrar(&senha);
    }
    void TearDown() override
    {
        Registro<IDialogosFatura>::registrar(nullptr);
        TFormaPagamentoBO::destruirInstancia();
        MotorFaturaTeste::TearDown();
        TConexao::destruirInstancia();
    }

    // An order of three items (30,00) billed as invoice 000123 series 1,
    // paid with Dinheiro in cash and the rest on the term "003".
    TFinanceiroFatura& fatura(double Dinheiro)
    {
        // The order and the entry fields are prepared before criaMotor, and the invoice data
        // afterwards, since the document belongs to the engine. The reference returned also
        // belongs to the engine and is good only while motor lives.
        pedido(3);
        entrada.campos.MostraCliente = QStringLiteral("CLIENTE DE TESTE");
        criaMotor();
        TVendaNF& doc = *motor->Documento();
        doc.Numnf = QStringLiteral("000123");
        doc.Serie = QStringLiteral("1");
        doc.DtEmissao = QDateTime(QDate(2026, 12, 19), QTime(0, 0));
        doc.DataEntrega = doc.DtEmissao;
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("30,00"));
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("19/12/2026"));
        visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
        motor->FFormaPagamento = std::make_unique<TFormaPagamentoMovanta>();
        TFinanceiroFatura& f = motor->Financeiro();
        f.PCarregaFormasPagamento(QStringLiteral("51"), QStringLiteral("00000001"), {});
        TFormaPagamentoMovanta& forma = *motor->FFormaPagamento;
        // The amounts are set after the load call, so that they have the last word. With 6 in
        // cash, 24 goes on the term; with 0, the whole 30 does.
        forma.ValorDinheiro = Dinheiro;
        forma.GetCondicao().SetCodPrazo(QStringLiteral("003"));
        forma.GetCondicao().SetValorTotal(30 - Dinheiro);
        return f;
    }
    // Runs the three steps inside one unit, cash first and receivables after it. An exception from
    // any step leaves through Executar and undoes what the earlier steps wrote.
    void fatura(TFinanceiroFatura& F)
    {
        motor->Unidade().Executar([&] {
            F.PGerarCaixaFaturamento();
            F.PProcessaFormasPagamento();
            F.PGerarCaixaReceberLiquidado();
        });
    }
    int conta(const QString& Tabela)
    {
        // Counts the whole table, rows planted by the test included. The name is pasted into the
        // SQL text, so pass a fixed table name.
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tabela)).toInt();
    }

    DialogoSenha senha;
};

TEST_F(FinanceiroFatura, BillingWritesThreeInstalmentsAndTheCashOfTheAtSightPart)
{
    TFinanceiroFatura& f = fatura(6);
    fatura(f);

    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 3);
    // The instalments must add up to the part not paid in cash: 30 - 6 = 24.
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT SUM(VALORDOCTO) FROM DOCUREC WHERE CODCLIENTE = '00000001'"))
                         .toDouble(),
                     24);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(DISTINCT DT_VENCIMENTO) FROM DOCUREC")).toInt(), 3);
    // The suffix tells the instalments apart, and the smallest code is the first one, ending in
    // "-A".
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT MIN(CODDOCTO) FROM DOCUREC")).toString(), QStringLiteral("10000123-A"));

    // Fatal on purpose: the reads below take a single value from the table and mean something only
    // if it holds exactly one row.
    ASSERT_EQ(conta(QStringLiteral("MOVIMEN")), 1);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT VALORMOV FROM MOVIMEN")).toDouble(), 6);
    // The origin is the order's type and code joined, "51" and "00000001", as they were passed to
    // PCarregaFormasPagamento.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMDOCORIG FROM MOVIMEN")).toString(), QStringLiteral("5100000001"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CONTACX FROM MOVIMEN")).toString(), QStringLiteral("1010001"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT HISTORICO FROM MOVIMEN")).toString(),
              QStringLiteral("Ref. Nota 000123/1 do dia 19/12/2026"));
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
    EXPECT_THROW(fatura(f), std::exception);
    // The one row left is the planted "-B"; the "-A" instalment written before the clash is gone.
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 1);
    for (const char* tabela : {"MOVIREC", "MOVIMEN", "ENCEFAT"})
        EXPECT_EQ(conta(QLatin1String(tabela)), 0) << tabela;
    // The transaction must be closed and the unit inactive after the failure, or the next run
    // would start inside the remains of this one.
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_FALSE(motor->Unidade().Ativa());
}

TEST_F(FinanceiroFatura, WithoutACashAccountTheCashStepStopsTheRun)
{
    TFinanceiroFatura& f = fatura(6);
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CTACXAVDVISTA = NULL"));
    // Drops the loaded parameters so that the changed account is read again; building the invoice
    // may already have loaded the old one.
    TParametrosBO::destruirInstancia();
    try {
        fatura(f);
        ADD_FAILURE() << "billing went on without a cash account";
    } catch (const std::exception& e) {
        // Only the beginning is compared, because the message may go on after the last line break.
        EXPECT_TRUE(MensagemDe(e).startsWith(QStringLiteral(
            "Ocorreu um erro ao processar o caixa:\rMotivo: Você optou por gerar caixa e nenhuma conta caixa foi "
            "informada.\r")));
    }
    // The cash step comes before the receivables, so stopping there means that none were written.
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 0);
}

TEST_F(FinanceiroFatura, PaymentsShortOfTheTotalByTheRetentionsLeaveNoDifference)
{
    banco.executar(QStringLiteral("UPDATE PARANF SET EXIBEIRRFCOMODESCONTODANFE = 1"));
    TFinanceiroFatura& f = fatura(0);
    auto retencoes = std::make_shared<TRetencoesimpostosprodutos>();
    // The retentions are 10 + 10 + 5 = 25, the figure also shown in the Retencoes field. The
    // payments are set to 15 against an invoice of 30.
    retencoes->SetVlrIrrf(10);
    retencoes->SetVlrPis(10);
    retencoes->SetVlrCofins(5);
    motor->Documento()->RetencoesImpostosProdutos = retencoes;
    visao.DefinirTexto(QStringLiteral("Retencoes"), QStringLiteral("25,00"));
    motor->FFormaPagamento->GetCondicao().SetValorTotal(30 - 15);

    f.PAtualizaTotaisFormasPagamento();
    EXPECT_EQ(visao.Texto(QStringLiteral("TotalFormasPagamento")), QStringLiteral("15,00"));
    EXPECT_EQ(visao.Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("0,00"));

    // Without the IRRF shown as a discount the IRRF is still owed.
    banco.executar(QStringLiteral("UPDATE PARANF SET EXIBEIRRFCOMODESCONTODANFE = 0"));
    // The first totals were worked out under the old setting, so the parameters are dropped before
    // the second call. The difference then moves from 0,00 to -10,00, the size of the IRRF.
    TParametrosBO::destruirInstancia();
    f.PAtualizaTotaisFormasPagamento();
    EXPECT_EQ(visao.Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("-10,00"));
}

TEST_F(FinanceiroFatura, TheSummaryShowsOneLinePerPaymentKindAndHidesTheRest)
{
    TFinanceiroFatura& f = fatura(6);
    f.PMostraResumoFormasPagamento();
    EXPECT_TRUE(visao.Visivel(QStringLiteral("FPagto1")));
    EXPECT_TRUE(visao.Visivel(QStringLiteral("FPagto2")));
    for (int i = 3; i <= 9; ++i)
        EXPECT_FALSE(visao.Visivel(QStringLiteral("FPagto%1").arg(i))) << i;
    EXPECT_TRUE(visao.Texto(QStringLiteral("FPagto1")).endsWith(QStringLiteral("Dinheiro: R$ 6,00")));
    EXPECT_TRUE(visao.Texto(QStringLiteral("FPagto2")).endsWith(QStringLiteral("Receber: R$ 24,00")));

    // An empty set of payments must also hide the two lines shown a moment ago: each call has to
    // settle all nine lines, not just the ones it fills.
    motor->FFormaPagamento = std::make_unique<TFormaPagamentoMovanta>();
    f.PMostraResumoFormasPagamento();
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(visao.Visivel(QStringLiteral("FPagto%1").arg(i))) << i;
}

TEST_F(FinanceiroFatura, TheNetValueOfAnImportedOrderMustStayTheSame)
{
    TFinanceiroFatura& f = fatura(6);
    motor->FFormaPagamento->CodOrc = QStringLiteral("000077");
    // The payments add up to 6 + 24 = 30, and a gap of 0,0009 must still count as equal. The 28,00
    // below is 2,00 away and must be refused.
    visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("30,0009"));
    EXPECT_TRUE(f.FValidaValorLiquidoImportado());

    visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("28,00"));
    EXPECT_FALSE(f.FValidaValorLiquidoImportado());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Houve alteração no valor líquido para a nota em relação ao pedido "
                                               "importado.\rAs formas de pagamento deverão ser informadas novamente."));
    // A refusal also clears the payments and enables the button, so the clerk has to enter them
    // again and is able to.
    EXPECT_DOUBLE_EQ(motor->FFormaPagamento->GetValorTotal(), 0);
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnFormaPagamento")));
}

// ---------------------------------------------------------------- credit limit

class LimiteCredito : public FinanceiroFatura {
protected:
    // A customer with a limit of 100,00 who owes 70,00, asked for a sale of
    // Valor on the term "003".
    bool checa(const QString& Valor, const char* Checa = "S")
    {
        // Call this helper once per test, since each call plants the same debt document. To repeat
        // the check, call FChecaLimiteCredito on the engine's Financeiro().
        TFinanceiroFatura& f = fatura(0);
        banco.executar(QStringLiteral("UPDATE PARAFAT SET CHECALIMITECLIENTE = '%1'").arg(QLatin1String(Checa)));
        banco.executar(QStringLiteral("UPDATE CLIENTE SET LIMITECREDITO = 100 WHERE CODCLIENTE = '00000001'"));
        // The limit is set in the table and in the customer already loaded, so both sources agree
        // on 100.
        entrada.cliente->SetLimitecredito(100);
        // The debt is what remains unpaid, 80 - 10 = 70, which leaves 100 - 70 = 30 of credit.
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO, VALORDOCTO, VALORPAGO, DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', "
                                      "'9000001-A', '5199999999', '1', 80, 10, '2027-01-30')"));
        TParametrosBO::destruirInstancia();
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), Valor);
        return f.FChecaLimiteCredito();
    }
};

TEST_F(LimiteCredito, AValueEqualToTheAvailableCreditPasses)
{
    // The boundary itself: a sale of 30,00 against 30,00 available passes without a message or a
    // password dialog.
    EXPECT_TRUE(checa(QStringLiteral("30,00")));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_TRUE(senha.codigos.isEmpty());
}

TEST_F(LimiteCredito, OneCentMoreAsksForTheReleasePassword)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET SENHALIB = 'LIBERA'"));
    senha.digitada = QStringLiteral("ERRADA");
    EXPECT_FALSE(checa(QStringLiteral("30,01")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O valor deste documento ultrapassou o limite de crédito do cliente\r\"00000001 - "
                            "CLIENTE DE TESTE\".\rSeu limite total é de R$ 100,00\rSeu limite disponível é de R$ "
                            "30,00\rInforme a senha de liberação ou utilize a forma de pagamento à vista."));
    EXPECT_THAT(senha.codigos, ElementsAre("08"));
    // A wrong password refuses the sale but leaves the form open, so the clerk can try again.
    EXPECT_FALSE(motor->FecharSolicitado);

    senha.digitada = QStringLiteral("LIBERA");
    // Repeats only the check, on the same engine and data, so the password is the one thing that
    // differs from the refused attempt.
    EXPECT_TRUE(motor->Financeiro().FChecaLimiteCredito());
    EXPECT_FALSE(motor->SenhaLiberada);  // used up
}

TEST_F(LimiteCredito, RefusedOutrightTheFormIsAskedToClose)
{
    // With "P" there is no way to release the sale: the message is shown, the password dialog
    // stays shut and the form is asked to close.
    EXPECT_FALSE(checa(QStringLiteral("30,01"), "P"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).endsWith(QStringLiteral("O sistema não irá gerar este documento.")));
    EXPECT_TRUE(motor->FecharSolicitado);
    EXPECT_TRUE(senha.codigos.isEmpty());
}

TEST_F(LimiteCredito, ARequestIsRecordedAndItsApprovalReleases)
{
    banco.executar(QStringLiteral("UPDATE PARACAD SET SENHALIB = 'LIBERA'"));
    // An approved request of another order type and branch. The new request must take 42, the next
    // number after 41 regardless of type and branch, and must not be released by this approval.
    banco.executar(QStringLiteral("INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS) "
                                  "VALUES ('00000041', '55', '02', 'A')"));
    // Nothing is typed, so the dialog records a request instead. It is still unanswered, and the
    // check therefore refuses.
    EXPECT_FALSE(checa(QStringLiteral("31,00")));
    EXPECT_EQ(senha.numero, 42);
    // The engine has to remember the number, as the later approval query takes no argument to say
    // which request is meant.
    EXPECT_EQ(motor->NumeroLiberacao, 42);
    // Joins four columns into one comparison: status "R", type "51", branch "01" and password code
    // "08" give "R510108".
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
    EXPECT_EQ(dados.count(QStringLiteral("\r\n000")), 3);  // the three items

    // The manager approves it at another station; the same request releases.
    banco.executar(QStringLiteral("UPDATE LIBERAPEDIDO SET STATUS = 'A' WHERE CODLIBERACAO = '00000042'"));
    senha.digitada = QStringLiteral("ERRADA");
    EXPECT_TRUE(motor->Financeiro().LiberacaoRemotaAprovada());
    // The approval does not turn a wrong password into a right one; the two ways of release are
    // judged separately.
    EXPECT_FALSE(motor->Financeiro().SenhaConfere(QStringLiteral("ERRADA")));
    EXPECT_TRUE(motor->Financeiro().SenhaConfere(QStringLiteral("LIBERA")));
}

TEST_F(LimiteCredito, NoRequestIsWrittenWhileTheRunHoldsTheTransaction)
{
    TFinanceiroFatura& f = fatura(0);
    // A request written inside the run would disappear if the run were rolled back, and an
    // approval needs a row that stays. The call must therefore throw instead of writing.
    EXPECT_THROW(motor->Unidade().Executar([&] { f.GravaRequisicaoLiberacao(QStringLiteral("08")); }), EMovanta);
    EXPECT_EQ(conta(QStringLiteral("LIBERAPEDIDO")), 0);
    // The number stays 0 as well, so the engine does not point to a request that was not recorded.
    EXPECT_EQ(motor->NumeroLiberacao, 0);
}

}  // namespace
