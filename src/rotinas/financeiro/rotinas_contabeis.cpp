/*
 * Turns integration aliases into reduced account numbers, passes changes of entry lines to a
 * balance procedure, and checks posting dates. The account routines share one caller-owned query:
 * abreAlias opens it on the alias row and FResolveContaIntegracao then reads that current row, so
 * opening must come first and one side must be finished before the other begins. Each pair of
 * routines with and without the suffix Dbx ends in the same code; for the alias lookups only the
 * parameter names differ. Opening the chart of accounts and numbering entries are handed to
 * TConsultasContabeis.
 */
#include "rotinas/financeiro/rotinas_contabeis.h"

#include "rotinas/financeiro/consultas_contabeis.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/escolha_conta_contabil.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/rotinas_texto.h"
#include "rotinas/financeiro/rotinas_financeiras.h"

#include <QVariant>

namespace {

// The value of a column of a data set of either kind (a query or an
// in-memory data set) on its current row; false when the object is neither
// or has no such column. Nulls read as 0, as the data-aware code expects.
bool valorDoDataSet(QObject* DataSet, const QString& Campo, QVariant& Valor)
{
    // The two kinds of data set have separate field classes, so each is tried by its own cast.
    // Valor is written only when true is returned.
    if (auto* query = qobject_cast<TSQLQuery*>(DataSet)) {
        TField* f = query->FindField(Campo);
        if (!f)
            return false;
        Valor = f->Value();
        return true;
    }
    if (auto* memoria = qobject_cast<TClientDataSet*>(DataSet)) {
        TCampoMemoria* f = memoria->FindField(Campo);
        if (!f)
            return false;
        Valor = f->Value();
        return true;
    }
    return false;
}

// Null counts as 0 and succeeds, while text must be a whole number once trimmed: " 123 " gives
// 123, and "12a" or a blank text gives false.
bool inteiroDoValor(const QVariant& Valor, int& Inteiro)
{
    if (Valor.isNull()) {
        Inteiro = 0;
        return true;
    }
    bool ok = false;
    Inteiro = Valor.typeId() == QMetaType::QString ? Valor.toString().trimmed().toInt(&ok) : Valor.toInt(&ok);
    return ok;
}

// A missing column raises instead of reading as an empty alias, so a wrongly built row is not
// mistaken for one without an account. Needs Linha positioned on the row.
QString textoAlias(QObject* Linha, const QString& Campo)
{
    QVariant v;
    if (!valorDoDataSet(Linha, Campo, v))
        throw Exception(QStringLiteral("Campo '%1' não encontrado.").arg(Campo));
    return v.toString().trimmed();
}

// The only thing in which the two families of statements over INTCONTACTI differ here; passing it
// along lets both share abreAlias and validaContas.
struct NomesParametrosAlias {
    QString conta;
    QString empresa;
};
const NomesParametrosAlias kAliasBde{QStringLiteral("CodConta"), QStringLiteral("CodEmpresa")};
const NomesParametrosAlias kAliasDbx{QStringLiteral("PCodConta"), QStringLiteral("PCodEmpresa")};

// Leaves Query open on the row found, which FResolveContaIntegracao reads next. The previous
// result is closed first so that the new parameter values take effect on opening.
bool abreAlias(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodConta, bool PorEmpresa,
               const NomesParametrosAlias& Nomes)
{
    Query.Close();
    Query.ParamByName(Nomes.conta).SetAsString(CodConta);
    // The "%" stands for any branch only where the caller's statement compares this parameter with
    // LIKE; with "=" it would look for a branch literally named "%".
    Query.ParamByName(Nomes.empresa).SetAsString(PorEmpresa ? CodEmpresa : QStringLiteral("%"));
    Query.Open();
    return !Query.IsEmpty();
}

// The chooser's answer for a missing account; false when cancelled.
bool escolheConta(const QString& CodEmpresa, const QString& Natureza, int Ordem, int& Conta)
{
    // Offers analytic accounts only. An empty ContaAnal after the call means that nothing was
    // chosen, and Conta then keeps its former value.
    TEscolhaContaContabil escolha;
    escolha.CodEmpresa = CodEmpresa;
    escolha.NatLancamentos = Natureza;
    escolha.PermiteSintetica = false;
    escolha.Ordem = Ordem;
    IEscolhaContaContabil::EscolheRegistrada(escolha);
    if (escolha.ContaAnal.isEmpty())
        return false;
    Conta = escolha.ContaRedu;
    return true;
}

// Tries both sides before asking anything, so the clerk is asked only for what is missing. One
// account may already be filled in when the result is false, so callers should use the pair only
// after true.
bool validaContas(QObject* Linha, TSQLQuery& Query, QObject* Dono, const QString& CodEmpresa, bool PorEmpresa,
                  bool Perguntar, int& ContaCredito, int& ContaDebito, const NomesParametrosAlias& Nomes)
{
    // The && keeps the resolver from reading an empty query. Credit must be resolved completely
    // before debit, because the debit lookup reopens the same Query and loses the credit row.
    const bool creditoOk =
        abreAlias(Query, CodEmpresa, textoAlias(Linha, QStringLiteral("CREDITO")), PorEmpresa, Nomes) &&
        FResolveContaIntegracao(Query, Dono, PorEmpresa, ContaCredito, CodEmpresa);
    const bool debitoOk =
        abreAlias(Query, CodEmpresa, textoAlias(Linha, QStringLiteral("DEBITO")), PorEmpresa, Nomes) &&
        FResolveContaIntegracao(Query, Dono, PorEmpresa, ContaDebito, CodEmpresa);
    if (creditoOk && debitoOk)
        return true;
    if (!Perguntar)
        return false;
    // Debit comes first, and cancelling it ends the routine without asking for credit.
    if (!debitoOk) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Favor informar a conta contábil de débito para este lançamento."));
        if (!escolheConta(CodEmpresa, QStringLiteral("D"), 0, ContaDebito))
            return false;
    }
    // Reached with the debit known, either resolved or just chosen, so only the credit can still
    // be missing.
    if (creditoOk)
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral("Favor informar a conta contábil de crédito para este lançamento."));
    return escolheConta(CodEmpresa, QStringLiteral("C"), 2, ContaCredito);
}

// The condition line of a nature: "C" and "D" also take the accounts of
// either nature ("I").
bool verificaPeriodoDaFilial(TSQLQuery& Query, const QString& CodEmpresa, const QString& Data,
                             const QString& Mensagem)
{
    Query.Close();
    Query.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    Query.Open();
    // No period row means no restriction, and the result is true before Data is even read.
    if (Query.IsEmpty())
        return true;
    // Only the calendar days are compared and both ends count: with a period from 01/03 to 31/03,
    // 31/03 is accepted whatever time LANCFIM carries. Text that is no date fails here and shows
    // Mensagem.
    const std::optional<QDate> dia = conversaoTexto::lerData(Data);
    if (dia && Query.FieldByName(QStringLiteral("LANCINICIO")).AsDateTime().date() <= *dia &&
        *dia <= Query.FieldByName(QStringLiteral("LANCFIM")).AsDateTime().date())
        return true;
    TMessageUtil::MostrarInformacao(Mensagem);
    return false;
}

}  // namespace

bool FAbreContaCt(TSQLQuery& Query, const QString& Conta, const QString& CodEmpresa, const QString& NatLancamentos,
                  const QString& NatSaldo, const QString& AnalSint, const QString& Grau)
{
    return TConsultasContabeis::AbreContaCt(Query, Conta, CodEmpresa, NatLancamentos, NatSaldo, AnalSint, Grau);
}

bool FValidaContasIntegracao(QObject* Linha, TSQLQuery& Query, QObject* Dono, const QString& CodEmpresa,
                             bool PorEmpresa, bool Perguntar, int& ContaCredito, int& ContaDebito)
{
    return validaContas(Linha, Query, Dono, CodEmpresa, PorEmpresa, Perguntar, ContaCredito, ContaDebito, kAliasBde);
}

bool FValidaContasIntegracaoDbx(QObject* Linha, TSQLQuery& Query, QObject* Dono, const QString& CodEmpresa,
                                bool PorEmpresa, bool Perguntar, int& ContaCredito, int& ContaDebito)
{
    return validaContas(Linha, Query, Dono, CodEmpresa, PorEmpresa, Perguntar, ContaCredito, ContaDebito, kAliasDbx);
}

bool FAbreIntContaCtI(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodConta, bool PorEmpresa)
{
    return abreAlias(Query, CodEmpresa, CodConta, PorEmpresa, kAliasBde);
}

bool FAbreIntContaCtIDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodConta, bool PorEmpresa)
{
    return abreAlias(Query, CodEmpresa, CodConta, PorEmpresa, kAliasDbx);
}

// Alias must be open on its row. The kind in TIPOCODCONTA decides where the number comes from:
// "CR" and "AC" take it from the row itself, "AT" from a field of one of the screen's data sets.
// The kinds are compared in upper case, so "cr" falls through to the last message.
bool FResolveContaIntegracao(TSQLQuery& Alias, QObject* Dono, bool PorEmpresa, int& Conta, const QString& CodEmpresa)
{
    const QString tipo = Alias.FieldByName(QStringLiteral("TIPOCODCONTA")).AsString().trimmed();
    if (tipo == QLatin1String("CR") || tipo == QLatin1String("AC")) {
        // A row of another branch is refused without a message, unlike the malformed rows below.
        // The comparison is exact, with no trimming of either side.
        if (PorEmpresa && Alias.FieldByName(QStringLiteral("CODEMPRESA")).AsString() != CodEmpresa)
            return false;
        int reduzida = 0;
        if (!inteiroDoValor(Alias.FieldByName(QStringLiteral("CONTAREDU")).Value(), reduzida)) {
            TMessageUtil::MostrarAlerta(
                tipo == QLatin1String("CR")
                    ? QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para representar "
                                     "uma conta reduzida, porém ele não possui uma conta reduzida válida!")
                    : QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para representar "
                                     "um apelido de conta, porém ele não possui uma conta reduzida válida!"));
            return false;
        }
        Conta = reduzida;
        return true;
    }
    if (tipo == QLatin1String("AT")) {
        // The data set is one of the screen's own, found by its name.
        // Component names are matched in any case.
        const QString tabela = Alias.FieldByName(QStringLiteral("TABELA")).AsString().trimmed();
        // Only direct children of Dono are searched and the first match wins. Without Dono the
        // pointer stays null, which ends in the same alert as a name not found.
        QObject* dataSet = nullptr;
        if (Dono)
            for (QObject* filho : Dono->children())
                if (!dataSet && filho->objectName().compare(tabela, Qt::CaseInsensitive) == 0)
                    dataSet = filho;
        QVariant valor;
        int reduzida = 0;
        // The order matters: the field is read only once a data set was found, and converted only
        // once the field exists. A null field passes as 0 and is turned down further on.
        if (!dataSet || !valorDoDataSet(dataSet, Alias.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed(), valor) ||
            !inteiroDoValor(valor, reduzida)) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para representar um "
                               "apelido de tabela, porém não foi possível encontrar a tabela ou o campo indicado "
                               "pelo mesmo!"));
            return false;
        }
        // Conta is overwritten even when the field holds 0 or less. That case gives false without
        // an alert, since the row itself is well formed and merely has no account at the moment.
        Conta = reduzida;
        return Conta > 0;
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("O campo \"TipoCodConta\" do registro corrente na tabela "
                                                   "\"IntContaCtI\" não está configurado corretamente (AC, AT ou CR)!"));
    return false;
}

bool FResolveContaIntegracaoDbx(TSQLQuery& Alias, QObject* Dono, bool PorEmpresa, int& Conta,
                                const QString& CodEmpresa)
{
    return FResolveContaIntegracao(Alias, Dono, PorEmpresa, Conta, CodEmpresa);
}

// Each parameter is set on every call, so a Proc reused for several lines carries nothing over
// from the previous one.
void PGravaLancamentoContabil(TStoredProc& Proc, const TLinhaLancamentoContabil& Antiga,
                              const TLinhaLancamentoContabil& Nova, const QString& Operacao)
{
    // An insert has no old side and a delete no new side; any other Operacao counts as having
    // both.
    const bool temAntiga = Operacao != QLatin1String("I");
    const bool temNova = Operacao != QLatin1String("E");
    // Stands in for the absent side, giving empty texts, zeros and an invalid date. It must live
    // as long as the references below, which may point to it.
    const TLinhaLancamentoContabil vazia;
    const TLinhaLancamentoContabil& antes = temAntiga ? Antiga : vazia;
    const TLinhaLancamentoContabil& depois = temNova ? Nova : vazia;
    // The key of the row as it stands: Nova for an insert or an alteration, Antiga for a delete,
    // where Nova is not looked at.
    const TLinhaLancamentoContabil& atual = temNova ? Nova : Antiga;
    // Goes through text because FAnoMesLancamento takes a typed date: 15/03/2024 becomes "202403".
    // An invalid date gives an empty text.
    const auto anoMes = [](const QDateTime& Data) {
        QString r;
        if (Data.isValid())
            FAnoMesLancamento(Data.date().toString(QStringLiteral("dd/MM/yyyy")), r);
        return r;
    };
    // A parameter the procedure object does not have yet is created as input, so the call works
    // whether or not the caller declared them beforehand.
    const auto define = [&Proc](const QString& Nome, const QVariant& Valor) {
        TParam* p = Proc.ParamByName(Nome);
        if (!p)
            p = &Proc.Params().CreateParam(ftUnknown, Nome, ptInput);
        p->Value = Valor;
    };
    define(QStringLiteral("CodEmpresa"), (temNova ? depois : antes).CodEmpresa.left(2));
    define(QStringLiteral("NumeroLanc"), atual.NumeroLanc);
    define(QStringLiteral("Sequencia"), atual.Sequencia);
    // The texts are cut to one character for the nature and twenty for the analytic account, so
    // longer values are shortened here without notice.
    define(QStringLiteral("OldNatureza"), antes.Natureza.left(1));
    define(QStringLiteral("NewNatureza"), depois.Natureza.left(1));
    define(QStringLiteral("OldAnoMes"), anoMes(antes.Dt_Lanc));
    define(QStringLiteral("NewAnoMes"), anoMes(depois.Dt_Lanc));
    define(QStringLiteral("OldContaAnal"), antes.ContaAnal.left(20));
    define(QStringLiteral("NewContaAnal"), depois.ContaAnal.left(20));
    define(QStringLiteral("ContaRedu"), (temNova ? depois : antes).ContaRedu);
    define(QStringLiteral("OldValorLanc"), antes.ValorLanc);
    define(QStringLiteral("NewValorLanc"), depois.ValorLanc);
    define(QStringLiteral("Operacao"), Operacao);
    Proc.ExecProc();
}

// AnoMes is always overwritten, so a text that is no date clears whatever it held: "05/11/2023"
// gives "202311".
void FAnoMesLancamento(const QString& Data, QString& AnoMes)
{
    const std::optional<QDate> dia = conversaoTexto::lerData(Data);
    AnoMes = dia ? dia->toString(QStringLiteral("yyyyMM")) : QString();
}

int FProximoLancCtb(TSQLQuery& Query)
{
    return TConsultasContabeis::ProximoLancamento(Query);
}

bool FVerificaPeriodoContabil(TSQLQuery& Query, const QString& CodEmpresa, const QString& Data,
                              const QString& Mensagem)
{
    return verificaPeriodoDaFilial(Query, CodEmpresa, Data, Mensagem);
}

// Both kinds of statement name the branch parameter alike.
bool FVerificaPeriodoContabilDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& Data,
                                 const QString& Mensagem)
{
    return FVerificaPeriodoContabil(Query, CodEmpresa, Data, Mensagem);
}

// Never returns false: a failure leaves as an exception. Building the expression and computing it
// are both inside the try, so a syntax error and an error in reading a name get the same message.
// Resultado is assigned only after the value was computed.
bool FCalculaFormula(const QString& Formula, QString& Resultado, const formula::TLerIdentificador& LerVariavel,
                     void* Form)
{
    try {
        const std::unique_ptr<formula::TExpression> expressao = formula::CriarExpressao(Formula, LerVariavel, Form);
        Resultado = expressao->AsString();
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("A Fórmula \"") + Formula +
                        QStringLiteral("\" não pôde ser calculada devido ao seguinte Erro:") + QStringLiteral("\r") +
                        MensagemDe(e));
    }
}
