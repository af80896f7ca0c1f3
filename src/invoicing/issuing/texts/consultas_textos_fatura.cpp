/*
 * Runs the joined reads behind an invoice's tax texts: the items under ST, the PIS/COFINS split,
 * the origin invoice, the ICMS of a coupon and the fiscal classes. The methods are independent of
 * one another; each binds its keys as named parameters and leaves the open result in the query it
 * was given. Most pass fixed SQL to consultaFatura::reabre, while the origin invoice read builds
 * its text at run time and prepares the query itself. Since a call replaces the previous result, a
 * caller that is still walking one read needs a second query for the next.
 */
#include "invoicing/issuing/texts/consultas_textos_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

// Items whose product and grade have no COMPPROD row in the branch drop out, as there is no cost
// to multiply. A product without a main supplier, or with a supplier whose state is not found,
// stays in the result with a NULL ALIQFORNEC.
void TConsultasTextosFatura::AbreSTCustoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    // The FILIAIS join supplies no column; it only requires the branch to exist. An empty
    // CANCELADO or FATURADO flag counts as 'N', so such rows are kept. The parameter names must
    // match those chavePedidoP binds.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT PEDIDOI.QUANTIDADE * COMPPROD.PRECOCUSTO AS CUSTO, PEDIDOI.ALIQIPI, PRODUTO.LUCROSUBSTRIB, "
        "ESTADOS.ALIQICM AS ALIQFORNEC FROM PEDIDOC "
        "JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO "
        "AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
        "JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "JOIN COMPPROD ON COMPPROD.CODPROD = PEDIDOI.CODPROD AND COMPPROD.CODEMPRESA = PEDIDOI.CODEMPRESA "
        "AND COMPPROD.CODGRADE = PEDIDOI.CODGRADE "
        "JOIN FILIAIS ON FILIAIS.CODEMPRESA = PEDIDOC.CODEMPRESA "
        "LEFT JOIN FORNECE ON FORNECE.CODFORNEC = PRODUTO.PRINCIPALFORNEC "
        "LEFT JOIN ESTADOS ON ESTADOS.ESTADO = FORNECE.ESTADO "
        "WHERE PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.TIPOPEDIDO = :PTIPOPEDIDO AND PEDIDOC.CODPEDIDO = :PCODPEDIDO "
        "AND PRODUTO.SUBSTRIB = 'S' AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'"),
        consultaFatura::chavePedidoP(CodEmpresa, TipoPedido, CodPedido));
}

// One row per product and grade: two lines of 4 and 6 units come back as a single quantity of 10.
// COMPPROD supplies no column here, yet a product without a row for the branch and grade is still
// left out.
void TConsultasTextosFatura::AbreSTUltimaEntrada(TSQLQuery& Query, const QString& CodEmpresa,
                                                 const QString& TipoPedido, const QString& CodPedido)
{
    // The aliases give the free fields the names ALIQIPI and ALIQICM, which
    // AbreUltimaEntradaDoProduto also returns. Each column selected outside the SUM has to be
    // repeated in the GROUP BY.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PRODUTO.PR_ULT_ENT1 AS PRECONF, PRODUTO.CAMPOLIVRE3 AS ALIQIPI, "
        "PRODUTO.CAMPOLIVRE2 AS ALIQICM, PRODUTO.LUCROSUBSTRIB, SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE FROM PEDIDOC "
        "JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO "
        "AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
        "JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "JOIN COMPPROD ON COMPPROD.CODPROD = PEDIDOI.CODPROD AND COMPPROD.CODEMPRESA = PEDIDOI.CODEMPRESA "
        "AND COMPPROD.CODGRADE = PEDIDOI.CODGRADE "
        "WHERE PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.TIPOPEDIDO = :PTIPOPEDIDO AND PEDIDOC.CODPEDIDO = :PCODPEDIDO "
        "AND PRODUTO.SUBSTRIB = 'S' AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' "
        "GROUP BY PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PRODUTO.PR_ULT_ENT1, PRODUTO.CAMPOLIVRE3, PRODUTO.CAMPOLIVRE2, "
        "PRODUTO.LUCROSUBSTRIB"),
        consultaFatura::chavePedidoP(CodEmpresa, TipoPedido, CodPedido));
}

// The newest entry comes first and NUMORD decides between entries of the same date, so FIRST 1
// picks a single one. There is no branch filter: the entry may belong to any branch. A product
// without an entry up to DataMov gives no row.
void TConsultasTextosFatura::AbreUltimaEntradaDoProduto(TSQLQuery& Query, const QString& CodProd,
                                                        const QString& CodGrade, const QDateTime& DataMov)
{
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT FIRST 1 NFENTRI.PRECONF, NFENTRI.ALIQIPI, NFENTRI.ALIQICM FROM NFENTRI JOIN NFENTRC ON "
        "NFENTRC.CODEMPRESA = NFENTRI.CODEMPRESA AND NFENTRC.NUMERONF = NFENTRI.NUMERONF AND NFENTRC.CODFORNEC = "
        "NFENTRI.CODFORNEC WHERE NFENTRI.CODPROD = :CODPROD AND NFENTRI.CODGRADE = :CODGRADE AND NFENTRC.DT_ENTRADA <= "
        ":DATAMOV ORDER BY NFENTRC.DT_ENTRADA DESC, NFENTRC.NUMORD DESC"),
        {{QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("CODGRADE"), CodGrade},
         {QStringLiteral("DATAMOV"), DataMov}});
}

// Without a GROUP BY there is always exactly one row, even for an order without items, so the
// caller must test the two sums for NULL rather than look for an empty result.
void TConsultasTextosFatura::AbrePisCofinsDoPedido(TSQLQuery& Query, const QString& CodEmpresa,
                                                   const QString& TipoPedido, const QString& CodPedido)
{
    // The COALESCE sends items with no fiscal class or no flag to TRIBUTADO, so each item lands in
    // exactly one sum. With 2 x 50.00 unclassified and 1 x 30.00 flagged '0', TRIBUTADO is 100.00
    // and RETENCAO 30.00. The values are gross, before discounts.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT SUM(CASE WHEN COALESCE(CLASFISC.PISCONFRETIDO, '') <> '0' THEN PEDIDOI.QUANTIDADE * PEDIDOI.PRECOUNIT END) "
        "AS TRIBUTADO, SUM(CASE WHEN CLASFISC.PISCONFRETIDO = '0' THEN PEDIDOI.QUANTIDADE * PEDIDOI.PRECOUNIT END) AS "
        "RETENCAO FROM PEDIDOC JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = "
        "PEDIDOC.TIPOPEDIDO AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "LEFT JOIN CLASFISC ON CLASFISC.CODCLASFIS = PRODUTO.CODCLASFIS WHERE PEDIDOC.CODEMPRESA = :PCODEMPRESA AND "
        "PEDIDOC.TIPOPEDIDO = :PTIPOPEDIDO AND PEDIDOC.CODPEDIDO = :PCODPEDIDO AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' "
        "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"),
        consultaFatura::chavePedidoP(CodEmpresa, TipoPedido, CodPedido));
}

void TConsultasTextosFatura::AbreDadosNotaOrigem(TSQLQuery& Query, const QString& NumeroDocto, const QString& Serie,
                                                 const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, const std::optional<QString>& NumNfSaida)
{
    // The supplier is found through the CODFORNEC of the order's customer. If that customer has
    // none, the comparison is with NULL and this half returns nothing.
    QString sql = QStringLiteral(
        "SELECT NFENTRC.DT_EMISSAO, NFENTRC.TOTALNF FROM NFENTRC WHERE NFENTRC.NUMERONF = :NUMERODOCTO "
        "AND NFENTRC.SERIE = :SERIE AND NFENTRC.CODFORNEC = (SELECT FIRST 1 CLIENTE.CODFORNEC FROM PEDIDOC "
        "JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND "
        "PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOC.CODPEDIDO = :CODPEDIDO)");
    // The second half reuses :CODEMPRESA and :SERIE and adds only :NUMERONF. UNION ALL keeps both
    // matches, with no order set between them.
    if (NumNfSaida)
        sql += QStringLiteral(" UNION ALL SELECT NFSAIDC.DT_EMISSAO, NFSAIDC.TOTALNF FROM NFSAIDC WHERE "
                              "NFSAIDC.CODEMPRESA = :CODEMPRESA AND NFSAIDC.NUMNF = :NUMERONF AND NFSAIDC.SERIE = :SERIE");
    // The text must be in place before the parameters are set, because they are looked up by the
    // names found in it.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << sql;
    Query.ParamByName(QStringLiteral("NUMERODOCTO")).SetAsString(NumeroDocto);
    Query.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    // :NUMERONF exists only when the second half was added, so this condition must stay the same
    // as the one above.
    if (NumNfSaida)
        Query.ParamByName(QStringLiteral("NUMERONF")).SetAsString(*NumNfSaida);
    Query.Open();
}

// The surcharge and discount belong to the whole coupon and repeat on each of its lines, so they
// must be taken once and not summed. A coupon without its ENCERRA row returns nothing.
void TConsultasTextosFatura::AbreIcmsCupom(TSQLQuery& Query, const QString& CodEmpresa, const QString& Pdv,
                                           const QString& Cupom)
{
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT VENDPDV.ALIQICMS, (VENDPDV.QUANTIDADE * VENDPDV.VLRUNIT - COALESCE(VENDPDV.VLRDESC, 0)) AS TOTALITEM, "
        "ENCERRA.VLRACRESCIMO, ENCERRA.VLRDESCONTO FROM VENDPDV JOIN ENCERRA ON ENCERRA.CODEMPRESA = VENDPDV.CODEMPRESA "
        "AND ENCERRA.PDV = VENDPDV.PDV AND ENCERRA.CUPOM = VENDPDV.CUPOM WHERE VENDPDV.CODEMPRESA = :PCODEMPRESA AND "
        "VENDPDV.PDV = :PPDV AND VENDPDV.CUPOM = :PCUPOM"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PPDV"), Pdv},
         {QStringLiteral("PCUPOM"), Cupom}});
}

// The order type is fixed in the text, which is why the caller passes none. Products without a
// matching fiscal class are left out by the inner join.
void TConsultasTextosFatura::AbreClassificacoesDoPedido(TSQLQuery& Query, const QString& CodEmpresa,
                                                        const QString& CodPedido)
{
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT DISTINCT CLASFISC.CODCLASFIS, CLASFISC.CODNBM FROM PEDIDOI JOIN PRODUTO ON PRODUTO.CODPROD = "
        "PEDIDOI.CODPROD JOIN CLASFISC ON CLASFISC.CODCLASFIS = PRODUTO.CODCLASFIS WHERE PEDIDOI.CODEMPRESA = "
        ":CODEMPRESA AND PEDIDOI.TIPOPEDIDO = '51' AND PEDIDOI.CODPEDIDO = :CODPEDIDO AND "
        "COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODPEDIDO"), CodPedido}});
}
