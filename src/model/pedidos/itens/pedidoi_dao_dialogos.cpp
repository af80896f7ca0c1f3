// The order item DAO's reads and writes for the invoicing dialogs: the
// imports into a document.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/itens/pedidoi_dao.h"

// Reads and writes PEDIDOI rows over the DAO's connection, with the caller's values bound as named
// parameters. The insert stores a service-order line as a type '55' item with grade '0000'; :Q and
// :PU each appear twice, so one value fills both quantities and another fills both prices. The
// existence check filters on the same company, order, customer and type, and reads a null
// CANCELADO as 'N'. The remaining methods draw a sum, a count or a single CFOP from the items.
void TPedidoiDaoImpl::InsereItemOrdemServicoImportada(const QString& Codempresa, const QString& Codpedido,
                                                      const QString& Codcliente,
                                                      const TItemOrdemServicoImportada& Item)
{
    db::ExecutarSql(conexao_, QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                             "CODPROD, CODGRADE, ALIQICM, ALIQISS, QUANTIDADE, QTDEUNIDPADRAO, "
                                             "PRECOUNIT, PRECOTABELA, CFOP, CODTRIBUT, UNIDADESAIDA, ID_ITEM, "
                                             "DESCONTOVLR) VALUES (:E, '55', :P, :C, :PR, '0000', :ICM, :ISS, :Q, "
                                             ":Q, :PU, :PU, :CFOP, :CST, :U, :ID, :DV)"),
                              {{QStringLiteral("E"), Codempresa}, {QStringLiteral("P"), Codpedido},
                               {QStringLiteral("C"), Codcliente}, {QStringLiteral("PR"), Item.Codprod},
                               {QStringLiteral("ICM"), Item.AliqIcm}, {QStringLiteral("ISS"), Item.AliqIss},
                               {QStringLiteral("Q"), Item.Quantidade}, {QStringLiteral("PU"), Item.PrecoUnit},
                               {QStringLiteral("CFOP"), Item.Cfop}, {QStringLiteral("CST"), Item.CodTribut},
                               {QStringLiteral("U"), Item.UnidadeSaida}, {QStringLiteral("ID"), int(Item.IdItem)},
                               {QStringLiteral("DV"), Item.DescontoVlr}});
}

// Looks for live type '55' items of this customer in the order. The filter has no column for where
// an item came from, so one entered in another way also gives true.
bool TPedidoiDaoImpl::ExisteItemOrdemServicoImportada(const QString& Codempresa, const QString& Codpedido,
                                                      const QString& Codcliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                              "CODPEDIDO = :P AND CODCLIENTE = :C AND COALESCE(CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.Open();
    // COUNT(*) without GROUP BY yields one row even when nothing matches, so the field can be read
    // without testing Eof.
    return q.Fields(0).AsInteger() > 0;
}

// Filters on the order code alone: company, type and customer play no part, and cancelled items
// add their quantity too.
double TPedidoiDaoImpl::QuantidadeDoPedido(const QString& Codpedido)
{
    TSQLQuery vendido(conexao_);
    // SUM over no rows is null; COALESCE turns that into 0.
    vendido.SQL() << QStringLiteral("SELECT COALESCE(SUM(QUANTIDADE), 0) FROM PEDIDOI WHERE CODPEDIDO = :CODPEDIDO");
    vendido.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    vendido.Open();
    return vendido.Fields(0).AsFloat();
}

// Counts cancelled items as well, unlike ContaItensNaoCancelados, so the two can differ for the
// same order.
int TPedidoiDaoImpl::ContaItens(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                              "CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// Tells a missing item from one without a CFOP: the first gives nullopt, the second a string with
// no text in it.
std::optional<QString> TPedidoiDaoImpl::CfopDoItem(const QString& Codempresa, const QString& Tipopedido,
                                                   const QString& Codpedido, const QString& Codprod,
                                                   const QString& Codgrade, int IdItem)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 CFOP FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                              "CODPEDIDO = :P AND CODPROD = :PROD AND CODGRADE = :G AND ID_ITEM = :ID");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("PROD")).SetAsString(Codprod);
    q.ParamByName(QStringLiteral("G")).SetAsString(Codgrade);
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(IdItem);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    // Trimmed so that padding in the column doesn't break comparisons: "5102 " is returned as
    // "5102".
    return q.Fields(0).AsString().trimmed();
}
