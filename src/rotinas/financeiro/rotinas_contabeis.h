#pragma once

#include "core/texto/avaliador_formula.h"

#include <QDateTime>
#include <QString>

class QObject;
class TSQLQuery;
class TStoredProc;

// The routines of the screens that post accounting entries (invoice
// issuing, receivables settlement, bank returns) and of the registers that
// keep them: finding an account of the chart (CONTACT) from what a clerk
// typed, turning the aliases of an integration row (INTCONTACTI) into
// accounts, passing each change of an entry line to the balance procedure,
// numbering entries, the posting period and the value formula. None of them
// begins or ends a transaction: they run in the caller's.
//
// The older screens and the newer ones name the parameters of their
// statements over INTCONTACTI differently (CodConta/CodEmpresa and
// PCodConta/PCodEmpresa); the routines with the suffix Dbx take the second
// kind and otherwise behave the same.

// Points Query at the chart of accounts: the accounts of the branch
// (CodEmpresa; when empty and every branch keeps its own chart, the logged
// one), of the posting and balance natures ("C" and "D" also take "I"),
// AnalSint and Grau, and, when Conta has anything typed, the account whose
// analytic code is its digits in the chart's mask, else whose reduced code
// is that number. True when the query ends open on an account; any failure
// gives false without a message.
bool FAbreContaCt(TSQLQuery& Query, const QString& Conta, const QString& CodEmpresa, const QString& NatLancamentos,
                  const QString& NatSaldo, const QString& AnalSint, const QString& Grau);

// The credit and debit accounts of an integration row (Linha: a query or an
// in-memory data set on the row, columns CREDITO and DEBITO), each alias
// looked up through Query (the caller's statement over INTCONTACTI) and
// resolved. True when both are known. With Perguntar a missing one is asked
// of the clerk through the chart-of-accounts chooser (debit first); a
// cancelled choice gives false. Dono is the screen whose data sets table
// aliases ("AT") read.
bool FValidaContasIntegracao(QObject* Linha, TSQLQuery& Query, QObject* Dono, const QString& CodEmpresa,
                             bool PorEmpresa, bool Perguntar, int& ContaCredito, int& ContaDebito);
bool FValidaContasIntegracaoDbx(QObject* Linha, TSQLQuery& Query, QObject* Dono, const QString& CodEmpresa,
                                bool PorEmpresa, bool Perguntar, int& ContaCredito, int& ContaDebito);

// Opens the caller's statement over INTCONTACTI for the alias CodConta of
// the branch (any branch without PorEmpresa). True when the row exists.
bool FAbreIntContaCtI(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodConta, bool PorEmpresa);
bool FAbreIntContaCtIDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodConta, bool PorEmpresa);

// The account the open alias row (Alias) gives: its reduced code ("CR",
// "AC"; with PorEmpresa only for the row's own branch) or the field it
// names in a data set of Dono ("AT", when above 0). A malformed row is
// warned about; every failure gives false.
bool FResolveContaIntegracao(TSQLQuery& Alias, QObject* Dono, bool PorEmpresa, int& Conta,
                             const QString& CodEmpresa);
bool FResolveContaIntegracaoDbx(TSQLQuery& Alias, QObject* Dono, bool PorEmpresa, int& Conta,
                                const QString& CodEmpresa);

// One accounting entry line as it stands before or after a change. An
// invalid Dt_Lanc stands for no date.
struct TLinhaLancamentoContabil {
    QString CodEmpresa;
    double NumeroLanc = 0;
    int Sequencia = 0;
    QString Natureza;
    QDateTime Dt_Lanc;
    QString ContaAnal;
    int ContaRedu = 0;
    double ValorLanc = 0;
};

// Hands a change of an entry line (Operacao "I" insert, "A" alter, "E"
// delete) to the balance procedure that Proc names, with the old and new
// values (blank and zero for the side the operation lacks). The number and
// line are those of the row as it stands: the new one, or the old one for
// a delete. Errors of the procedure reach the caller.
void PGravaLancamentoContabil(TStoredProc& Proc, const TLinhaLancamentoContabil& Antiga,
                              const TLinhaLancamentoContabil& Nova, const QString& Operacao);

// "yyyymm" of a date text; empty when it is no date.
void FAnoMesLancamento(const QString& Data, QString& AnoMes);

// The next entry number of the generator G_NLANCCTB, read through Query (its
// text is replaced); every call uses a number up. A failure is raised, so
// no entry is ever written under number 0.
int FProximoLancCtb(TSQLQuery& Query);

// True when Data may be posted by the branch: the caller's statement over
// the branch's posting period (parameter CodEmpresa) finds no period, or
// Data lies within LANCINICIO and LANCFIM. Otherwise, or when Data is no
// date, Mensagem is shown as information and the result is false.
bool FVerificaPeriodoContabil(TSQLQuery& Query, const QString& CodEmpresa, const QString& Data,
                              const QString& Mensagem);
bool FVerificaPeriodoContabilDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& Data,
                                 const QString& Mensagem);

// The value of an integration row's formula as text, its names read through
// LerVariavel with Form as context. True; a formula that cannot be computed
// raises "A Fórmula "<formula>" não pôde ser calculada devido ao seguinte
// Erro:" and the cause on the next line.
bool FCalculaFormula(const QString& Formula, QString& Resultado, const formula::TLerIdentificador& LerVariavel,
                     void* Form);
