/*
 * Reads PEDIDOC and PEDIDOI, where sold orders carry TIPOPEDIDO '55' and exit authorisations '66';
 * an authorisation's item points back to its sold order through CODPEDIDOANT. Most methods fill
 * and open the query the caller passes in, so the rows are read from there afterwards. BaixaDoItem
 * instead runs a query of its own and returns the values. Nothing is kept between calls but the
 * connection.
 */
#include "sales/exitauth/consultas_saida_pedidos.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

void TConsultasSaidaPedidos::AbrePedidos(TSQLQuery& q, const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodCliente, bool ComDav)
{
    // A receivable belongs to the order when NUMDOCORIG is the type followed by the code: type 55
    // and code 000123 give '55000123'. The COALESCE calls let null count as blank; a bare FATURADO
    // <> 'X' would drop the rows where it is null.
    q.SQL() << u"SELECT P.*, (SELECT COUNT(*) FROM DOCUREC D WHERE D.CODEMPRESA = P.CODEMPRESA "
               "AND D.CODCLIENTE = P.CODCLIENTE AND D.NUMDOCORIG = P.TIPOPEDIDO || P.CODPEDIDO "
               "AND D.SITUACAO IN ('1', '3')) AS PEDIDOEMABERTO FROM PEDIDOC P "
               "WHERE COALESCE(P.CODPEDIDOVENDA, '') = '' AND COALESCE(P.FATURADO, '') <> 'X'"_s;
    // Each optional key adds its condition and its parameter together, so an empty key leaves
    // neither a filter nor an unbound name. The fixed WHERE above lets each piece start with AND.
    if (!CodEmpresa.isEmpty()) {
        q.SQL() << u"AND P.CODEMPRESA = :CODEMPRESA"_s;
        q.ParamByName(u"CODEMPRESA"_s).SetAsString(CodEmpresa);
    }
    if (!TipoPedido.isEmpty()) {
        q.SQL() << u"AND P.TIPOPEDIDO = :TIPOPEDIDO"_s;
        q.ParamByName(u"TIPOPEDIDO"_s).SetAsString(TipoPedido);
    }
    if (!CodPedido.isEmpty()) {
        q.SQL() << u"AND P.CODPEDIDO = :CODPEDIDO"_s;
        q.ParamByName(u"CODPEDIDO"_s).SetAsString(CodPedido);
    }
    if (!CodCliente.isEmpty()) {
        q.SQL() << u"AND P.CODCLIENTE = :CODCLIENTE"_s;
        q.ParamByName(u"CODCLIENTE"_s).SetAsString(CodCliente);
    }
    // A copy of an order (CODPEDIDOORIGINAL naming another order) is left
    // out: its goods are released through the order it copies, whose net
    // quantities discount what the copy billed.
    q.SQL() << u"AND ((COALESCE(P.ID_DAVPV, '') = '' AND NOT EXISTS (SELECT 1 FROM PEDIDOC O "
               "WHERE O.CODEMPRESA = P.CODEMPRESA AND O.TIPOPEDIDO = P.TIPOPEDIDO "
               "AND O.CODPEDIDO = P.CODPEDIDOORIGINAL AND O.CODPEDIDO <> P.CODPEDIDO)) "
               "OR (:COMDAV = 1 AND COALESCE(P.ID_DAVPV, '') <> '' AND P.LANCAMENTO_SAIDA_DAVPV = 1))"_s;
    // Bound on every call because the condition is always in the text. With 0 the second branch is
    // false and just orders with a blank ID_DAVPV remain; the copy test applies to those alone. An
    // order whose CODPEDIDOORIGINAL is its own code, or names no order of the same branch and
    // type, is not taken as a copy.
    q.ParamByName(u"COMDAV"_s).SetAsInteger(ComDav ? 1 : 0);
    q.SQL() << u"ORDER BY P.DATAPEDIDO, P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO"_s;
    q.Open();
}

// Items already delivered in full come back too: QUANTIDADE and QTDEENTREGUE are both returned for
// the caller to compare. Equal CodPedido and Original still give each item once.
void TConsultasSaidaPedidos::AbreItensPendentes(TSQLQuery& q, const QString& Logada, const QString& CodEmpresa,
                                                const QString& CodPedido, const QString& Original)
{
    // Stock is read for Logada while the items belong to CodEmpresa, so the two branches may
    // differ. FIRST 1 keeps each subselect to a single value, as a second row would be an error.
    // One null line would make the whole joined LIVRE null, hence a COALESCE on each; it is still
    // null when PRDNCAD has no row.
    db::Abrir(q, u"SELECT I.CODPEDIDO, I.CODPROD, I.CODGRADE, I.CODCLIENTE, I.PRECOUNIT, I.TOTALITEM, I.QUANTIDADE, "
                 "I.QTDEENTREGUE, PR.DESCRICAO, "
                 "(SELECT FIRST 1 CP.ESTOQUE FROM COMPPROD CP WHERE CP.CODEMPRESA = :LOGADA "
                 "AND CP.CODPROD = I.CODPROD AND CP.CODGRADE = I.CODGRADE) AS ESTOQUE, "
                 "(SELECT FIRST 1 COALESCE(N.LINHA1, '') || COALESCE(N.LINHA2, '') || COALESCE(N.LINHA3, '') "
                 "FROM PRDNCAD N WHERE N.CODEMPRESA = I.CODEMPRESA AND N.CODPEDIDO = I.CODPEDIDO "
                 "AND N.CODPROD = I.CODPROD) AS LIVRE "
                 "FROM PEDIDOI I JOIN PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO "
                 "AND C.CODPEDIDO = I.CODPEDIDO LEFT JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD "
                 "WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = '55' AND (I.CODPEDIDO = :P OR I.CODPEDIDO = :O) "
                 "AND COALESCE(I.CANCELADO, 'N') = 'N' AND COALESCE(C.CODPEDIDOVENDA, '') = '' "
                 "ORDER BY I.CODPEDIDO, I.SEQUENCIA, I.CODPROD"_s,
                 {{u"LOGADA"_s, Logada}, {u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"O"_s, Original}});
}

// Matches just the item with CODGRADE '0000'; a product released only under other grades gives
// nullopt.
std::optional<TBaixaItemSaida> TConsultasSaidaPedidos::BaixaDoItem(const QString& CodEmpresa,
                                                                   const QString& CodAutorizacao,
                                                                   const QString& CodProd, const QString& CodPedido)
{
    TSQLQuery a(conexao_);
    db::Abrir(a, u"SELECT I.CODGRADE, P.GRADE, P.CODPRODBAIXA FROM PEDIDOI I LEFT JOIN PRODUTO P "
                 "ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = '66' AND I.CODPEDIDO = :A "
                 "AND I.CODGRADE = '0000' AND I.CODPROD = :PR AND I.CODPEDIDOANT = :PA"_s,
                 {{u"E"_s, CodEmpresa}, {u"A"_s, CodAutorizacao}, {u"PR"_s, CodProd}, {u"PA"_s, CodPedido}});
    if (a.IsEmpty())
        return std::nullopt;
    // A product missing from PRODUTO still gets here, because of the LEFT JOIN, with its two
    // columns null.
    return TBaixaItemSaida{a.FieldByName(u"CODGRADE"_s).AsString(), a.FieldByName(u"GRADE"_s).AsInteger(),
                           a.FieldByName(u"CODPRODBAIXA"_s).AsString()};
}

void TConsultasSaidaPedidos::AbreItensDaAutorizacao(TSQLQuery& q, const QString& EmpresaVendido,
                                                    const QString& CodEmpresa, const QString& CodAutorizacao,
                                                    const QString& CodPedido)
{
    // SALDO is what the sold item still has to deliver: 10 sold and 4 delivered give 6. Null
    // quantities count as 0, but SALDO itself is null when EmpresaVendido has no matching item of
    // that product and grade. Stock comes from the authorisation's own branch, and the free
    // description is sought under the sold order's code, not the authorisation's.
    db::Abrir(q, u"SELECT I.CODPROD, I.CODGRADE, I.PRECOUNIT, I.TOTALITEM, I.QUANTIDADE, PR.DESCRICAO, "
                 "(SELECT FIRST 1 CP.ESTOQUE FROM COMPPROD CP WHERE CP.CODEMPRESA = I.CODEMPRESA "
                 "AND CP.CODPROD = I.CODPROD AND CP.CODGRADE = I.CODGRADE) AS ESTOQUE, "
                 "(SELECT FIRST 1 COALESCE(N.LINHA1, '') || COALESCE(N.LINHA2, '') || COALESCE(N.LINHA3, '') "
                 "FROM PRDNCAD N WHERE N.CODEMPRESA = I.CODEMPRESA AND N.CODPEDIDO = I.CODPEDIDOANT "
                 "AND N.CODPROD = I.CODPROD) AS LIVRE, "
                 "(SELECT FIRST 1 COALESCE(V.QUANTIDADE, 0) - COALESCE(V.QTDEENTREGUE, 0) FROM PEDIDOI V "
                 "WHERE V.CODEMPRESA = :EV AND V.TIPOPEDIDO = '55' AND V.CODPEDIDO = I.CODPEDIDOANT "
                 "AND V.CODGRADE = I.CODGRADE AND V.CODPROD = I.CODPROD) AS SALDO "
                 "FROM PEDIDOI I LEFT JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E "
                 "AND I.TIPOPEDIDO = '66' AND I.CODPEDIDO = :A AND I.CODPEDIDOANT = :PA "
                 "AND COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY I.SEQUENCIA"_s,
                 {{u"EV"_s, EmpresaVendido}, {u"E"_s, CodEmpresa}, {u"A"_s, CodAutorizacao}, {u"PA"_s, CodPedido}});
}

void TConsultasSaidaPedidos::AbreAutorizacoesPeriodo(TSQLQuery& q, const QString& CodEmpresa, const QDate& Inicio,
                                                     const QDate& Fim)
{
    // BETWEEN includes both ends, so the same day as Inicio and Fim covers that day from 00:00:00
    // to 23:59:59. An Inicio later than Fim finds nothing.
    db::Abrir(q, u"SELECT P.CODEMPRESA, P.CODPEDIDO, P.DATAPEDIDO, P.OBSERVACAO1, C.NOME FROM PEDIDOC P "
                 "LEFT JOIN CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = '66' "
                 "AND P.DATAPEDIDO BETWEEN :I AND :F AND COALESCE(P.FATURADO, '') <> 'X' "
                 "ORDER BY P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO"_s,
                 {{u"E"_s, CodEmpresa},
                  {u"I"_s, QDateTime(Inicio, QTime(0, 0))},
                  {u"F"_s, QDateTime(Fim, QTime(23, 59, 59))}});
}

void TConsultasSaidaPedidos::AbreAutorizacoesDoPedido(TSQLQuery& q, const QString& CodPedido,
                                                      const QString& CodEmpresa, bool OutrasFiliais)
{
    q.SQL() << u"SELECT I.CODPEDIDO, C.DATAPEDIDO, C.CODEMPRESA FROM PEDIDOI I LEFT JOIN PEDIDOC C "
               "ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODPEDIDO = I.CODPEDIDO "
               "WHERE I.TIPOPEDIDO = '66' AND I.CODPEDIDOANT = :P AND COALESCE(C.FATURADO, 'N') <> 'X' "
               "AND COALESCE(I.CANCELADO, 'N') = 'N'"_s;
    // The :E parameter exists only when this condition is added, so it is bound here and not with
    // :P below.
    if (!OutrasFiliais) {
        q.SQL() << u"AND I.CODEMPRESA = :E"_s;
        q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    }
    // The rows read are items, so the grouping reduces them to one per authorisation: three
    // products of the order released together show once. CODEMPRESA in the group keeps equal codes
    // of different branches apart.
    q.SQL() << u"GROUP BY I.CODPEDIDO, C.DATAPEDIDO, C.CODEMPRESA ORDER BY C.DATAPEDIDO"_s;
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
}
