// The accounting entry routines of the posting screens, against a real
// database: finding accounts, resolving integration aliases (and asking the
// clerk for a missing one), passing entry line changes to the balance
// procedure, numbering, the posting period and the value formula.
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/escolha_conta_contabil.h"
#include "rotinas/financeiro/rotinas_contabeis.h"
#include "support/banco_dbmovanta.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_rotinas_financeiro_rotinas_contabeis_test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The clerk at the chart-of-accounts chooser: answers the queued reduced
// codes in order (0: cancels) and records what each question asked.
class EscolhaContaRoteirizada : public IEscolhaContaContabil {
public:
    // The object is the registered chooser for as long as it lives. Removing it on destruction
    // avoids a dangling pointer and lets another test run with no chooser at all.
    EscolhaContaRoteirizada() { Registro<IEscolhaContaContabil>::registrar(this); }
    ~EscolhaContaRoteirizada() override { Registro<IEscolhaContaContabil>::registrar(nullptr); }

    void Escolhe(TEscolhaContaContabil& Escolha) override
    {
        // A question is kept as branch, nature, whether synthetic accounts are allowed, and order.
        // "01 D 0 0" is a debit question for branch 01 with the last two at 0.
        perguntas << QStringLiteral("%1 %2 %3 %4")
                         .arg(Escolha.CodEmpresa, Escolha.NatLancamentos)
                         .arg(Escolha.PermiteSintetica)
                         .arg(Escolha.Ordem);
        // An empty queue counts as a cancel, so an unexpected question leads to a failed posting
        // and not to an invented account.
        const int conta = respostas.isEmpty() ? 0 : respostas.takeFirst();
        // On a cancel the request is left as it came, which is how the caller learns that nothing
        // was chosen.
        if (conta > 0) {
            Escolha.ContaAnal = QStringLiteral("9.9.99");
            Escolha.ContaRedu = conta;
        }
    }

    QList<int> respostas;
    QStringList perguntas;
};

// Fills a real database with three accounts and four integration aliases, and prepares the objects
// a posting screen would own: the entry line, the alias queries and an invoice data set that
// belongs to the screen.
class RotinasContabeis : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // The mask says where the dots go in a typed code: the digits "1101" become "1.1.01".
        ValoresLogin().MascaraContabil = QStringLiteral("9.9.99");
        // Account 5 has the analytic code 1.1.01, whose digits equal the reduced code of the
        // second account. This lets a test prove which reading wins. The three natures and two
        // branches serve the filter tests.
        conta(5, "1.1.01", "01", "I");
        conta(1101, "2.1.01", "01", "C");
        conta(7, "3.1.01", "02", "D");

        // One alias for each outcome: CR and AC hold the reduced account themselves, AT points to
        // a field of a data set on the screen, and XX is not a valid type.
        alias("CRED", "01", "CR", "100");
        alias("DEB", "01", "AC", "200");
        alias("TAB", "01", "AT", "NULL", "QrNota", "CONTACTB");
        alias("RUIM", "01", "XX", "1");

        linha.AddField(QStringLiteral("CREDITO"));
        linha.AddField(QStringLiteral("DEBITO"));
        linha.CreateDataSet();

        // The two statements differ only in their parameter names. Each routine binds the names of
        // its own generation of screens, so the queries cannot be exchanged.
        aliases.SQL() << "SELECT * FROM INTCONTACTI WHERE CODCONTA = :CodConta AND CODEMPRESA LIKE :CodEmpresa";
        aliasesDbx.SQL() << "SELECT * FROM INTCONTACTI WHERE CODCONTA = :PCodConta AND CODEMPRESA LIKE :PCodEmpresa";
        // A table alias is resolved through this object name, which must match the TABELA value of
        // the "TAB" alias.
        nota.setObjectName(QStringLiteral("QrNota"));
    }

    void conta(int redu, const char* anal, const char* empresa, const char* natLanc)
    {
        banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATLANCAMENTOS, "
                                      "NATSALDO, ANALSINT, GRAU) VALUES (%1, '%2', '%3', '%4', 'D', 'A', 3)")
                           .arg(redu)
                           .arg(QLatin1String(anal), QLatin1String(empresa), QLatin1String(natLanc)));
    }
    // The reduced account goes into the statement without quotes, so a caller can pass the text
    // NULL for an alias that has no account of its own.
    void alias(const char* codigo, const char* empresa, const char* tipo, const char* redu, const char* tabela = "",
               const char* campo = "")
    {
        banco.executar(QStringLiteral("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU, "
                                      "TABELA, CAMPO) VALUES ('%1', '%2', '%3', %4, '%5', '%6')")
                           .arg(QLatin1String(codigo), QLatin1String(empresa), QLatin1String(tipo),
                                QLatin1String(redu), QLatin1String(tabela), QLatin1String(campo)));
    }
    // Takes credit first and debit second, the order in which SetUp adds the fields.
    void integracao(const char* credito, const char* debito)
    {
        linha.CreateDataSet();
        linha.AppendRecord({QLatin1String(credito), QLatin1String(debito)});
    }
    // The invoice data set of the screen, its account field holding Valor.
    void notaCom(int valor)
    {
        nota.Close();
        nota.SQL().clear();
        // RDB$DATABASE is a system table with a single row, so this yields one record with the
        // wanted value. The column name must match the CAMPO value of the "TAB" alias.
        nota.SQL() << QStringLiteral("SELECT %1 AS CONTACTB FROM RDB$DATABASE").arg(valor);
        nota.Open();
    }
    QList<int> contasAchadas(TSQLQuery& q)
    {
        QList<int> r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("CONTAREDU")).AsInteger();
        // Sorting makes the result independent of the order of the rows, so expected lists must be
        // written in ascending order.
        std::sort(r.begin(), r.end());
        return r;
    }

    TClientDataSet linha;
    TSQLQuery aliases{&bde};
    TSQLQuery aliasesDbx{&bde};
    QObject tela;
    // The screen owns the query, which lets the alias lookup find it there. It is declared after
    // the screen, so it is destroyed first and the screen does not delete it a second time.
    TSQLQuery nota{&bde, &tela};
};

TEST_F(RotinasContabeis, ContaDigitadaPelaMascaraOuPelaReduzida)
{
    TSQLQuery q(&bde);
    // Digits in the mask's places: the analytic code.
    ASSERT_TRUE(FAbreContaCt(q, QStringLiteral("1101"), {}, {}, {}, {}, {}));
    // "1101" is read through the mask as 1.1.01 and finds account 5, even though an account with
    // the reduced code 1101 exists.
    EXPECT_THAT(contasAchadas(q), ElementsAre(5));
    EXPECT_TRUE(q.SQL().last().contains(QLatin1String("ContaAnal")));
    ASSERT_TRUE(FAbreContaCt(q, QStringLiteral("2.1.01"), {}, {}, {}, {}, {}));
    EXPECT_THAT(contasAchadas(q), ElementsAre(1101));
    // No such analytic account: the same digits as the reduced code, in
    // place of the analytic line; accounts of every branch.
    ASSERT_TRUE(FAbreContaCt(q, QStringLiteral("7"), {}, {}, {}, {}, {}));
    // Account 7 belongs to branch 02 and is found because no branch was given.
    EXPECT_THAT(contasAchadas(q), ElementsAre(7));
    EXPECT_FALSE(q.SQL().join(QLatin1Char(' ')).contains(QLatin1String("ContaAnal")));
    // Text that is not a number and a number without an account both give false, and neither shows
    // a dialog.
    EXPECT_FALSE(FAbreContaCt(q, QStringLiteral("abc"), {}, {}, {}, {}, {}));
    EXPECT_FALSE(FAbreContaCt(q, QStringLiteral("8"), {}, {}, {}, {}, {}));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(RotinasContabeis, FiltrosDoPlanoDeContas)
{
    TSQLQuery q(&bde);
    // Each row holds the filters and the accounts they must find. A code with only the mask's dots
    // and blanks counts as no filter. A nature is judged by its first letter, and C or D also
    // brings accounts marked I: "Débito" finds 5 and 7, while "I" finds only 5.
    struct Caso {
        QString conta, empresa, natLanc, analSint, grau;
        bool porFilial;
        QList<int> contas;
    } casos[] = {
        {QStringLiteral(" . .  "), {}, {}, {}, {}, false, {5, 7, 1101}},
        {{}, {}, QStringLiteral("C"), {}, {}, false, {5, 1101}},
        {{}, {}, QStringLiteral("Débito"), {}, {}, false, {5, 7}},
        {{}, {}, QStringLiteral("I"), {}, {}, false, {5}},
        {{}, QStringLiteral("02"), {}, QStringLiteral("A"), QStringLiteral("3"), false, {7}},
        {{}, {}, {}, {}, {}, true, {5, 1101}},
        {QStringLiteral("7"), {}, {}, {}, {}, true, {}},
        // Typed values are values, never statement text.
        {{}, QStringLiteral("01\") Or (1=1"), {}, {}, {}, false, {}},
    };
    for (const Caso& c : casos) {
        // The login values are shared, so the flag is set for each case and cannot carry over from
        // the one before. When it is on, account 7 of branch 02 disappears even if its code is
        // typed.
        ValoresLogin().ContasPorFilial = c.porFilial;
        const bool achou = FAbreContaCt(q, c.conta, c.empresa, c.natLanc, {}, c.analSint, c.grau);
        EXPECT_EQ(achou, !c.contas.isEmpty()) << qPrintable(c.conta + c.empresa + c.natLanc);
        if (achou) {
            EXPECT_EQ(contasAchadas(q), c.contas) << qPrintable(c.conta + c.empresa + c.natLanc);
        }
    }
    // A degree that is not a number gives false and no exception.
    EXPECT_FALSE(FAbreContaCt(q, {}, {}, {}, {}, {}, QStringLiteral("três")));
}

TEST_F(RotinasContabeis, ContasDaIntegracaoConhecidasSemPerguntar)
{
    EscolhaContaRoteirizada escolha;
    int credito = 0, debito = 0;
    integracao("CRED", "DEB");
    // The first flag binds the aliases to the given branch, and the second allows asking the
    // clerk. Both accounts resolve here, so the registered chooser is not called.
    EXPECT_TRUE(FValidaContasIntegracao(&linha, aliases, &tela, QStringLiteral("01"), true, true, credito, debito));
    EXPECT_EQ(credito, 100);
    EXPECT_EQ(debito, 200);
    // The newer screens' statement names its parameters with a P.
    credito = debito = 0;
    EXPECT_TRUE(FValidaContasIntegracaoDbx(&linha, aliasesDbx, &tela, QStringLiteral("01"), true, true, credito, debito));
    EXPECT_EQ(credito, 100);
    EXPECT_EQ(debito, 200);
    // Bound to another branch the aliases are not there; without asking
    // nothing is shown.
    EXPECT_FALSE(FValidaContasIntegracao(&linha, aliases, &tela, QStringLiteral("02"), true, false, credito, debito));
    // Without the branch binding, the aliases of branch 01 are also found for branch 02, so the
    // same call now succeeds.
    EXPECT_TRUE(FValidaContasIntegracao(&linha, aliases, &tela, QStringLiteral("02"), false, false, credito, debito));
    EXPECT_THAT(escolha.perguntas, IsEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(RotinasContabeis, ContaQueFaltaEPerguntadaAoUsuario)
{
    EscolhaContaRoteirizada escolha;
    int credito = 0, debito = 0;
    // The debit is asked for once; the credit resolved.
    integracao("CRED", "FALTA");
    // One answer is enough, because only the debit alias is missing.
    escolha.respostas = {300};
    EXPECT_TRUE(FValidaContasIntegracao(&linha, aliases, &tela, QStringLiteral("01"), true, true, credito, debito));
    EXPECT_EQ(debito, 300);
    EXPECT_EQ(credito, 100);
    // The account chooser is asked for a debit account of branch 01, and the message shown before
    // it names the same side.
    EXPECT_THAT(escolha.perguntas, ElementsAre(QStringLiteral("01 D 0 0")));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao),
                ElementsAre(QStringLiteral("Favor informar a conta contábil de débito para este lançamento.")));

    // Both missing: debit first, then the credit listed by description.
    dialogos.limpar();
    escolha.perguntas.clear();
    integracao("FALTA", "FALTA");
    // Answers are used in the order of the questions. The debit is asked first and takes 301,
    // although the credit is the first field of the line.
    escolha.respostas = {301, 302};
    EXPECT_TRUE(FValidaContasIntegracao(&linha, aliases, &tela, QStringLiteral("01"), true, true, credito, debito));
    EXPECT_EQ(debito, 301);
    EXPECT_EQ(credito, 302);
    // The credit question carries order 2 and the debit question order 0.
    EXPECT_THAT(escolha.perguntas, ElementsAre(QStringLiteral("01 D 0 0"), QStringLiteral("01 C 0 2")));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao),
                ElementsAre(QStringLiteral("Favor informar a conta contábil de débito para este lançamento."),
                            QStringLiteral("Favor informar a conta contábil de crédito para este lançamento.")));

    // A cancelled choice abandons the posting.
    escolha.perguntas.clear();
    // After the cancelled debit the credit is not asked for, so just one question is recorded
    // although both accounts are missing.
    escolha.respostas = {0};
    EXPECT_FALSE(FValidaContasIntegracao(&linha, aliases, &tela, QStringLiteral("01"), true, true, credito, debito));
    EXPECT_EQ(escolha.perguntas.size(), 1);
}

TEST_F(RotinasContabeis, SemSeletorDeContasRegistradoNadaEInventado)
{
    int credito = 0, debito = 0;
    integracao("CRED", "FALTA");
    try {
        // A missing chooser has to raise an error. A plain false would look the same as the clerk
        // cancelling.
        FValidaContasIntegracao(&linha, aliases, &tela, QStringLiteral("01"), true, true, credito, debito);
        FAIL() << "sem seletor";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("Rotina não implementada!"));
    }
}

TEST_F(RotinasContabeis, ApelidoDeTabelaLeOCampoDeUmDataSetDaTela)
{
    // Starts at a value no account has, so the 55 below can only come from the resolved field.
    int conta = -1;
    notaCom(55);
    ASSERT_TRUE(FAbreIntContaCtI(aliases, QStringLiteral("01"), QStringLiteral("TAB"), true));
    EXPECT_TRUE(FResolveContaIntegracao(aliases, &tela, true, conta, QStringLiteral("01")));
    EXPECT_EQ(conta, 55);
    // A field holding 0 is no account, and nothing is said.
    notaCom(0);
    // The alias query stays open on the same record and only the invoice changed, so the field is
    // read anew on each call.
    EXPECT_FALSE(FResolveContaIntegracao(aliases, &tela, true, conta, QStringLiteral("01")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // A screen without that data set.
    QObject outraTela;
    // The invoice is still open, but it belongs to another screen. The search covers only the
    // screen that is passed in, and this failure is reported to the clerk.
    EXPECT_FALSE(FResolveContaIntegracao(aliases, &outraTela, true, conta, QStringLiteral("01")));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para "
                                           "representar um apelido de tabela, porém não foi possível encontrar a "
                                           "tabela ou o campo indicado pelo mesmo!")));

    // The check below compares the whole list of messages, and clearing here leaves only those of
    // the faulty alias.
    dialogos.limpar();
    ASSERT_TRUE(FAbreIntContaCtIDbx(aliasesDbx, QStringLiteral("01"), QStringLiteral("RUIM"), true));
    EXPECT_FALSE(FResolveContaIntegracaoDbx(aliasesDbx, &tela, true, conta, QStringLiteral("01")));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao),
                ElementsAre(QStringLiteral("O campo \"TipoCodConta\" do registro corrente na tabela \"IntContaCtI\" "
                                           "não está configurado corretamente (AC, AT ou CR)!")));
}

TEST_F(RotinasContabeis, MudancasDaLinhaChegamAoProcedimentoDeSaldos)
{
    // A balance procedure that keeps what it was given.
    banco.executar("CREATE TABLE SALDO_RECEBIDO (CODEMPRESA VARCHAR(2), NUMEROLANC DOUBLE PRECISION, "
                   "SEQUENCIA INTEGER, OLDNATUREZA VARCHAR(1), NEWNATUREZA VARCHAR(1), OLDANOMES VARCHAR(6), "
                   "NEWANOMES VARCHAR(6), OLDCONTAANAL VARCHAR(20), NEWCONTAANAL VARCHAR(20), CONTAREDU INTEGER, "
                   "OLDVALORLANC DOUBLE PRECISION, NEWVALORLANC DOUBLE PRECISION, OPERACAO VARCHAR(1))");
    // The INSERT names no columns, so its values must keep the column order of the table above.
    // The parameter sizes matter too, because longer texts have to be cut to them.
    banco.executar("CREATE PROCEDURE GUARDA_SALDO (CODEMPRESA VARCHAR(2), NUMEROLANC DOUBLE PRECISION, "
                   "SEQUENCIA INTEGER, OLDNATUREZA VARCHAR(1), NEWNATUREZA VARCHAR(1), OLDANOMES VARCHAR(6), "
                   "NEWANOMES VARCHAR(6), OLDCONTAANAL VARCHAR(20), NEWCONTAANAL VARCHAR(20), CONTAREDU INTEGER, "
                   "OLDVALORLANC DOUBLE PRECISION, NEWVALORLANC DOUBLE PRECISION, OPERACAO VARCHAR(1)) AS BEGIN "
                   "INSERT INTO SALDO_RECEBIDO VALUES (:CODEMPRESA, :NUMEROLANC, :SEQUENCIA, :OLDNATUREZA, "
                   ":NEWNATUREZA, :OLDANOMES, :NEWANOMES, :OLDCONTAANAL, :NEWCONTAANAL, :CONTAREDU, :OLDVALORLANC, "
                   ":NEWVALORLANC, :OPERACAO); END");

    // The two lines differ in every value except the branch, so a value taken from the wrong side
    // shows up in the comparison. The long nature and account code of the new line are there to be
    // cut.
    TLinhaLancamentoContabil antiga{QStringLiteral("01"), 41, 1, QStringLiteral("D"),
                                    QDateTime(QDate(2026, 2, 27), QTime(0, 0)), QStringLiteral("1.1.01"), 5, 80};
    TLinhaLancamentoContabil nova{QStringLiteral("01"), 42, 2, QStringLiteral("Credito"),
                                  QDateTime(QDate(2026, 3, 10), QTime(0, 0)), QStringLiteral("2.1.01.00000000000000099"),
                                  1101, 120.5};
    TStoredProc proc(&bde);
    proc.StoredProcName = QStringLiteral("GUARDA_SALDO");
    // The same procedure object serves all three operations, so values left from one call must not
    // leak into the next.
    for (const char* op : {"I", "A", "E"})
        PGravaLancamentoContabil(proc, antiga, nova, QLatin1String(op));

    // Joins the stored row for one operation with bars. The last column is left out because it is
    // the operation itself, already used as the filter.
    const auto recebido = [this](const char* op) {
        TSQLQuery q(&bde);
        q.SQL() << "SELECT * FROM SALDO_RECEBIDO WHERE OPERACAO = :OP";
        q.ParamByName(QStringLiteral("OP")).SetAsString(QLatin1String(op));
        q.Open();
        QStringList r;
        for (int i = 0; i < q.FieldCount() - 1; ++i)
            r << q.Fields(i).AsString().trimmed();
        return r.join(QLatin1Char('|')).toStdString();
    };
    // Texts cut to the parameters' sizes; the side an operation lacks blank.
    EXPECT_EQ(recebido("I"), std::string("01|42|2||C||202603||2.1.01.0000000000000|1101|0|120,5"));
    // A change sends both sides. The entry number, sequence and reduced account exist only once
    // and come from the new line: 42, 2 and 1101. The account code is cut to 20 characters and the
    // dates become year and month.
    EXPECT_EQ(recebido("A"), std::string("01|42|2|D|C|202602|202603|1.1.01|2.1.01.0000000000000|1101|80|120,5"));
    // An exclusion takes number, sequence and reduced account from the old line: 41, 1 and 5. The
    // new texts stay blank and the new value is 0.
    EXPECT_EQ(recebido("E"), std::string("01|41|1|D||202602||1.1.01||5|80|0"));

    // The database's own balance hook takes the same call.
    TStoredProc hook(&bde);
    hook.StoredProcName = QStringLiteral("ATUALIZA_SALDOSCB");
    EXPECT_NO_THROW(PGravaLancamentoContabil(hook, antiga, nova, QStringLiteral("A")));
    // The same object is pointed at a procedure that does not exist. The database error must reach
    // the caller, or an entry could be saved without its balances.
    proc.StoredProcName = QStringLiteral("NAO_EXISTE");
    EXPECT_ANY_THROW(PGravaLancamentoContabil(proc, antiga, nova, QStringLiteral("I")));
}

TEST_F(RotinasContabeis, NumeracaoAnoMesEPeriodo)
{
    TSQLQuery q(&bde);
    // Each call uses up a number, so two calls in a row give n and n + 1. The first value depends
    // on the database and is only required to be positive.
    const int primeiro = FProximoLancCtb(q);
    EXPECT_GT(primeiro, 0);
    EXPECT_EQ(FProximoLancCtb(q), primeiro + 1);
    // Without a connection no number can be given, so the routine throws and does not return a
    // default.
    TSQLQuery semConexao(nullptr);
    EXPECT_ANY_THROW(FProximoLancCtb(semConexao));

    // The starting text shows that the result is really written. A day that does not exist, such
    // as 31/02, leaves it empty and raises no error.
    QString anoMes = QStringLiteral("x");
    FAnoMesLancamento(QStringLiteral("31/12/2023"), anoMes);
    EXPECT_EQ(anoMes, QStringLiteral("202312"));
    FAnoMesLancamento(QStringLiteral("31/02/2023"), anoMes);
    EXPECT_TRUE(anoMes.isEmpty());

    TSQLQuery periodo(&bde);
    periodo.SQL() << "SELECT LANCINICIO, LANCFIM FROM FILIAIS WHERE CODEMPRESA = :CodEmpresa";
    const QString msg = QStringLiteral("Data fora do período contábil.");
    // No branch row: no period.
    EXPECT_TRUE(FVerificaPeriodoContabil(periodo, QStringLiteral("99"), QStringLiteral("01/01/2000"), msg));
    banco.executar("UPDATE FILIAIS SET LANCINICIO = '01-MAR-2026', LANCFIM = '31-MAR-2026' WHERE CODEMPRESA = '01'");
    // Both ends belong to the period: its first and last day pass and show no message.
    for (const char* data : {"01/03/2026", "31/03/2026"})
        EXPECT_TRUE(FVerificaPeriodoContabilDbx(periodo, QStringLiteral("01"), QLatin1String(data), msg)) << data;
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // One day before, one day after and a text that is no date are all refused. Each shows the
    // given message once, which makes the three copies expected below.
    for (const char* data : {"28/02/2026", "01/04/2026", "sem data"})
        EXPECT_FALSE(FVerificaPeriodoContabil(periodo, QStringLiteral("01"), QLatin1String(data), msg)) << data;
    EXPECT_EQ(dialogos.textos(TipoMensagem::Informacao), QStringList(3, msg));
}

TEST(FormulaContabil, ValorComoTextoOuErroComAFormula)
{
    // The formula code calls this for a name it does not know itself. A null result marks the name
    // as unknown. The lambda captures nothing, so the value reaches it through the context
    // pointer, which must point to a double.
    const formula::TLerIdentificador ler = [](void* contexto, const QString& nome,
                                              std::unique_ptr<formula::TParameterList>&)
        -> std::unique_ptr<formula::TExpression> {
        if (nome != QLatin1String("TAB_NFSAIDC.VALORTOTAL"))
            return nullptr;
        return std::make_unique<formula::TFloatLiteral>(*static_cast<double*>(contexto));
    };
    double total = 250;
    QString r;
    // The name is read as 250, so the formula gives 500. The result comes back as text and is
    // converted for the comparison.
    EXPECT_TRUE(FCalculaFormula(QStringLiteral("TAB_NFSAIDC.VALORTOTAL * 2"), r, ler, &total));
    EXPECT_EQ(r.toDouble(), 500);
    try {
        // The unknown name makes the reader return null, and the routine must turn that into an
        // exception that quotes the formula.
        FCalculaFormula(QStringLiteral("TAB_NFSAIDC.DESCONHECIDO + 1"), r, ler, &total);
        FAIL() << "fórmula inválida";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A Fórmula \"TAB_NFSAIDC.DESCONHECIDO + 1\" não pôde ser "
                                                          "calculada devido ao seguinte Erro:\r")))
            << qPrintable(e.Message());
        // The expected beginning is 89 characters long for this formula. A size above 95 therefore
        // shows that the cause of the error follows it.
        EXPECT_GT(e.Message().size(), 95);
    }
}

}  // namespace

}  // namespace teste_rotinas_financeiro_rotinas_contabeis_test
