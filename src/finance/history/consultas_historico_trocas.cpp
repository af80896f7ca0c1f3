/*
 * Builds the query behind a customer's exchange history, runs it and turns its rows into
 * TTrocaHistorico values. Trocas takes the text from PSqlTrocas, binds customer and branch, and
 * reads the result by column position, so the SELECT list and the field reads in the loop must
 * change together. Nothing but the connection is kept between calls.
 */
#include "finance/history/consultas_historico_trocas.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

QString TConsultasHistoricoTrocas::PSqlTrocas()
{
    // Both halves of the UNION must give the same eight columns in the same order. The second half
    // has no sale order, so it puts '' and 0 there, and it adds up the items of one exchange that
    // came from one order: items of 10 and 25 give one row with 35. The 7 in ORDER BY is the
    // exchange code column.
    return u"SELECT P.TIPOPEDIDO, P.DATAPEDIDO, P.CODPEDIDOORIGINAL,\r"
           u"  (SELECT FIRST 1 O.TOTALPEDIDO FROM PEDIDOC O WHERE O.CODEMPRESA = P.CODEMPRESA\r"
           u"     AND O.TIPOPEDIDO = P.TIPOPEDIDO AND O.CODPEDIDO = P.CODPEDIDOORIGINAL) AS VALORORIGINAL,\r"
           u"  P.CODPEDIDOVENDA,\r"
           u"  (SELECT FIRST 1 V.TOTALPEDIDO FROM PEDIDOC V WHERE V.CODEMPRESA = P.CODEMPRESA\r"
           u"     AND V.TIPOPEDIDO = P.TIPOPEDIDO AND V.CODPEDIDO = P.CODPEDIDOVENDA) AS VALORVENDA,\r"
           u"  P.CODPEDIDO AS CODPEDIDOTROCA, P.TOTALPEDIDO AS VALORTROCA\r"
           u"FROM PEDIDOC P\r"
           u"WHERE P.CODEMPRESA = :PCODEMPRESA AND P.CODCLIENTE = :PCODCLIENTE\r"
           u"  AND P.CODPEDIDOVENDA IS NOT NULL AND P.CODPEDIDOVENDA <> ''\r"
           u"  AND COALESCE(P.FATURADO, 'N') <> 'X'\r"
           u"UNION ALL\r"
           u"SELECT TI.TIPODOCTOORIGEM, TC.DATA, TI.CODDOCTOORIGEM, PO.TOTALPEDIDO, '', 0, TI.IDTROCA,\r"
           u"  SUM(TI.VALOR)\r"
           u"FROM TROCA_ITEM TI\r"
           u"  LEFT JOIN TROCA_CAB TC ON TC.IDTROCA = TI.IDTROCA\r"
           u"  INNER JOIN PEDIDOC PO ON PO.CODPEDIDO = TI.CODDOCTOORIGEM AND PO.TIPOPEDIDO = TI.TIPODOCTOORIGEM\r"
           u"    AND PO.CODEMPRESA = TI.CODEMPRESADOCTOORIGEM\r"
           u"WHERE TC.CODEMPRESA = :PCODEMPRESA AND TI.CODCLIENTEORIGEM = :PCODCLIENTE\r"
           u"  AND COALESCE(TI.CODDOCTOORIGEM, '') <> '' AND COALESCE(PO.FATURADO, 'N') <> 'X'\r"
           u"GROUP BY TI.TIPODOCTOORIGEM, TC.DATA, TI.CODDOCTOORIGEM, PO.TOTALPEDIDO, TI.IDTROCA\r"
           u"ORDER BY 7 DESC"_s;
}

QList<TTrocaHistorico> TConsultasHistoricoTrocas::Trocas(const QString& CodCliente, const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << PSqlTrocas();
    // Each parameter name occurs in both halves of the UNION but is set once by name.
    q.ParamByName(u"PCODCLIENTE"_s).SetAsString(CodCliente);
    q.ParamByName(u"PCODEMPRESA"_s).SetAsString(CodEmpresa);
    q.Open();
    QList<TTrocaHistorico> trocas;
    for (; !q.Eof(); q.Next()) {
        TTrocaHistorico t;
        t.TipoPedido = q.Fields(0).AsString();
        t.DataPedido = q.Fields(1).AsDateTime().date();
        t.CodPedidoOriginal = q.Fields(2).AsString();
        t.TotalPedido = q.Fields(3).AsFloat();
        t.CodPedidoVenda = q.Fields(4).AsString();
        t.ValorVenda = q.Fields(5).AsFloat();
        t.CodPedidoTroca = q.Fields(6).AsString();
        t.ValorTroca = q.Fields(7).AsFloat();
        trocas.append(t);
    }
    q.Close();
    return trocas;
}
