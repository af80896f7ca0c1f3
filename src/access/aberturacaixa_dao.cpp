/*
 * Answers three questions about a user's rows in ABERTURACAIXA for one company: whether an opening
 * is still unclosed, which shift the opening of a given day belongs to, and which opening of a
 * shift is the latest. Each method builds its own query on the shared connection conexao_, binds
 * the named parameters, opens it and reads the current row. No state passes between calls, so they
 * can run in any order.
 */
#include "access/aberturacaixa_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

namespace {

// Rethrows as Exception with the cause's message after the prefix. Being noreturn, it can end a
// catch block in functions that must return a value.
[[noreturn]] void falhaConsultaAbertura(const std::exception& e)
{
    throw Exception(QStringLiteral("Ocorreu um erro ao tentar consulta os dados da TAberturacaixaDao.\rMotivo: ") +
                    MensagemDe(e));
}

// Dates of the openings are whole days.
QDateTime diaAbertura(const QDateTime& Data)
{
    // Drops the time so that equality with DT_ABERTURA can match: 14:35 on 3 May becomes 00:00 on
    // 3 May. An invalid Data stays invalid.
    return QDateTime(Data.date(), QTime(0, 0));
}

}  // namespace

// Data and IdCaixa are optional filters: an invalid date counts openings of any day, and an
// IdCaixa of 0 or less counts those of any IDCAIXA.
bool TAberturacaixaDao::ExisteCaixaAberto(const QString& CodEmpresa, const QString& Usuario, int AberturaECF,
                                          const QDateTime& Data, int IdCaixa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(" SELECT  COUNT(*) as QUANTIDADE       FROM ABERTURACAIXA                "
                              "WHERE USUARIO     = :USUARIO         AND CODEMPRESA  = :CODEMPRESA      "
                              "AND ABERTURAECF = :ABERTURAECF     AND HORA_FH IS NULL            ");
    const bool comData = Data.isValid() && !Data.isNull();
    // The same condition guards the clause here and its value below, so the text and the bound
    // parameters stay in step.
    if (comData)
        q.SQL() << QStringLiteral(" AND DT_ABERTURA = :DT_ABERTURA ");
    if (IdCaixa > 0)
        q.SQL() << QStringLiteral(" AND IDCAIXA = :IDCAIXA ");
    if (comData)
        q.ParamByName(QStringLiteral("DT_ABERTURA")).SetAsDateTime(diaAbertura(Data));
    if (IdCaixa > 0)
        q.ParamByName(QStringLiteral("IDCAIXA")).SetAsInteger(IdCaixa);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("ABERTURAECF")).SetAsInteger(AberturaECF);
    q.Open();
    try {
        // COUNT(*) without GROUP BY gives one row even when nothing matches, so no IsEmpty test is
        // needed.
        return q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
    } catch (const std::exception& e) {
        falhaConsultaAbertura(e);
    }
}

QString TAberturacaixaDao::RetornaTurno(const QString& CodEmpresa, const QString& Usuario, int AberturaECF,
                                        const QDateTime& Data, QString& CodTurno)
{
    // Cleared first, so no match or a failure leaves it empty. It must not be the same object as
    // CodEmpresa or Usuario, which are read later.
    CodTurno.clear();
    try {
        TSQLQuery q(conexao_);
        // Unclosed here means a null DT_FECHA, while ExisteCaixaAberto tests HORA_FH; a closing
        // has to fill both for the two to agree.
        q.SQL() << QStringLiteral("SELECT *  FROM ABERTURACAIXA ")
                << QStringLiteral("WHERE ABERTURACAIXA.USUARIO     = :USUARIO ")
                << QStringLiteral("AND ABERTURACAIXA.CODEMPRESA  = :CODEMPRESA ")
                << QStringLiteral("AND ABERTURACAIXA.DT_ABERTURA = :DT_ABERTURA ")
                << QStringLiteral("AND ABERTURACAIXA.ABERTURAECF = :ABERTURAECF ")
                << QStringLiteral("AND DT_FECHA IS NULL ");
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("DT_ABERTURA")).SetAsDateTime(diaAbertura(Data));
        q.ParamByName(QStringLiteral("ABERTURAECF")).SetAsInteger(AberturaECF);
        q.Open();
        if (!q.IsEmpty())
            CodTurno = q.FieldByName(QStringLiteral("CODTURNO")).AsString();
    } catch (const std::exception& e) {
        falhaConsultaAbertura(e);
    }
    return CodTurno;
}

// The latest is the row with the highest ID, whatever its date and whether closed or not. Returns
// null when there is none; otherwise the caller owns the object.
std::unique_ptr<TAberturacaixa> TAberturacaixaDao::BuscaUltimaAbertura(const QString& CodEmpresa,
                                                                       const QString& CodTurno,
                                                                       const QString& Usuario)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT FIRST 1 ABERTURACAIXA.* FROM ABERTURACAIXA ")
                << QStringLiteral("WHERE ABERTURACAIXA.USUARIO = :USUARIO AND ")
                << QStringLiteral("      ABERTURACAIXA.CODEMPRESA = :CODEMPRESA AND ")
                << QStringLiteral("      ABERTURACAIXA.CODTURNO = :CODTURNO ")
                << QStringLiteral("ORDER BY ID DESC ");
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("CODTURNO")).SetAsString(CodTurno);
        q.Open();
        if (q.IsEmpty())
            return nullptr;
        auto a = std::make_unique<TAberturacaixa>();
        auto texto = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        auto inteiro = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsInteger(); };
        auto data = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsDateTime(); };
        a->SetId(inteiro("ID"));
        a->SetUsuario(texto("USUARIO"));
        a->SetDt_abertura(data("DT_ABERTURA"));
        a->SetHora_ab(texto("HORA_AB"));
        // The closing columns may be null here, since the latest opening can still be open; the
        // object then holds what the accessors give for a null.
        a->SetDt_fecha(data("DT_FECHA"));
        a->SetHora_fh(texto("HORA_FH"));
        a->SetValorlib(q.FieldByName(QStringLiteral("VALORLIB")).AsFloat());
        a->SetQliberou(texto("QLIBEROU"));
        a->SetChavereceber(texto("CHAVERECEBER"));
        a->SetCodempresa(texto("CODEMPRESA"));
        a->SetCodturno(texto("CODTURNO"));
        a->SetIdcaixa(inteiro("IDCAIXA"));
        a->SetAberturaecf(inteiro("ABERTURAECF"));
        a->SetIdFechamentoCaixa(inteiro("IDFECHAMENTOCAIXA"));
        return a;
    } catch (const std::exception& e) {
        falhaConsultaAbertura(e);
    }
}
