#pragma once

#include <QDateTime>
#include <QString>

class TCustomConnection;
class TSQLQuery;

// The cash book of each branch (MOVIMEN) and the bank book (MOVIBAN), written
// by the screens that settle receivables, bill orders, pay suppliers or
// cancel billings. The rows go into the caller's transaction. Dates are
// "dd/mm/yyyy"; the empty mask "  /  /    " means the session's movement date
// where noted.
//
// The cash writers refuse, with a warning and without writing, a branch
// whose cash balance was never started (it has no SALDOST row; SaldosT is the
// caller's open query of SALDOST); the caller goes on as if the movement had
// been written. Each cash row leaves an audit row in MOVLOG ("MoviMen", "I",
// the history as remark) when the audit switch of the general parameters
// (Usarlog) is "S".

// The older screens' cash writer (MoviMen is the database of their MOVIMEN
// data set): the empty mask becomes the movement date, and a date that is
// not after the start of the logged branch's balance raises "A data do
// lançamento do caixa deve ser maior que a data de inicio do saldo da filial
// (dd/mm/yyyy).".
void PGravaMovimenTurno(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                        const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                        const QString& LancAvulso, double ValorMov, TCustomConnection* MoviMen, TSQLQuery& SaldosT,
                        const QString& CodEmpresaDespesa, const QString& Simulado, const QString& CentroCusto,
                        const QString& CodTurno);
// As PGravaMovimenTurno without a cash shift (CODTURNO empty).
void PGravaMovimen(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                   const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                   const QString& LancAvulso, double ValorMov, TCustomConnection* MoviMen, TSQLQuery& SaldosT,
                   const QString& CodEmpresaDespesa, const QString& Simulado, const QString& CentroCusto);
// The newer screens' cash writer: the caller's query runs the insert. The
// date is taken as it is (the empty mask is no date) and the start of the
// balance is not checked.
void PGravaMovimenDbxTurno(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                           const QString& Historico, const QString& NumOrd, const QString& DC,
                           const QString& NumDocOrig, const QString& LancAvulso, double ValorMov, TSQLQuery& Query,
                           TSQLQuery& SaldosT, const QString& CodEmpresaDespesa, const QString& Simulado,
                           const QString& CentroCusto, const QString& CodTurno);
void PGravaMovimenDbx(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                      const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                      const QString& LancAvulso, double ValorMov, TSQLQuery& Query, TSQLQuery& SaldosT,
                      const QString& CodEmpresaDespesa, const QString& Simulado, const QString& CentroCusto);

// The older screens' bank writer (MoviBan is the database of their MOVIBAN
// data set): the empty mask becomes the movement date, the origin branch is
// always the logged one, and an accounting account that is no number leaves
// the column empty.
void PGravaMoviBan(TCustomConnection* MoviBan, const QString& CodEmpresa, const QString& CodBanco,
                   const QString& CodAgen, const QString& Conta, const QString& DataMov, const QString& NumOrd,
                   const QString& TipoLanc, const QString& NumDoc, const QString& DC, double ValorMov,
                   const QString& Conciliado, const QString& LancAvulso, const QString& CodMoeda, const QString& CC,
                   const QString& NumBord, const QString& NumOrd2, const QString& CtContab, const QString& Historico,
                   const QDateTime& DataHora, const QString& CentroCusto, const QString& NumDocOrig,
                   bool RefDeposito, const QString& RotinaDeOrigem);
// The newer screens' bank writer: the caller's query runs the insert; an
// empty account is 0 and one that is no number raises EConvertError; the
// date and time are kept to the minute.
void PGravaMoviBanDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                      const QString& Conta, const QString& DataMov, const QString& NumOrd, const QString& TipoLanc,
                      const QString& NumDoc, const QString& DC, double ValorMov, const QString& Conciliado,
                      const QString& LancAvulso, const QString& CodMoeda, const QString& CC, const QString& NumBord,
                      const QString& NumOrd2, const QString& CtContab, const QString& Historico,
                      const QDateTime& DataHora, const QString& CentroCusto, const QString& CodEmpresaOrigem,
                      const QString& RotinaDeOrigem);
// True when MOVIBAN has a movement of the bank account with the given branch,
// date, number, kind and document (each only when given); False when it has
// none or the lookup fails.
bool FLocalizaMoviBan(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                      const QString& Conta, const QString& DataMov, const QString& NumOrd, const QString& TipoLanc,
                      const QString& NumDoc);
