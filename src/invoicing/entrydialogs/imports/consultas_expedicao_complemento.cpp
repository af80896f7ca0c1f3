/*
 * Builds the queries that back the checks on a DAV: one for its totals and payments, one for the
 * lot and serial reservations of its products. Both share the same document filter and the same
 * parameter binding, and both rely on the alias C for PEDIDOC, which the filter and the payment
 * subqueries refer to. The SQL is appended to the caller's query, so that must start without text;
 * the parameters are bound after it is complete and before opening.
 */
#include "invoicing/entrydialogs/imports/consultas_expedicao_complemento.h"

#include "core/db/sql_query.h"

namespace consultasExpedicaoDetalhe {

// One payment table of a DAV: the sum of its value columns.
QString somaPagamento(const QString& Tabela, const QString& Colunas)
{
    // %1 is the table and %2 the summed expression. The subquery is tied to the outer C row by
    // branch and ID_DAVPV, and the outer COALESCE turns a table without rows for this DAV into 0,
    // since one null term would make the whole payment sum null.
    return QStringLiteral("COALESCE((SELECT SUM(%2) FROM %1 X WHERE X.CODEMPRESA = C.CODEMPRESA AND X.ID_DAVPV = "
                          "C.ID_DAVPV), 0)")
        .arg(Tabela, Colunas);
}

// Binds the parameters named in kDocumento; the names here and there must change together.
void chaves(TSQLQuery& q, const QString& Empresa, const QString& Tipo, const QString& Pedido)
{
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Empresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(Tipo);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(Pedido);
}

// An order without an ID_DAVPV, null or blank, matches nothing, so callers see an empty result
// just as for an unknown document.
const QString kDocumento = QStringLiteral(
    "C.CODEMPRESA = :PCODEMPRESA AND C.TIPOPEDIDO = :PTIPOPEDIDO AND C.CODPEDIDO = :PCODPEDIDO AND "
    "C.ID_DAVPV IS NOT NULL AND C.ID_DAVPV <> ''");

}  // namespace consultasExpedicaoDetalhe

using namespace consultasExpedicaoDetalhe;

void TConsultasExpedicaoComplemento::AbreTotais(TSQLQuery& totais, const QString& CodEmpresa,
                                                const QString& TipoPedido, const QString& CodPedido)
{
    const QString& documento = kDocumento;
    // Each payment table contributes one subquery to the sum. Nulls are replaced per column as
    // well, so a manual receivable with 80 in VALORRECEBER and a null VALORENTRADA still counts as
    // 80.
    const QString pagamentos =
        somaPagamento(QStringLiteral("DAVPV_CREDITO"), QStringLiteral("COALESCE(X.VALORRESERVADO, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_DEPOSITO"), QStringLiteral("COALESCE(X.VALOR, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_DINHEIRO"), QStringLiteral("COALESCE(X.VALOR, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_FINANCIAMENTO"), QStringLiteral("COALESCE(X.VALOR, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_RECEBER"), QStringLiteral("COALESCE(X.VALOR, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_RECEBERMANUALCAB"),
                      QStringLiteral("COALESCE(X.VALORRECEBER, 0) + COALESCE(X.VALORENTRADA, 0)")) +
        " + " + somaPagamento(QStringLiteral("DAVPV_TICKET"), QStringLiteral("COALESCE(X.VALORUNITARIO, 0)")) +
        " + " + somaPagamento(QStringLiteral("DAVPV_CARTAO"), QStringLiteral("COALESCE(X.VLRCARTAO, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_CHEQUE"), QStringLiteral("COALESCE(X.VLRCHEQUE, 0)")) + " + " +
        somaPagamento(QStringLiteral("DAVPV_CONVENIO"), QStringLiteral("COALESCE(X.VALOR, 0)"));
    // The + operators bind before <<, so the pieces are joined into one string and added to the
    // SQL in a single step.
    totais.SQL() << QStringLiteral("SELECT COALESCE((SELECT SUM(I.TOTALRATEADO) FROM PEDIDOI I WHERE I.CODEMPRESA = "
                                   "C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO), 0) AS "
                                   "TOTALPEDIDO, ") +
                        pagamentos + QStringLiteral(" AS VLRPAGAMENTO, C.FRETE, C.TIPOFRETE FROM PEDIDOC C WHERE ") +
                        documento;
    chaves(totais, CodEmpresa, TipoPedido, CodPedido);
    totais.Open();
}

void TConsultasExpedicaoComplemento::AbreReservas(TSQLQuery& reservas, const QString& CodEmpresa,
                                                  const QString& TipoPedido, const QString& CodPedido)
{
    const QString& documento = kDocumento;
    // Lots and serials are read through subqueries instead of joins, which would repeat the item
    // rows and inflate SUM(I.QUANTIDADE). Two lines of the same product with 2 and 3 units give
    // one row with QUANTIDADE 5, set against the product's whole reserved quantity. The C columns
    // stand in the GROUP BY because the subqueries refer to them. The EXISTS leaves out products
    // that have no reservation, so an empty result means that no item has one.
    reservas.SQL() << QStringLiteral(
                          "SELECT I.CODPROD, COALESCE(P.CONTROLELOTE, 'N') AS LOTE, COALESCE(P.CONTROLESERIE, 'N') AS "
                          "SERIE, SUM(I.QUANTIDADE) AS QUANTIDADE, "
                          "COALESCE((SELECT SUM(L.QUANTRESERVADA) FROM LOTEMOVBAIXA L WHERE L.CODEMPRESA = "
                          "C.CODEMPRESA AND L.TIPOMOV = C.TIPOPEDIDO AND L.DOCUMENTO = C.CODPEDIDO AND L.CODPROD = "
                          "I.CODPROD), 0) AS QNTLOTE, "
                          "(SELECT COUNT(S.NUMSERIE) FROM CONTSER S WHERE S.CODPROD = I.CODPROD AND S.TIPODOCRESERVA = "
                          "C.TIPOPEDIDO AND S.DOCTORESERVA = C.CODPEDIDO AND S.CODEMPRESA = C.CODEMPRESA) AS QNTSERIE "
                          "FROM PEDIDOC C INNER JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = "
                          "C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO INNER JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                          "WHERE ") +
                      documento +
                      QStringLiteral(" AND EXISTS (SELECT 1 FROM RESERVASC RC INNER JOIN RESERVASI RI ON "
                                     "RI.CODRESERVA = RC.CODRESERVA WHERE RC.CODEMPRESA = C.CODEMPRESA AND "
                                     "RC.CODPEDIDO = C.CODPEDIDO AND RI.CODPROD = I.CODPROD) "
                                     "GROUP BY I.CODPROD, P.CONTROLELOTE, P.CONTROLESERIE, C.CODEMPRESA, C.TIPOPEDIDO, "
                                     "C.CODPEDIDO ORDER BY I.CODPROD");
    chaves(reservas, CodEmpresa, TipoPedido, CodPedido);
    reservas.Open();
}
