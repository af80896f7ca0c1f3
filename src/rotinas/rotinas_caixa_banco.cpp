/*
 * Writes cash rows to Movimen and bank rows to MoviBan, and finds bank rows again. The cash
 * routines locate the company's balance row first, insert through inserirMovimen and then leave an
 * audit entry if the switch is on. The bank routines fill a ValoresMoviBan, build the statement
 * from a column list and bind the values by name. Each kind of entry has two forms: one makes its
 * own query on a connection, the other (Dbx) reuses the caller's query, and the two differ in how
 * they treat dates and empty values. No transaction is started or committed here, so that stays
 * with the caller.
 */
#include "rotinas/rotinas_caixa_banco.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/rotinas_texto.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/rotinas_diarios.h"
#include "rotinas/rotinas_moeda_juros.h"

namespace {

// What a date field holds when nothing was typed: the two slashes with blanks around them, 10
// characters in all.
const QString kMascaraDataVazia = QStringLiteral("  /  /    ");

QString dataCaixaOuMovimento(const QString& Data)
{
    // The match is exact: the blank mask becomes the login's movement date, "05/03/2024" stays
    // itself, and a plain empty string is not replaced.
    return Data == kMascaraDataVazia ? ValoresLogin().DataMovimento : Data;
}

bool localizarSaldoEmpresa(TSQLQuery& SaldosT, const QString& CodEmpresa)
{
    // The search moves SaldosT itself, and callers rely on it: after a hit, the balance check and
    // the DATASALDO in the message use the row it stands on.
    return FLocalizaRegistro(SaldosT, [&CodEmpresa](TSQLQuery& q) {
        return q.FieldByName(QStringLiteral("CODEMPRESA")).AsString() == CodEmpresa;
    });
}

// The audit switch, read as the parameters facade answers it to the
// program.
bool usarLogCaixa()
{
    // Asks the program-wide parameters, not the connection that receives the row; without general
    // parameters the audit counts as off.
    const auto paracad = TParametrosBO::getInstancia()->BuscaParacad();
    return paracad && paracad->GetUsarlog() == QLatin1String("S");
}

void auditarMovimen(const QString& CodEmpresa, const QString& NumOrd, const QString& NumDocOrig,
                    const QString& Historico)
{
    if (!usarLogCaixa())
        return;
    // The key is joined without separators and cut at 60 characters. The user comes last and is
    // lost first: when the parts before it take 58 characters, only two of the user's remain.
    const QString chave =
        (CodEmpresa + NumOrd + NumDocOrig + FSomenteNumeros(Historico) + ValoresLogin().UsuarioLogado).left(60);
    PGravaMovLog(QStringLiteral("MoviMen"), chave, QStringLiteral("I"), Historico);
}

// The insert of a cash row, with parameters named P plus the column.
void inserirMovimen(TSQLQuery& q, const QString& CodEmpresa, const QDateTime& data, const QString& ContaCx,
                    const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                    const QString& LancAvulso, double ValorMov, const QString& CodEmpresaDespesa,
                    const QString& Simulado, const QString& CentroCusto, const QString& CodTurno)
{
    // The query may belong to the caller, so whatever it held is closed and its text replaced; the
    // caller cannot go on reading an earlier result from it.
    q.Close();
    q.SQL().clear();
    q.SQL() << QStringLiteral("Insert Into Movimen (CodEmpresa, ContaCx, DC, Dt_Movimento, Historico, NumOrd, ValorMov, "
                              "NumDocOrig, LancAvulso, CodEmpresaDespesa, Simulado, CentroCusto, Usuario, CodTurno)")
            << QStringLiteral("Values (:PCodEmpresa, :PContaCx, :PDC, :PDt_Movimento, :PHistorico, :PNumOrd, :PValorMov, "
                              ":PNumDocOrig, :PLancAvulso, :PCodEmpresaDespesa, :PSimulado, :PCentroCusto, :PUsuario, "
                              ":PCodTurno)");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PContaCx")).SetAsString(ContaCx);
    q.ParamByName(QStringLiteral("PDC")).SetAsString(DC);
    q.ParamByName(QStringLiteral("PDt_Movimento")).SetAsDateTime(data);
    q.ParamByName(QStringLiteral("PHistorico")).SetAsString(Historico);
    q.ParamByName(QStringLiteral("PNumOrd")).SetAsString(NumOrd);
    q.ParamByName(QStringLiteral("PValorMov")).SetAsFloat(ValorMov);
    q.ParamByName(QStringLiteral("PNumDocOrig")).SetAsString(NumDocOrig);
    q.ParamByName(QStringLiteral("PLancAvulso")).SetAsString(LancAvulso);
    // An expense with no company of its own is charged to the company of the entry: CodEmpresa
    // "01" with an empty CodEmpresaDespesa stores "01" in both columns.
    q.ParamByName(QStringLiteral("PCodEmpresaDespesa")).SetAsString(CodEmpresaDespesa.isEmpty() ? CodEmpresa : CodEmpresaDespesa);
    q.ParamByName(QStringLiteral("PSimulado")).SetAsString(Simulado);
    q.ParamByName(QStringLiteral("PCentroCusto")).SetAsString(CentroCusto);
    // The user comes from the login and not from an argument, so the row names whoever is logged
    // in at the time of the insert.
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(ValoresLogin().UsuarioLogado);
    q.ParamByName(QStringLiteral("PCodTurno")).SetAsString(CodTurno);
    q.ExecSQL();
}

// The bank row's columns in the order of the table, with parameters named P
// plus the column.
const QStringList kColunasMoviBan = {
    QStringLiteral("CodEmpresa"), QStringLiteral("CodBanco"),    QStringLiteral("CodAgen"),
    QStringLiteral("Conta"),      QStringLiteral("DataMov"),     QStringLiteral("NumOrd"),
    QStringLiteral("TipoLanc"),   QStringLiteral("NumDoc"),      QStringLiteral("DC"),
    QStringLiteral("ValorMov"),   QStringLiteral("Conciliado"),  QStringLiteral("LancAvulso"),
    QStringLiteral("CodMoeda"),   QStringLiteral("CC"),          QStringLiteral("NumBord"),
    QStringLiteral("NumOrd2"),    QStringLiteral("CtContab"),    QStringLiteral("Historico"),
    QStringLiteral("DataHora"),   QStringLiteral("CentroCusto"), QStringLiteral("CodEmpresaOrigem"),
    QStringLiteral("RotinaDeOrigem")};

// Builds columns and parameters from one list, so the two cannot drift apart: CodEmpresa and Conta
// give "(CodEmpresa, Conta)" and "(:PCodEmpresa, :PConta)". Each name in the list must then be
// bound before ExecSQL.
void prepararMoviBan(TSQLQuery& q, const QStringList& colunas)
{
    QStringList parametros;
    for (const QString& c : colunas)
        parametros << QStringLiteral(":P") + c;
    q.Close();
    q.SQL().clear();
    q.SQL() << QStringLiteral("Insert Into MoviBan (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')')
            << QStringLiteral("Values (") + parametros.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The values of one bank row, filled by position with brace lists in both writers. Many neighbours
// are strings, so a member moved or added here without changing those lists can put a value in the
// wrong column and still compile. A new column also needs its name in kColunasMoviBan and its line
// in preencherMoviBan.
struct ValoresMoviBan {
    QString CodEmpresa, CodBanco, CodAgen, Conta;
    QDateTime DataMov;
    QString NumOrd, TipoLanc, NumDoc, DC;
    double ValorMov;
    QString Conciliado, LancAvulso, CodMoeda, CC, NumBord, NumOrd2;
    // A variant so that it can be null, which an int could not express; null ends up as an empty
    // column and differs from account 0.
    QVariant CtContab;
    QString Historico;
    QDateTime DataHora;
    QString CentroCusto, CodEmpresaOrigem, RotinaDeOrigem;
};

void preencherMoviBan(TSQLQuery& q, const ValoresMoviBan& v)
{
    // Returns the parameter by reference, so that the setters below act on the query's own
    // parameter and not on a copy.
    const auto p = [&q](const char* coluna) -> TParam& { return q.ParamByName(QStringLiteral("P") + QLatin1String(coluna)); };
    p("CodEmpresa").SetAsString(v.CodEmpresa);
    p("CodBanco").SetAsString(v.CodBanco);
    p("CodAgen").SetAsString(v.CodAgen);
    p("Conta").SetAsString(v.Conta);
    p("DataMov").SetAsDateTime(v.DataMov);
    p("NumOrd").SetAsString(v.NumOrd);
    p("TipoLanc").SetAsString(v.TipoLanc);
    p("NumDoc").SetAsString(v.NumDoc);
    p("DC").SetAsString(v.DC);
    p("ValorMov").SetAsFloat(v.ValorMov);
    p("Conciliado").SetAsString(v.Conciliado);
    p("LancAvulso").SetAsString(v.LancAvulso);
    p("CodMoeda").SetAsString(v.CodMoeda);
    p("CC").SetAsString(v.CC);
    p("NumBord").SetAsString(v.NumBord);
    p("NumOrd2").SetAsString(v.NumOrd2);
    // Without this test a null variant would turn into 0 through toInt and be stored as an account
    // number.
    if (v.CtContab.isNull())
        p("CtContab").Clear();
    else
        p("CtContab").SetAsInteger(v.CtContab.toInt());
    p("Historico").SetAsString(v.Historico);
    p("DataHora").SetAsDateTime(v.DataHora);
    p("CentroCusto").SetAsString(v.CentroCusto);
    p("CodEmpresaOrigem").SetAsString(v.CodEmpresaOrigem);
    p("RotinaDeOrigem").SetAsString(v.RotinaDeOrigem);
}

}  // namespace

void PGravaMovimenTurno(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                        const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                        const QString& LancAvulso, double ValorMov, TCustomConnection* MoviMen, TSQLQuery& SaldosT,
                        const QString& CodEmpresaDespesa, const QString& Simulado, const QString& CentroCusto,
                        const QString& CodTurno)
{
    // Resolved before the checks, so that the balance date is compared with the date that will
    // really be stored.
    const QString data = dataCaixaOuMovimento(Dt_Movimento);
    // A company without a balance row gets only a warning and a normal return: nothing is inserted
    // and the caller receives no sign of it.
    if (!localizarSaldoEmpresa(SaldosT, CodEmpresa)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Saldo desta empresa não foi inicializado!\rO movimento de caixa não será realizado!"));
        return;
    }
    // A date the balance does not cover raises an exception instead, which the caller can use to
    // abandon the whole operation. SaldosT is already on the company's row here, so the message
    // can quote its start date.
    if (!FSaldoInicializado(SaldosT, data))
        throw Exception(QStringLiteral("A data do lançamento do caixa deve ser maior que a data de inicio do saldo da filial (")
                        + SaldosT.FieldByName(QStringLiteral("DATASALDO")).AsString() + QStringLiteral(")."));
    // Only the day matters, so the movement is stored with the time at the start of the day.
    const QDateTime movimento = conversaoTexto::converterData(data).startOfDay();
    TSQLQuery q(MoviMen);
    inserirMovimen(q, CodEmpresa, movimento, ContaCx, Historico, NumOrd, DC, NumDocOrig, LancAvulso, ValorMov,
                   CodEmpresaDespesa, Simulado, CentroCusto, CodTurno);
    // Comes after the insert, so an exception raised there leaves no audit entry for a row that
    // was not written.
    auditarMovimen(CodEmpresa, NumOrd, NumDocOrig, Historico);
}

void PGravaMovimen(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                   const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                   const QString& LancAvulso, double ValorMov, TCustomConnection* MoviMen, TSQLQuery& SaldosT,
                   const QString& CodEmpresaDespesa, const QString& Simulado, const QString& CentroCusto)
{
    // The same entry with an empty shift code.
    PGravaMovimenTurno(CodEmpresa, Dt_Movimento, ContaCx, Historico, NumOrd, DC, NumDocOrig, LancAvulso, ValorMov,
                       MoviMen, SaldosT, CodEmpresaDespesa, Simulado, CentroCusto, QString());
}

void PGravaMovimenDbxTurno(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                           const QString& Historico, const QString& NumOrd, const QString& DC,
                           const QString& NumDocOrig, const QString& LancAvulso, double ValorMov, TSQLQuery& Query,
                           TSQLQuery& SaldosT, const QString& CodEmpresaDespesa, const QString& Simulado,
                           const QString& CentroCusto, const QString& CodTurno)
{
    // Only the existence of the balance row is checked in this form; the entry date is not
    // compared with the balance start.
    if (!localizarSaldoEmpresa(SaldosT, CodEmpresa)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Saldo desta empresa não foi inicializado!\rEste movimento não será realizado!"));
        return;
    }
    // The date is converted as received, without replacing the blank mask, so the caller has to
    // pass a real date.
    const QDateTime movimento = conversaoTexto::converterData(Dt_Movimento).startOfDay();
    // Runs on the caller's query, whose previous statement and result are lost.
    inserirMovimen(Query, CodEmpresa, movimento, ContaCx, Historico, NumOrd, DC, NumDocOrig, LancAvulso, ValorMov,
                   CodEmpresaDespesa, Simulado, CentroCusto, CodTurno);
    auditarMovimen(CodEmpresa, NumOrd, NumDocOrig, Historico);
}

void PGravaMovimenDbx(const QString& CodEmpresa, const QString& Dt_Movimento, const QString& ContaCx,
                      const QString& Historico, const QString& NumOrd, const QString& DC, const QString& NumDocOrig,
                      const QString& LancAvulso, double ValorMov, TSQLQuery& Query, TSQLQuery& SaldosT,
                      const QString& CodEmpresaDespesa, const QString& Simulado, const QString& CentroCusto)
{
    // Again the shift code is left empty.
    PGravaMovimenDbxTurno(CodEmpresa, Dt_Movimento, ContaCx, Historico, NumOrd, DC, NumDocOrig, LancAvulso, ValorMov,
                          Query, SaldosT, CodEmpresaDespesa, Simulado, CentroCusto, QString());
}

void PGravaMoviBan(TCustomConnection* MoviBan, const QString& CodEmpresa, const QString& CodBanco,
                   const QString& CodAgen, const QString& Conta, const QString& DataMov, const QString& NumOrd,
                   const QString& TipoLanc, const QString& NumDoc, const QString& DC, double ValorMov,
                   const QString& Conciliado, const QString& LancAvulso, const QString& CodMoeda, const QString& CC,
                   const QString& NumBord, const QString& NumOrd2, const QString& CtContab, const QString& Historico,
                   const QDateTime& DataHora, const QString& CentroCusto, const QString& NumDocOrig,
                   bool RefDeposito, const QString& RotinaDeOrigem)
{
    // The list follows the member order of ValoresMoviBan. A blank date mask becomes the login's
    // movement date, CtContab starts null, and the origin company is the logged branch, which the
    // caller cannot choose in this form.
    ValoresMoviBan v{CodEmpresa, CodBanco, CodAgen, Conta,
                     conversaoTexto::converterData(dataCaixaOuMovimento(DataMov)).startOfDay(),
                     NumOrd, TipoLanc, NumDoc, DC, ValorMov, Conciliado, LancAvulso, CodMoeda, CC, NumBord, NumOrd2,
                     QVariant(), Historico, DataHora, CentroCusto, ValoresLogin().FilialLogada, RotinaDeOrigem};
    // Left null when no account is given, so the column stays empty instead of holding 0.
    if (!CtContab.isEmpty()) {
        // An account that is no number leaves the column empty.
        if (const std::optional<int> conta = conversaoTexto::lerInteiro(CtContab))
            v.CtContab = *conta;
    }
    TSQLQuery q(MoviBan);
    // Works on a copy of the shared list and adds the two columns that only this form writes;
    // preencherMoviBan does not know them, so they are bound separately below.
    prepararMoviBan(q, QStringList(kColunasMoviBan) << QStringLiteral("NumDocOrig") << QStringLiteral("RefDeposito"));
    preencherMoviBan(q, v);
    q.ParamByName(QStringLiteral("PNumDocOrig")).SetAsString(NumDocOrig);
    // The deposit flag is stored as a number, 1 or 0.
    q.ParamByName(QStringLiteral("PRefDeposito")).SetAsInteger(RefDeposito ? 1 : 0);
    q.ExecSQL();
}

void PGravaMoviBanDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                      const QString& Conta, const QString& DataMov, const QString& NumOrd, const QString& TipoLanc,
                      const QString& NumDoc, const QString& DC, double ValorMov, const QString& Conciliado,
                      const QString& LancAvulso, const QString& CodMoeda, const QString& CC, const QString& NumBord,
                      const QString& NumOrd2, const QString& CtContab, const QString& Historico,
                      const QDateTime& DataHora, const QString& CentroCusto, const QString& CodEmpresaOrigem,
                      const QString& RotinaDeOrigem)
{
    // Unlike PGravaMoviBan, the date is taken as given, with no replacement for a blank mask.
    const QDateTime data = conversaoTexto::converterData(DataMov).startOfDay();
    // An empty account is stored as 0 here, while PGravaMoviBan leaves the column null; a search
    // for entries without an account has to allow for both.
    const int conta = CtContab.isEmpty() ? 0 : conversaoTexto::converterInteiro(CtContab);
    // The date and time go to the minute: the seconds are dropped.
    const QDateTime dataHora(DataHora.date(), QTime(DataHora.time().hour(), DataHora.time().minute()));
    // The origin company comes from the caller in this form. As conta is a plain int, the variant
    // it fills is not null and the account is always bound as a number.
    ValoresMoviBan v{CodEmpresa, CodBanco, CodAgen, Conta, data, NumOrd, TipoLanc, NumDoc, DC, ValorMov,
                     Conciliado, LancAvulso, CodMoeda, CC, NumBord, NumOrd2, conta, Historico, dataHora,
                     CentroCusto, CodEmpresaOrigem, RotinaDeOrigem};
    prepararMoviBan(Query, kColunasMoviBan);
    preencherMoviBan(Query, v);
    Query.ExecSQL();
}

bool FLocalizaMoviBan(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                      const QString& Conta, const QString& DataMov, const QString& NumOrd, const QString& TipoLanc,
                      const QString& NumDoc)
{
    // Any standard exception, from a date that fails to convert to an error in the database, ends
    // as false, so false means "not found or could not look".
    try {
        Query.Close();
        Query.SQL().clear();
        // Bank, agency and account are always part of the filter, even when empty; the other five
        // narrow the search only when they have a value.
        Query.SQL() << QStringLiteral(" Select * from MoviBan ") << QStringLiteral(" Where CodBanco = :PCodBanco ")
                    << QStringLiteral(" And CodAgen = :PCodAgen ") << QStringLiteral(" And Conta = :PConta ");
        QList<QPair<QString, QVariant>> valores = {{QStringLiteral("PCodBanco"), CodBanco},
                                                   {QStringLiteral("PCodAgen"), CodAgen},
                                                   {QStringLiteral("PConta"), Conta}};
        // Adds a condition and its value together, so the text never names a parameter without a
        // value to bind. For NumOrd the line is " And NumOrd = :PNumOrd ", since arg replaces both
        // marks.
        auto condicao = [&](const QString& valor, const QString& coluna, const QVariant& vinculado) {
            if (valor.isEmpty())
                return;
            Query.SQL() << QStringLiteral(" And %1 = :P%1 ").arg(coluna);
            valores.append({QStringLiteral("P") + coluna, vinculado});
        };
        condicao(CodEmpresa, QStringLiteral("CodEmpresa"), CodEmpresa);
        // The arguments are evaluated before condicao can skip an empty value, so the empty date
        // is tested here to keep it away from the conversion. The start of the day matches how the
        // routines above store DataMov, and the comparison is for equality.
        condicao(DataMov, QStringLiteral("DataMov"),
                 DataMov.isEmpty() ? QVariant() : QVariant(conversaoTexto::converterData(DataMov).startOfDay()));
        condicao(NumOrd, QStringLiteral("NumOrd"), NumOrd);
        condicao(TipoLanc, QStringLiteral("TipoLanc"), TipoLanc);
        condicao(NumDoc, QStringLiteral("NumDoc"), NumDoc);
        // Binding waits until the statement is complete, because the parameters are looked up by
        // the names in its final text.
        for (const auto& [nome, valor] : valores)
            Query.ParamByName(nome).Value = valor;
        Query.Open();
        // On success the query stays open, so the caller can read the row found straight from it.
        return !Query.IsEmpty();
    } catch (const std::exception&) {
        return false;
    }
}
