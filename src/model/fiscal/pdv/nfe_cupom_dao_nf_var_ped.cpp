// The links between the several-orders invoices and their orders that the
// billing writes and the prints and delivery checks read.

#include "model/fiscal/pdv/nfe_cupom_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

// The series is not filtered, so when two series share a number their orders come back in one
// list, sorted by series first. The series itself is not among the fields returned, so a caller
// who must tell the invoices apart needs PedidosLigados instead. The vector is empty when the
// number has no links.
std::vector<TNfepediDao::TPedidoLigado> TNfepediDao::PedidosDoNumero(const QString& CodEmpresa, const QString& NumNf)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND NUMNF = :PNUMNF ORDER BY SERIE, TIPOPEDIDO, CODPEDIDO");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    std::vector<TPedidoLigado> pedidos;
    for (q.Open(); !q.Eof(); q.Next())
        pedidos.push_back({q.FieldByName(QStringLiteral("CODEMPRESAPEDIDO")).AsString(),
                           q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                           q.FieldByName(QStringLiteral("CODPEDIDO")).AsString()});
    return pedidos;
}

// Narrows the search to one invoice by adding the series to the key, and leaves out the order's
// own branch, which PedidosDoNumero does return. The sort uses the code alone, so the relative
// order of two entries with the same code and different types is not fixed.
std::vector<std::pair<QString, QString>> TNfepediDao::PedidosLigados(const QString& CodEmpresa, const QString& NumNf,
                                                                     const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S "
                              "ORDER BY CODPEDIDO");
    q.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("N")).Value = NumNf;
    q.ParamByName(QStringLiteral("S")).Value = Serie;
    q.Open();
    std::vector<std::pair<QString, QString>> pedidos;
    for (; !q.Eof(); q.Next())
        pedidos.emplace_back(q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                             q.FieldByName(QStringLiteral("CODPEDIDO")).AsString());
    return pedidos;
}

// Counts link rows in the database without loading them.
int TNfepediDao::ContaPedidosLigados(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS TOTAL FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("N")).Value = NumNf;
    q.ParamByName(QStringLiteral("S")).Value = Serie;
    q.Open();
    // An aggregate without GROUP BY yields one row even when nothing matches, so the field can be
    // read without testing Eof, and an invoice without links gives 0.
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
}

std::optional<std::pair<QString, QString>> TNfepediDao::PrimeiroPedidoLigado(const QString& CodEmpresa,
                                                                             const QString& NumNf,
                                                                             const QString& Serie)
{
    TSQLQuery n(Conexao());
    n.SQL() << QStringLiteral("SELECT FIRST 1 TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA "
                              "AND NUMNF = :PNUMNF AND SERIE = :PSERIE");
    n.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    n.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
    n.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    n.Open();
    // An invoice without links gives nullopt, which keeps that case distinct from a link whose
    // fields read as empty strings.
    if (n.Eof())
        return std::nullopt;
    return std::make_pair(n.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                          n.FieldByName(QStringLiteral("CODPEDIDO")).AsString());
}

void TNfepediDao::InsereLigacao(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresaPedido)
{
    // Consulta hands back a reference to a query that outlives this call, so linking several
    // orders reuses the same statement. Its parameters stay with it between calls: all six must be
    // set again before ExecSQL, or a value from the previous order would be written.
    TSQLQuery& q = Consulta(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, "
                                           "CODEMPRESAPEDIDO) VALUES (:E, :N, :S, :C, :T, :EP)"));
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    // The order's branch is stored apart from the invoice's branch in :E, so an invoice can bill
    // an order of another branch.
    q.ParamByName(QStringLiteral("EP")).SetAsString(CodEmpresaPedido);
    q.ExecSQL();
}
