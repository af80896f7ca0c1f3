/*
 * Lists the coupons and consumer invoices of a period that can still be imported into an order or
 * invoice. Each listing builds its own SELECT, adds the shared condition that drops documents
 * already used, and opens the caller's query through one helper that fills the period and the
 * branch. The caller then reads the rows from that query. Cancelled documents are left out, and so
 * are those whose client is not registered, because the client is reached by an inner join.
 */
#include "invoicing/dialogs/imports/consultas_cupom_fiscal.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

#include <QDateTime>

namespace consultasCupomDetalhe {

// The coupon's order was neither imported by another order nor put into an
// invoice that still stands; Numero is the SQL of the order number, Filial
// that of the coupon's branch.
QString naoUsado(const QString& Numero, const QString& Filial)
{
    // Both arguments are pasted into the statement as SQL, so they must be column expressions or a
    // parameter name, never typed values. They are used in both subqueries, which is why one call
    // with the two arguments fills all places. A null CANCELADO counts as not cancelled, so such
    // an invoice still blocks the coupon.
    return QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PEDIDOC I WHERE I.TIPOPEDIDOIMPORTADO = '56' AND "
                          "I.CODPEDIDOIMPORTADO = %1 AND I.CODEMPRESAIMPORTADO = %2) AND NOT EXISTS (SELECT 1 FROM "
                          "NFEPEDI X INNER JOIN NFSAIDC M ON M.NUMNF = X.NUMNF AND M.SERIE = X.SERIE AND "
                          "M.CODEMPRESA = X.CODEMPRESA WHERE X.CODPEDIDO = %1 AND X.TIPOPEDIDO = '56' AND "
                          "X.CODEMPRESAPEDIDO = %2 AND COALESCE(M.CANCELADO, 'N') <> 'S')")
        .arg(Numero, Filial);
}

// Every statement passed here must contain the parameters INICIO, FIM and CODEMPRESA. Both dates
// go in at midnight and the statements cast their column to DATE, so a coupon issued at 18:30 on
// the last day is still inside the period.
void abrePeriodo(TSQLQuery& q, const QString& Sql, const QDate& Inicio, const QDate& Fim, const QString& CodEmpresa)
{
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("INICIO")).SetAsDateTime(QDateTime(Inicio, QTime()));
    q.ParamByName(QStringLiteral("FIM")).SetAsDateTime(QDateTime(Fim, QTime()));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
}

}  // namespace consultasCupomDetalhe

using namespace consultasCupomDetalhe;

bool TConsultasCupomFiscal::EncerraTemFilial()
{
    // Asks the database catalogue whether the table has the branch column. The field name is
    // trimmed because the catalogue pads names with blanks.
    const QVariant colunas = db::PrimeiroValor(
        conexao_, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'ENCERRA' AND "
                                 "TRIM(RDB$FIELD_NAME) = 'CODEMPRESA'"));
    return static_cast<int>(db::comoInteiro(colunas)) > 0;
}

void TConsultasCupomFiscal::AbreCuponsECF(TSQLQuery& q, const QDate& Inicio, const QDate& Fim,
                                          const QString& CodEmpresa, bool ComFilial)
{
    // Rebuilds the order number of a coupon from the third and fourth characters of the register
    // code followed by the coupon number: PDV "0012" with coupon "000345" gives "12000345".
    const QString numero = QStringLiteral("SUBSTRING(E.PDV FROM 3 FOR 2) || E.CUPOM");
    // ComFilial must be true only where ENCERRA has the branch column, as EncerraTemFilial tells,
    // or the statement fails. Without the column the coupons are not filtered by branch, and the
    // branch given serves only in the test of use, which also keeps the CODEMPRESA parameter
    // present in the text.
    abrePeriodo(q,
                QStringLiteral("SELECT E.PDV, E.CODCLIENTE || ' - ' || C.NOME AS CLIENTE, E.CUPOM, E.DT_MOVIMENTO, "
                               "E.TOTALVENDA FROM ENCERRA E INNER JOIN CLIENTE C ON C.CODCLIENTE = E.CODCLIENTE "
                               "WHERE COALESCE(E.CANCELADO, 'N') = 'N' AND CAST(E.DT_MOVIMENTO AS DATE) BETWEEN "
                               ":INICIO AND :FIM AND E.FLAG = 'S'")
                    + (ComFilial ? QStringLiteral(" AND E.CODEMPRESA = :CODEMPRESA") : QString())
                    + naoUsado(numero, ComFilial ? QStringLiteral("E.CODEMPRESA") : QStringLiteral(":CODEMPRESA"))
                    + QStringLiteral(" ORDER BY E.DT_MOVIMENTO, E.PDV, E.CUPOM DESC"),
                Inicio, Fim, CodEmpresa);
}

void TConsultasCupomFiscal::AbreCuponsSAT(TSQLQuery& q, const QDate& Inicio, const QDate& Fim,
                                          const QString& CodEmpresa)
{
    // The internal coupon number is itself the order number here, so it goes to the test of use
    // without being rebuilt.
    abrePeriodo(q,
                QStringLiteral("SELECT S.NUMCUPOMINTERNO, S.CODCLIENTE || ' - ' || C.NOME AS CLIENTE, S.NUMEROSERIE, "
                               "S.NUMCUPOMSAT, S.DT_EMISSAO FROM CFESATC S INNER JOIN CLIENTE C ON C.CODCLIENTE = "
                               "S.CODCLIENTE WHERE COALESCE(S.CANCELADO, 'N') = 'N' AND CAST(S.DT_EMISSAO AS DATE) "
                               "BETWEEN :INICIO AND :FIM AND S.CODEMPRESA = :CODEMPRESA")
                    + naoUsado(QStringLiteral("S.NUMCUPOMINTERNO"), QStringLiteral("S.CODEMPRESA"))
                    + QStringLiteral(" ORDER BY S.NUMEROSERIE, S.NUMCUPOMSAT"),
                Inicio, Fim, CodEmpresa);
}

void TConsultasCupomFiscal::AbreNFCe(TSQLQuery& q, const QDate& Inicio, const QDate& Fim, const QString& CodEmpresa)
{
    // Starts from the issued invoices and requires their order to match in number, type, branch
    // and client and to be marked as invoiced. Only type 56 is taken, the same type that the test
    // of use looks for.
    abrePeriodo(q,
                QStringLiteral("SELECT N.SERIE, N.NUMNF, N.CODCLIENTE || ' - ' || C.NOME AS CLIENTE, N.DT_EMISSAO, "
                               "N.CODPEDIDO, N.CODCLIENTE, N.TIPOPEDIDO FROM NFSAIDC N INNER JOIN CLIENTE C ON "
                               "C.CODCLIENTE = N.CODCLIENTE INNER JOIN PEDIDOC P ON P.CODPEDIDO = N.CODPEDIDO AND "
                               "P.TIPOPEDIDO = N.TIPOPEDIDO AND P.CODEMPRESA = N.CODEMPRESA AND P.CODCLIENTE = "
                               "N.CODCLIENTE WHERE COALESCE(N.CANCELADO, 'N') = 'N' AND CAST(N.DT_EMISSAO AS DATE) "
                               "BETWEEN :INICIO AND :FIM AND N.CODEMPRESA = :CODEMPRESA AND N.TIPOPEDIDO = '56' AND "
                               "P.FATURADO = 'S'")
                    + naoUsado(QStringLiteral("N.CODPEDIDO"), QStringLiteral("N.CODEMPRESA"))
                    + QStringLiteral(" ORDER BY N.SERIE, N.NUMNF"),
                Inicio, Fim, CodEmpresa);
}
