/*
 * Reads and writes the dates between which a branch may post cash movements, in two ways. Busca,
 * Insere and Altera work on the whole row through the model's mapping, keyed by CODEMPRESA, and
 * the two writes reword their failures. The remaining methods run their own SQL on a query local
 * to the call and let errors through as they come. There, Periodo is built on PeriodoComHora, and
 * both writes share gravaPeriodoCaixa, differing only in the statement.
 */
#include "refdata/financeiro/pericxa_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include <QDateTime>
#include <QStringList>
#include "core/funcoes/excecao.h"

namespace {

// Runs the write and turns its failure into an Exception that names the operation: "inserir" gives
// "Ocorreu um erro ao tentar inserir os dados da TPericxaDao." and then the reason. Only the
// message of the first error survives, not its type.
template <class F>
void gravaPericxa(const char* Operacao, F&& Gravar)
{
    try {
        Gravar();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar ") + QLatin1String(Operacao)
                        + QStringLiteral(" os dados da TPericxaDao.\rMotivo: ") + MensagemDe(e));
    }
}

}  // namespace

TPericxaDao::TPericxaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PERICXA"), {QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TPericxa> TPericxaDao::Busca(const QString& CodEmpresa)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), CodEmpresa}}));
}

bool TPericxaDao::Insere(const TPericxa& Periodo)
{
    gravaPericxa("inserir", [&] {
        // The insert takes a pointer it may write through, so it works on a copy and the caller's
        // row stays as it was.
        TPericxa linha = Periodo;
        InserirModelo(&linha);
    });
    // True is the only value returned; a failure leaves as an exception.
    return true;
}

bool TPericxaDao::Altera(const TPericxa& Periodo)
{
    gravaPericxa("atualizar", [&] { AtualizarModelo(&Periodo); });
    return true;
}

std::optional<QPair<QDate, QDate>> TPericxaDao::Periodo(const QString& CodEmpresa)
{
    const auto periodo = PeriodoComHora(CodEmpresa);
    if (!periodo)
        return std::nullopt;
    // The time of day is dropped: an end stored as 31/01 18:00 comes back as 31/01.
    return qMakePair(periodo->first.date(), periodo->second.date());
}

namespace {

// Sql must contain all three parameters CODEMPRESA, DATAINI and DATAFIM. They are bound by name,
// so their order in the statement is free, and the insert and the update do differ in it.
void gravaPeriodoCaixa(TCustomConnection* Conexao, const QStringList& Sql, const QString& CodEmpresa,
                       const QDate& DataIni, const QDate& DataFim)
{
    TSQLQuery q(Conexao);
    q.SQL() = Sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("DATAINI")).SetAsDateTime(QDateTime(DataIni, QTime(0, 0)));
    // The last day is stored at midnight, its first moment. As that day still belongs to the
    // window, a reader must compare days: 31/01 15:00 is later than the stored 31/01 00:00.
    q.ParamByName(QStringLiteral("DATAFIM")).SetAsDateTime(QDateTime(DataFim, QTime(0, 0)));
    q.ExecSQL();
}

}  // namespace

void TPericxaDao::IncluiPeriodo(const QString& CodEmpresa, const QDate& DataIni, const QDate& DataFim)
{
    gravaPeriodoCaixa(Conexao(),
                      {QStringLiteral("Insert into PeriCxa"), QStringLiteral("(CodEmpresa, DataIni, DataFim)"),
                       QStringLiteral("Values (:CODEMPRESA, :DATAINI, :DATAFIM)")},
                      CodEmpresa, DataIni, DataFim);
}

void TPericxaDao::AlteraPeriodo(const QString& CodEmpresa, const QDate& DataIni, const QDate& DataFim)
{
    // Without a row for the branch the update changes nothing and raises no error; ContaPeriodos
    // tells beforehand whether there is one.
    gravaPeriodoCaixa(Conexao(),
                      {QStringLiteral("Update PeriCxa"), QStringLiteral("Set DataIni = :DATAINI, DataFim = :DATAFIM"),
                       QStringLiteral("Where CodEmpresa = :CODEMPRESA")},
                      CodEmpresa, DataIni, DataFim);
}

int TPericxaDao::ContaPeriodos(const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select Count(*) As Total From PeriCxa Where CodEmpresa = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // Read without an emptiness test because Count(*) gives a row in any case, with 0 for a branch
    // that has no period.
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
}

std::optional<QDate> TPericxaDao::DataInicial(const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select DataIni From PeriCxa Where CodEmpresa = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // Only a missing row gives none; a row whose DATAINI is NULL still goes on to the conversion
    // below.
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("DATAINI")).AsDateTime().date();
}

// Used by the entry form's header (TCabecalhoDigEmNf and its parts).
std::optional<QPair<QDateTime, QDateTime>> TPericxaDao::PeriodoComHora(const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DATAINI, DATAFIM FROM PERICXA WHERE CODEMPRESA = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return qMakePair(q.FieldByName(QStringLiteral("DATAINI")).AsDateTime(),
                     q.FieldByName(QStringLiteral("DATAFIM")).AsDateTime());
}
