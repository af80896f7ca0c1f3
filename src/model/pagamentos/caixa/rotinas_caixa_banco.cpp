/*
 * Posts cash and bank movements for callers that hold dates as text and supply the connection or
 * query to write on. A cash posting first looks for the branch in the balances query, then inserts
 * through TMovimenDao and last writes the audit entry if auditing is on. Each kind has two forms:
 * one takes a connection, the other, with Dbx in its name, takes a ready query and replaces its
 * SQL. The two forms also differ in how they treat dates, and the bank ones in how they treat an
 * empty ledger account.
 */
#include "model/pagamentos/caixa/rotinas_caixa_banco.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/rotinas_texto.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

namespace {

// What a date field with an input mask holds when nothing was typed: only the slashes and ten
// characters in all.
const QString kMascaraDataVazia = QStringLiteral("  /  /    ");

// Only the untouched mask is replaced by the session's movement date; any other text, an empty
// string included, is returned as it came.
QString dataCaixaOuMovimento(const QString& Data)
{
    return Data == kMascaraDataVazia ? ValoresLogin().DataMovimento : Data;
}

// Searches the query the caller passes in and uses its current row. The callers go on to read the
// balance from SaldosT, so this has to run before FSaldoInicializado or any read of DATASALDO.
bool localizarSaldoEmpresa(TSQLQuery& SaldosT, const QString& CodEmpresa)
{
    return FLocalizaRegistro(SaldosT, [&CodEmpresa](TSQLQuery& q) {
        return q.FieldByName(QStringLiteral("CODEMPRESA")).AsString() == CodEmpresa;
    });
}

// The audit switch, read as the parameters facade answers it to the
// program.
bool usarLogCaixa()
{
    // Missing parameters count as auditing off, as does any value other than "S".
    const auto paracad = TParametrosBO::getInstancia()->BuscaParacad();
    return paracad && paracad->GetUsarlog() == QLatin1String("S");
}

void auditarMovimen(const QString& CodEmpresa, const QString& NumOrd, const QString& NumDocOrig,
                    const QString& Historico)
{
    if (!usarLogCaixa())
        return;
    // The key is cut to 60 characters and the user comes last, so the user is the first part lost:
    // with 65 characters in all, the last five go.
    const QString chave =
        (CodEmpresa + NumOrd + NumDocOrig + FSomenteNumeros(Historico) + ValoresLogin().UsuarioLogado).left(60);
    PGravaMovLog(QStringLiteral("MoviMen"), chave, QStringLiteral("I"), Historico);
}

// A cash row of the routines: the expense branch is the row's own when none
// is given, the user the logged one.
TMovimenDao::TLancamentoCaixa lancamentoCaixa(const QString& CodEmpresa, const QDateTime& data, const QString& ContaCx,
                                              const QString& Historico, const QString& NumOrd, const QString& DC,
                                              const QString& NumDocOrig, const QString& LancAvulso, double ValorMov,
                                              const QString& CodEmpresaDespesa, const QString& Simulado,
                                              const QString& CentroCusto, const QString& CodTurno)
{
    // The values are matched to the fields by position, and most of them are strings, so two
    // swapped ones would still compile. An empty expense branch becomes the row's own branch,
    // which lets searches by expense branch find the row.
    return {CodEmpresa, data, ContaCx, Historico, NumOrd, DC, NumDocOrig, LancAvulso, ValorMov,
            CodEmpresaDespesa.isEmpty() ? CodEmpresa : CodEmpresaDespesa, Simulado, CentroCusto,
            ValoresLogin().UsuarioLogado, CodTurno};
}

}  // namespace

// Ends in one of three ways: the row is written, the user gets an alert and nothing is written, or
// an exception is raised. The insert runs on the MoviMen connection and so belongs to whatever
// transaction is open there.
void PGravaMovimenTurno(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                        const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                        const QString& LancAvulso, double ValorMov, TCustomConnection* MoviMen, TSQLQuery& SaldosT,
                        const QString& CodEmpresaDespesa, const QString& Simulado, const QString& CentroCusto,
                        const QString& CodTurno)
{
    const QString data = dataCaixaOuMovimento(Dt_Movimento);
    // A branch without a balance row raises nothing: after the alert the routine returns normally,
    // and a caller in the middle of a larger operation carries on without the cash row.
    if (!localizarSaldoEmpresa(SaldosT, CodEmpresa)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!"));
        return;
    }
    // This one raises instead of alerting, so the caller's operation is interrupted. The message
    // reads DATASALDO from the row found above.
    if (!FSaldoInicializado(SaldosT, data))
        throw Exception(QStringLiteral("A data do lançamento do caixa deve ser maior que a data de inicio do saldo da filial (")
                        + SaldosT.FieldByName(QStringLiteral("DATASALDO")).AsString() + QStringLiteral(")."));
    // The time is set to the start of the day, so movements of one date compare equal whatever
    // hour they were posted.
    const QDateTime movimento = conversaoTexto::converterData(data).startOfDay();
    TSQLQuery q(MoviMen);
    TMovimenDao::InsereNaConsulta(q, lancamentoCaixa(CodEmpresa, movimento, ContaCx, Historico, NumOrd, DC,
                                                     NumDocOrig, LancAvulso, ValorMov, CodEmpresaDespesa, Simulado,
                                                     CentroCusto, CodTurno));
    // Comes after the insert, so a posting that raises leaves no audit entry.
    auditarMovimen(CodEmpresa, NumOrd, NumDocOrig, Historico);
}

// The same posting without a shift: CodTurno goes as a null string.
void PGravaMovimen(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                   const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                   const QString& LancAvulso, double ValorMov, TCustomConnection* MoviMen, TSQLQuery& SaldosT,
                   const QString& CodEmpresaDespesa, const QString& Simulado, const QString& CentroCusto)
{
    PGravaMovimenTurno(CodEmpresa, Dt_Movimento, ContaCx, Historico, NumOrd, DC, NumDocOrig, LancAvulso, ValorMov,
                       MoviMen, SaldosT, CodEmpresaDespesa, Simulado, CentroCusto, QString());
}

// Differs from PGravaMovimenTurno in what it asks of the caller: the date must already be filled
// in, since the empty mask is not replaced, and it is not compared with the start of the balance.
// The branch must still have a balance row.
void PGravaMovimenDbxTurno(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                           const QString& Historico, const QString& NumOrd, const QString& DC,
                           const QString& NumDocOrig, const QString& LancAvulso, double ValorMov, TSQLQuery& Query,
                           TSQLQuery& SaldosT, const QString& CodEmpresaDespesa, const QString& Simulado,
                           const QString& CentroCusto, const QString& CodTurno)
{
    if (!localizarSaldoEmpresa(SaldosT, CodEmpresa)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Saldo desta empresa não foi inicializado!\rEste movimento não será realizado!"));
        return;
    }
    const QDateTime movimento = conversaoTexto::converterData(Dt_Movimento).startOfDay();
    // Query loses its previous SQL and result here, so a caller looping over it must not pass the
    // same query.
    TMovimenDao::InsereNaConsulta(Query, lancamentoCaixa(CodEmpresa, movimento, ContaCx, Historico, NumOrd, DC,
                                                         NumDocOrig, LancAvulso, ValorMov, CodEmpresaDespesa,
                                                         Simulado, CentroCusto, CodTurno));
    auditarMovimen(CodEmpresa, NumOrd, NumDocOrig, Historico);
}

void PGravaMovimenDbx(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                      const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                      const QString& LancAvulso, double ValorMov, TSQLQuery& Query, TSQLQuery& SaldosT,
                      const QString& CodEmpresaDespesa, const QString& Simulado, const QString& CentroCusto)
{
    PGravaMovimenDbxTurno(CodEmpresa, Dt_Movimento, ContaCx, Historico, NumOrd, DC, NumDocOrig, LancAvulso, ValorMov,
                          Query, SaldosT, CodEmpresaDespesa, Simulado, CentroCusto, QString());
}

// Writes on the given connection and records the logged branch as the branch of origin. The empty
// date mask falls back to the session's date, as in PGravaMovimenTurno, but no balance is checked
// and no audit entry is made here.
void PGravaMoviBan(TCustomConnection* MoviBan, const QString& CodEmpresa, const QString& CodBanco,
                   const QString& CodAgen, const QString& Conta, const QString& DataMov, const QString& NumOrd,
                   const QString& TipoLanc, const QString& NumDoc, const QString& DC, double ValorMov,
                   const QString& Conciliado, const QString& LancAvulso, const QString& CodMoeda, const QString& CC,
                   const QString& NumBord, const QString& NumOrd2, const QString& CtContab, const QString& Historico,
                   const QDateTime& DataHora, const QString& CentroCusto, const QString& NumDocOrig,
                   bool RefDeposito, const QString& RotinaDeOrigem)
{
    // Filled by position, so the order must follow the fields of TLancamentoBanco. The ledger
    // account starts as an empty QVariant and is set only below.
    TMovibanDao::TLancamentoBanco v{CodEmpresa, CodBanco, CodAgen, Conta,
                                    conversaoTexto::converterData(dataCaixaOuMovimento(DataMov)).startOfDay(),
                                    NumOrd, TipoLanc, NumDoc, DC, ValorMov, Conciliado, LancAvulso, CodMoeda,
                                    CC, NumBord, NumOrd2, QVariant(), Historico, DataHora, CentroCusto,
                                    ValoresLogin().FilialLogada, RotinaDeOrigem};
    // "12" is stored as the number 12; an empty text skips the conversion and the column stays
    // null.
    if (!CtContab.isEmpty()) {
        // An account that is no number leaves the column empty.
        if (const std::optional<int> conta = conversaoTexto::lerInteiro(CtContab))
            v.CtContab = *conta;
    }
    // The origin document and the deposit flag are not part of the row structure, so they go to
    // the DAO separately.
    TMovibanDao(MoviBan).InsereComDocumentoOrigem(v, NumDocOrig, RefDeposito);
}

// The caller gives the branch of origin here, where PGravaMoviBan takes the logged one, and must
// pass a real date because the empty mask is not replaced. A time of 14:35:48 is stored as
// 14:35:00.
void PGravaMoviBanDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                      const QString& Conta, const QString& DataMov, const QString& NumOrd, const QString& TipoLanc,
                      const QString& NumDoc, const QString& DC, double ValorMov, const QString& Conciliado,
                      const QString& LancAvulso, const QString& CodMoeda, const QString& CC, const QString& NumBord,
                      const QString& NumOrd2, const QString& CtContab, const QString& Historico,
                      const QDateTime& DataHora, const QString& CentroCusto, const QString& CodEmpresaOrigem,
                      const QString& RotinaDeOrigem)
{
    const QDateTime data = conversaoTexto::converterData(DataMov).startOfDay();
    // An empty account becomes 0 here, while PGravaMoviBan leaves it null; a query looking for
    // rows without an account has to allow for both.
    const int conta = CtContab.isEmpty() ? 0 : conversaoTexto::converterInteiro(CtContab);
    // The date and time go to the minute: the seconds are dropped.
    const QDateTime dataHora(DataHora.date(), QTime(DataHora.time().hour(), DataHora.time().minute()));
    TMovibanDao::TLancamentoBanco v{CodEmpresa, CodBanco,   CodAgen,    Conta,     data,     NumOrd,
                                    TipoLanc,   NumDoc,     DC,         ValorMov,  Conciliado, LancAvulso,
                                    CodMoeda,   CC,         NumBord,    NumOrd2,   conta,    Historico,
                                    dataHora,   CentroCusto, CodEmpresaOrigem, RotinaDeOrigem};
    TMovibanDao::InsereNaConsulta(Query, v);
}

// Tells whether the bank movement exists and, when true, leaves Query open on it for the caller to
// read.
bool FLocalizaMoviBan(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                      const QString& Conta, const QString& DataMov, const QString& NumOrd, const QString& TipoLanc,
                      const QString& NumDoc)
{
    try {
        TMovibanDao::AbreLocalizacao(Query, CodEmpresa, CodBanco, CodAgen, Conta, DataMov, NumOrd, TipoLanc, NumDoc);
        return !Query.IsEmpty();
    } catch (const std::exception&) {
        // A lookup that raises gives the same answer as one that finds nothing, so false alone
        // does not prove that the movement is absent.
        return false;
    }
}
