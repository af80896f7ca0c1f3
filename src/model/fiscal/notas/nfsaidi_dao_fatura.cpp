// The reads and writes of the invoice items that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/fiscal/notas/nfsaidi_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Finds, lists and updates the NFSAIDI rows of one invoice, which company, number and series pick
// out together. SerieDosItens may run without the series and takes it from the first row found, so
// its result can serve as the Serie argument of the other methods. Both lookups here answer with
// an empty optional when the invoice has no items. The methods use the DAO's own connection,
// except AbreItensDaNota, which works on a query the caller passes in. Nothing here commits, so
// the writes last only if the surrounding transaction does.
std::optional<QString> TNfsaidiDao::SerieDosItens(const QString& CodEmpresa, const QString& NumNf,
                                                  const std::optional<QString>& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NUMNF, CODPEDIDO, SERIE FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = "
                              ":PNUMNF");
    // The filter and its parameter are added under the same test. :PSERIE exists only when this
    // text was appended, so the two conditions must stay alike.
    if (Serie)
        q.SQL() << QStringLiteral(" AND SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    if (Serie)
        q.ParamByName(QStringLiteral("PSERIE")).SetAsString(*Serie);
    q.Open();
    return q.Eof() ? std::optional<QString>() : std::optional<QString>(q.FieldByName(QStringLiteral("SERIE")).AsString());
}

// Reads CODPEDIDO from the first item row only; the invoice is taken to belong to one order. No
// row gives nullopt, which keeps "no items" apart from an item whose order code is blank.
std::optional<QString> TNfsaidiDao::PedidoDosItens(const QString& CodEmpresa, const QString& NumNf,
                                                   const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NUMNF, CODPEDIDO FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = "
                              ":PNUMNF AND SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
}

int TNfsaidiDao::UltimaPagina(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT MAX(PAGINA) AS QTE FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.Open();
    // MAX without GROUP BY returns one row even when no item matches, with QTE NULL, so an Eof
    // test would not detect an invoice without items.
    return q.FieldByName(QStringLiteral("QTE")).AsInteger();
}

// Leaves Query open on the first item, in ID_ITEM order, for the caller to walk through and close.
// The query stays the caller's, and so does the connection it runs on.
void TNfsaidiDao::AbreItensDaNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    Query.Close();
    // SQL() << appends, so text left from an earlier use would run together with the new SELECT.
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S ORDER BY ID_ITEM");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    Query.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    Query.Open();
}

// Overwrites the three credit columns of a single item with values already worked out by the
// caller; repeating the call changes nothing more.
void TNfsaidiDao::GravaAproveitamentoCreditoIcms(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                                 int IdItem, double Aliquota, double Base, double Valor)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDI SET ALIQUOTAAPROVCREDITOICMS = :ALIQCRED, "
                                   "VLRBASEAPROVCREDITOICMS = :BASECRED, VLRAPROVCREDITOICMS = :VLRCRED "
                                   "WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE "
                                   "AND ID_ITEM = :PIDITEM"),
                    {{QStringLiteral("ALIQCRED"), Aliquota},
                     {QStringLiteral("BASECRED"), Base},
                     {QStringLiteral("VLRCRED"), Valor},
                     {QStringLiteral("PCODEMPRESA"), CodEmpresa},
                     {QStringLiteral("PNUMNF"), NumNf},
                     {QStringLiteral("PSERIE"), Serie},
                     {QStringLiteral("PIDITEM"), IdItem}});
}

// The company comes last here, unlike in the neighbouring methods. All three arguments are
// QString, so a swapped call still compiles and simply matches other rows or none.
void TNfsaidiDao::ZeraSTDaNota(const QString& NumNf, const QString& Serie, const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDI SET VLRBASEICMSST = 0, VLRICMSST = 0, PERCBASESUBSTRIBSAIDA = 0, "
                              "PERCICMSSUBSTRIBSAIDA = 0 WHERE NUMNF = :NUMNF AND SERIE = :SERIE AND CODEMPRESA = "
                              ":CODEMPRESA");
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

// Gives one pair of CODPROD and CODGRADE per item, in ID_ITEM order. A product sold on two lines
// appears twice; an invoice without items gives an empty list.
QList<QPair<QString, QString>> TNfsaidiDao::ProdutosDaNota(const QString& CodEmpresa, const QString& NumNf,
                                                           const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPROD, CODGRADE FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA AND "
                              "NUMNF = :NUMNF AND SERIE = :SERIE ORDER BY ID_ITEM");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    QList<QPair<QString, QString>> linhas;
    for (; !q.Eof(); q.Next())
        linhas.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                       q.FieldByName(QStringLiteral("CODGRADE")).AsString()});
    return linhas;
}

// The spreading is done inside the database procedure, and no result comes back. Its arguments go
// by position, so company, number and series must keep this order.
void TNfsaidiDao::RateiaDescontoDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    db::ExecutarSql(conexao_, QStringLiteral("EXECUTE PROCEDURE PRATEIA_DESC_NFSAIDI(:PCODEMPRESA, :PNUMNF, :PSERIE)"),
                    {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                     {QStringLiteral("PNUMNF"), NumNf},
                     {QStringLiteral("PSERIE"), Serie}});
}
