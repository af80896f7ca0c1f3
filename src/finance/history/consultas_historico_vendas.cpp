/*
 * Builds one large UNION ALL query for the item lines a customer bought or returned and copies its
 * result into a client data set. AbreVendas drives it: it reads the sales operations and the
 * return operations, hands both lists to ConsultaVendas and passes the text and parameters on to
 * the copy. The helpers above the class write the SQL pieces that the two order parts share, so
 * these differ in the source of the description and in how they treat PRDNCAD. All three parts
 * must keep the same 24 columns in the same order.
 */
#include "finance/history/consultas_historico_vendas.h"

#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "params/faturamento/cdoperc.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A return's quantity or value counts against the sales.
QString comSinal(const QString& Operacao, const QString& Devolucoes, const QString& Expressao)
{
    // The expression is put in parentheses so that the minus sign covers the whole of it: a return
    // of 2 pieces at 10 gives -(10 * 2), that is -20. An operation that is null matches no list
    // and falls to the ELSE, keeping its sign.
    return u"CASE WHEN "_s + Operacao + u" IN "_s + Devolucoes + u" THEN -("_s + Expressao + u") ELSE ("_s
           + Expressao + u") END"_s;
}

// The order's observation: its first line when filled, else the start of
// its text followed by the other two lines.
const QString kObservacaoPedido =
    u"CAST(CASE WHEN COALESCE(PEDIDOC.OBSERVACAO1, '') <> '' THEN PEDIDOC.OBSERVACAO1 "
    u"ELSE CAST(SUBSTRING(PEDIDOC.OBSERVACAO FROM 1 FOR 380) AS VARCHAR(380)) || COALESCE(PEDIDOC.OBSERVACAO2, '') "
    u"|| COALESCE(PEDIDOC.OBSERVACAO3, '') END AS VARCHAR(500))"_s;

// The columns of an order line, the description given.
QString colunasPedido(const QString& Descricao, const QString& Devolucoes)
{
    const QString op = u"PEDIDOC.CODOPER"_s;
    // The text stops after the PRODUTO join so that the caller can add further joins before the
    // WHERE. It already selects from CONDPAG and GRADE, so kJuncoesFinais has to follow, and a
    // Descricao taken from another table needs that table joined too. PRAZO is null when the
    // payment term has no CONDPAG row, because joining text with a null gives null. A column added
    // here must also go into the return invoice part and the GROUP BY numbers.
    return u"SELECT PEDIDOC.CODEMPRESA, PEDIDOC.DATAPEDIDO, PEDIDOC.CODPEDIDO, PEDIDOC.QUEMCOMPROU,\r"
           u"  PEDIDOC.CODPRAZO || ' - ' || CONDPAG.DESCRICAO AS PRAZO, PEDIDOC.DESCONTOVLR, PEDIDOI.CODPROD,\r"
           u"  PEDIDOI.ID_ITEM, CAST("_s
           + Descricao + u" AS VARCHAR(50)) AS DESCRICAO, PEDIDOI.UNIDADESAIDA,\r  "_s
           + comSinal(op, Devolucoes, u"PEDIDOI.QUANTIDADE"_s)
           + u" AS QUANTIDADE, PEDIDOI.PRECOUNIT, PEDIDOI.DESCONTOVLR,\r"
             u"  PEDIDOI.DESCONTOPERCENTUAL AS DESCONTOPERC, PEDIDOI.ALIQIPI, "_s
           + comSinal(op, Devolucoes, u"PEDIDOI.TOTALRATEADO"_s) + u" AS TOTALVENDA,\r  "_s + kObservacaoPedido
           + u" AS OBSERVACAO1, PEDIDOC.FATURADO,\r"
             u"  GRADE.DESCRICAO AS DESCRICAOGRADE, PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDOORIGINAL,\r"
             u"  PEDIDOC.CODPEDIDODEVOLUCAO, PEDIDOC.TIPOPEDIDODEVOLUCAO,\r"
             u"  CASE WHEN PEDIDOC.CODOPER IN "_s
           + Devolucoes
           + u" THEN 'S' ELSE 'N' END AS DEVVENDA\r"
             u"FROM PEDIDOC\r"
             u"  INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = "
             u"PEDIDOC.TIPOPEDIDO\r"
             u"    AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO AND PEDIDOI.CODCLIENTE = PEDIDOC.CODCLIENTE\r"
             u"  INNER JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD\r"_s;
}

QString condicoesPedido(const QString& Operacoes)
{
    // Null flags need their own handling here: a bare FATURADO <> 'X' would be unknown for a null
    // and drop the order, so COALESCE reads it as 'N'. A null CANCELADO likewise counts as not
    // cancelled.
    return u"WHERE (PEDIDOI.CANCELADO = 'N' OR PEDIDOI.CANCELADO IS NULL)\r"
           u"  AND PEDIDOC.CODOPER IN "_s
           + Operacoes
           + u"\r  AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'\r"
             u"  AND PEDIDOC.CODCLIENTE = :PCODCLIENTE\r"_s;
}

// LEFT joins, so an order line without a payment term or a grid is still listed.
const QString kJuncoesFinais = u"  LEFT JOIN CONDPAG ON CONDPAG.CODPRAZO = PEDIDOC.CODPRAZO\r"
                               u"  LEFT JOIN GRADE ON GRADE.CODGRADE = PEDIDOI.CODGRADE\r"_s;

}  // namespace

TCondicaoSQL TConsultasHistoricoVendas::ConsultaVendas(const QString& CodCliente, const QStringList& Operacoes,
                                                       const QStringList& Devolucoes, const QString& CodEmpresa)
{
    TCondicaoSQL consulta({}, {{u"PCODCLIENTE"_s, CodCliente}});
    // The two lists use different prefixes, which keeps their parameter names apart. The returned
    // text is placed straight after IN in several parts of the query, while its values are
    // registered once in consulta.
    const QString operacoes = ListaEmParametros(u"POPER"_s, Operacoes, consulta);
    const QString devolucoes = ListaEmParametros(u"PDEV"_s, Devolucoes, consulta);
    const bool porFilial = !CodEmpresa.isEmpty();
    const QString filialPedido = porFilial ? u"  AND PEDIDOC.CODEMPRESA = :PCODEMPRESA\r"_s : QString();
    // The NOT EXISTS in the first part and the PRDNCAD join in the second split the order lines
    // between them, so a line isn't listed twice. The GROUP BY belongs to the second part alone;
    // with no aggregate in it, it folds rows equal in all 24 columns into one. The final ORDER BY
    // sorts the whole union by date and order code; return invoices carry '' as their code and so
    // come before the coded orders of the same date.
    QString sql =
        // Lines of registered products.
        colunasPedido(u"PRODUTO.DESCRICAO"_s, devolucoes) + kJuncoesFinais + condicoesPedido(operacoes)
        + u"  AND NOT EXISTS (SELECT 1 FROM PRDNCAD WHERE PRDNCAD.CODEMPRESA = PEDIDOC.CODEMPRESA\r"
          u"    AND PRDNCAD.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PRDNCAD.CODPEDIDO = PEDIDOC.CODPEDIDO\r"
          u"    AND PRDNCAD.CODPROD = PEDIDOI.CODPROD)\r"_s
        + filialPedido
        + u"UNION ALL\r"_s
        // Lines of products typed in the order (not registered).
        + colunasPedido(u"PRDNCAD.LINHA1"_s, devolucoes)
        + u"  INNER JOIN PRDNCAD ON PRDNCAD.CODEMPRESA = PEDIDOC.CODEMPRESA AND PRDNCAD.TIPOPEDIDO = "
          u"PEDIDOC.TIPOPEDIDO\r"
          u"    AND PRDNCAD.CODPEDIDO = PEDIDOC.CODPEDIDO AND PRDNCAD.CODPROD = PEDIDOI.CODPROD\r"_s
        + kJuncoesFinais + condicoesPedido(operacoes) + filialPedido
        + u"GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24\r"
          u"UNION ALL\r"
          // Return invoices of what the customer had bought.
          u"SELECT NFENTRC.CODEMPRESA, NFENTRC.DT_ENTRADA AS DATAPEDIDO, '' AS CODPEDIDO, '' AS QUEMCOMPROU,\r"
          u"  NFENTRC.CODPRAZO || ' - ' || CONDPAG.DESCRICAO AS PRAZO, NFENTRC.DESCVLRNF AS DESCONTOVLR,\r"
          u"  NFENTRI.CODPROD, NFENTRI.ID_ITEM, CAST(PRODUTO.DESCRICAO AS VARCHAR(50)) AS DESCRICAO,\r"
          u"  PRODUTO.UNIDADESAIDA, "_s
        + comSinal(u"NFENTRC.CODOPER"_s, devolucoes, u"NFENTRI.QUANTIDADE"_s)
        + u" AS QUANTIDADE, NFENTRI.PRECONF AS PRECOUNIT,\r"
          u"  NFENTRI.DESCVLR AS DESCONTOVLR, NFENTRI.DESCPERC AS DESCONTOPERC, NFENTRI.ALIQIPI,\r  "_s
        + comSinal(u"NFENTRC.CODOPER"_s, devolucoes, u"NFENTRI.PRECONF * NFENTRI.QUANTIDADE"_s)
        + u" AS TOTALVENDA,\r"
          u"  CAST('Entrada De Devolução' || ' - ' || NFENTRC.NUMERONF AS VARCHAR(500)) AS OBSERVACAO1,\r"
          u"  NFENTRC.FINALIZADO AS FATURADO,\r"
          u"  GRADE.DESCRICAO AS DESCRICAOGRADE, '01' AS TIPOPEDIDO, '' AS CODPEDIDOORIGINAL,\r"
          u"  NFENTRC.NUMNFSAIDA AS CODPEDIDODEVOLUCAO, '51' AS TIPOPEDIDODEVOLUCAO,\r"
          u"  CASE WHEN NFENTRC.CODOPER IN "_s
        + devolucoes
        + u" THEN 'S' ELSE 'N' END AS DEVVENDA\r"
          u"FROM NFENTRC\r"
          u"  INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = NFENTRC.CODEMPRESA AND NFENTRI.NUMERONF = "
          u"NFENTRC.NUMERONF\r"
          u"    AND NFENTRI.CODFORNEC = NFENTRC.CODFORNEC\r"
          u"  INNER JOIN PRODUTO ON PRODUTO.CODPROD = NFENTRI.CODPROD\r"
          u"  INNER JOIN CLIENTE ON CLIENTE.CODFORNEC = NFENTRI.CODFORNEC\r"
          u"  LEFT JOIN CONDPAG ON CONDPAG.CODPRAZO = NFENTRC.CODPRAZO\r"
          u"  LEFT JOIN GRADE ON GRADE.CODGRADE = NFENTRI.CODGRADE\r"
          u"WHERE COALESCE(NFENTRC.NUMNFSAIDA, '') <> ''\r"_s
        + u"  AND NFENTRC.CODOPER IN "_s + operacoes + u"\r  AND CLIENTE.CODCLIENTE = :PCODCLIENTE\r"_s
        + (porFilial ? u"  AND NFENTRC.CODEMPRESA = :PCODEMPRESA\r"_s : QString()) + u"ORDER BY 2, 3"_s;
    consulta.Texto = sql;
    // The branch value is added under the same test that wrote :PCODEMPRESA into the text, so that
    // text and parameters agree.
    if (porFilial)
        consulta.Parametros.append({u"PCODEMPRESA"_s, CodEmpresa});
    return consulta;
}

QStringList TConsultasHistoricoVendas::OperacoesVenda(const QString& CodOper)
{
    // The returns are included because ConsultaVendas first filters by this list and then applies
    // the sign: a return operation left out here would vanish from the result instead of counting
    // as negative.
    TCondicaoSQL onde(u"MAPAVENDA = 'S' OR DEVVENDA = 'S' OR CODOPER = :CODOPER"_s, {{u"CODOPER"_s, CodOper}});
    return TCdopercDaoImpl(conexao_).Codigos(onde);
}

QStringList TConsultasHistoricoVendas::DevolucoesVenda()
{
    return TCdopercDaoImpl(conexao_).Codigos(TCondicaoSQL(u"DEVVENDA = 'S'"_s));
}

void TConsultasHistoricoVendas::AbreVendas(TClientDataSet& Venda, const QString& CodCliente, const QString& CodOper,
                                           const QString& CodEmpresa)
{
    // The operation lists are read anew at each call, so a change in the parameters shows the next
    // time the lines are opened.
    PCopiaConsultaDataSet(conexao_, ConsultaVendas(CodCliente, OperacoesVenda(CodOper), DevolucoesVenda(), CodEmpresa),
                          Venda);
}
