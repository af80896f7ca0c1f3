/*
 * Builds the SQL for a customer's quotes and for the items of one quote, and copies a query's rows
 * into a client data set. The query builders only assemble text and named parameters; Abre is the
 * step that uses the connection. Rows come from ORCCABE and ORCITEM, from the pre-sales in PEDIDOC
 * and PEDIDOI, or from both through UNION ALL, so the paired selects must keep the same columns in
 * the same order. Customer, branch and quote codes travel as parameters and are never pasted into
 * the text.
 */
#include "finance/history/consultas_historico_orcamentos.h"

#include "core/interface/pesquisa/client_data_set.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared by the quotes list and the pre-sale items, so both pick pre-sales by the same test. A
// null ID_DAVPV becomes '' and fails like an empty one. The statement that takes it must have
// PEDIDOC under its own name, without an alias.
const QString kPreVendaOrcamento = u"COALESCE(PEDIDOC.ID_DAVPV, '') <> '' AND PEDIDOC.TIPODAV = 'O'"_s;

// Lines of the quote in ORCITEM; products by the join given.
QString itensOrcamento(const QString& JuncaoProduto, bool SoBaixados)
{
    // The discount is per unit and comes off before the multiplication: 3 units at 10.00 with a
    // discount of 1.00 give 3 * (10 - 1) = 27. A null discount counts as 0. JuncaoProduto is just
    // the join word, such as LEFT, placed right before JOIN PRODUTO.
    return u"SELECT ORCITEM.CODEMPRESA, ORCITEM.CODORC, ORCITEM.CODPROD, PRODUTO.DESCRICAO, ORCITEM.QUANTIDADE,\r"
           u"  ORCITEM.PRECOUNIT, ORCITEM.QUANTIDADE * (ORCITEM.PRECOUNIT - COALESCE(ORCITEM.DESCONTOVLR, 0)) AS "
           u"VALOR\r"
           u"FROM ORCITEM\r"
           u"  INNER JOIN ORCCABE ON ORCCABE.CODEMPRESA = ORCITEM.CODEMPRESA AND ORCCABE.CODORC = ORCITEM.CODORC\r  "_s
           + JuncaoProduto
           + u" JOIN PRODUTO ON PRODUTO.CODPROD = ORCITEM.CODPROD\r"
             u"WHERE ORCITEM.CODEMPRESA = :PCODEMPRESA AND ORCITEM.CODORC = :PCODORC\r"
             u"  AND ORCCABE.CODCLIENTE = :PCODCLIENTE\r"_s
           + (SoBaixados ? u"  AND ORCCABE.CODIGOFEED IS NOT NULL\r"_s : QString());
}

// Lines of the pre-sale of that company and code; products by the join given.
QString itensPreVenda(const QString& JuncaoProduto)
{
    // CODPEDIDO goes out as CODORC and the columns follow the order of itensOrcamento, because
    // ConsultaItens unites the two and a union pairs columns by position.
    return u"SELECT PEDIDOI.CODEMPRESA, PEDIDOI.CODPEDIDO AS CODORC, PEDIDOI.CODPROD, PRODUTO.DESCRICAO,\r"
           u"  PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT,\r"
           u"  PEDIDOI.QUANTIDADE * (PEDIDOI.PRECOUNIT - COALESCE(PEDIDOI.DESCONTOVLR, 0)) AS VALOR\r"
           u"FROM PEDIDOI\r"
           u"  INNER JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = "
           u"PEDIDOI.TIPOPEDIDO\r"
           u"    AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO\r  "_s
           + JuncaoProduto
           + u" JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD\r"
             u"WHERE PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.TIPOPEDIDO = '55' AND PEDIDOC.CODPEDIDO = :PCODORC\r"
             u"  AND PEDIDOC.CODCLIENTE = :PCODCLIENTE AND "_s
           + kPreVendaOrcamento + u"\r"_s;
}

// Both item statements use these same three parameter names, so one list serves either of them or
// their union.
TCondicaoSQL itens(const QString& Sql, const QString& CodCliente, const QString& CodEmpresa, const QString& CodOrc)
{
    return TCondicaoSQL(Sql, {{u"PCODCLIENTE"_s, CodCliente}, {u"PCODEMPRESA"_s, CodEmpresa}, {u"PCODORC"_s, CodOrc}});
}

}  // namespace

// The text grows in a fixed order: first select, its filters, the optional pre-sale select with
// its own filter, then ORDER BY. A condition added after the UNION ALL would apply to the
// pre-sales instead. SoBaixados narrows only the ORCCABE part.
TCondicaoSQL TConsultasHistoricoOrcamentos::ConsultaOrcamentos(const QString& CodCliente, const QString& CodEmpresa,
                                                               bool SoBaixados, bool PreVenda)
{
    const bool porFilial = !CodEmpresa.isEmpty();
    // CONDPAG is joined twice because a quote has two payment terms, and the left joins keep
    // quotes without a term or seller. The names of the whole result come from this select, even
    // for pre-sale rows.
    QString sql =
        u"SELECT ORCCABE.CODEMPRESA, ORCCABE.CODORC, ORCCABE.DATAORCAMENTO, CONDPAG.DESCRICAO, ORCCABE.NUMPARC,\r"
        u"  ORCCABE.VENC1PARC, ORCCABE.VLRPARC, ORCCABE.VENCPARC01, ORCCABE.VLRPARC01, ORCCABE.VENCPARC02,\r"
        u"  ORCCABE.VLRPARC02, ORCCABE.VENCPARC03, ORCCABE.VLRPARC03, ORCCABE.VENCPARC04, ORCCABE.VLRPARC04,\r"
        u"  ORCCABE.VENCPARC05, ORCCABE.VLRPARC05, ORCCABE.VENCPARC06, ORCCABE.VLRPARC06,\r"
        u"  CONDPAG2.DESCRICAO AS DESCRICAO2, ORCCABE.VLRPARC01_2, ORCCABE.VENCPARC01_2, ORCCABE.TIPOPEDIDOEXP,\r"
        u"  ORCCABE.CODPEDIDOEXP, ORCCABE.TOTALORCAMENTO, ORCCABE.CODPRAZO2, ORCCABE.CODVENDEDOR AS CODVEND,\r"
        u"  VENDEND.NOME AS NOMEVEND, 0 AS ORCPREVENDA\r"
        u"FROM ORCCABE\r"
        u"  LEFT JOIN CONDPAG ON CONDPAG.CODPRAZO = ORCCABE.CODPRAZO\r"
        u"  LEFT JOIN CONDPAG CONDPAG2 ON CONDPAG2.CODPRAZO = ORCCABE.CODPRAZO2\r"
        u"  LEFT JOIN VENDEND ON VENDEND.CODVENDEDOR = ORCCABE.CODVENDEDOR\r"
        u"WHERE ORCCABE.CODCLIENTE = :PCODCLIENTE\r"_s;
    if (porFilial)
        sql += u"  AND ORCCABE.CODEMPRESA = :PCODEMPRESA\r"_s;
    if (SoBaixados)
        sql += u"  AND ORCCABE.CODIGOFEED IS NOT NULL AND ORCCABE.CODIGOFEED <> ''\r"_s;
    // Installment and export columns that the pre-sale select does not supply are filled with 0,
    // NULL or '' to keep the positions aligned. A column added to the first select needs a
    // counterpart at the same place here.
    if (PreVenda) {
        // A pre-sale's term: the order's, else the one of its receivable,
        // else "A VISTA" when it was paid in cash.
        sql += u"UNION ALL\r"
               u"SELECT PEDIDOC.CODEMPRESA, PEDIDOC.CODPEDIDO AS CODORC, PEDIDOC.DATAPEDIDO AS DATAORCAMENTO,\r"
               u"  CASE WHEN COALESCE(PEDIDOC.CODPRAZO, '') <> '' THEN CONDPAG.DESCRICAO\r"
               u"    WHEN COALESCE(DAVPV_RECEBER.CODPRAZO, '') <> '' THEN CONDPAGDAV.DESCRICAO\r"
               u"    WHEN DAVPV_DINHEIRO.ID_DAVPV IS NOT NULL THEN 'A VISTA' ELSE '' END AS DESCRICAO,\r"
               u"  0, NULL, 0, NULL, 0, NULL, 0, NULL, 0, NULL, 0, NULL, 0, NULL, 0, '', 0, NULL, '', '',\r"
               u"  PEDIDOC.TOTALPEDIDO,\r"
               u"  CASE WHEN COALESCE(PEDIDOC.CODPRAZO, '') <> '' THEN PEDIDOC.CODPRAZO ELSE DAVPV_RECEBER.CODPRAZO "
               u"END,\r"
               u"  PEDIDOC.CODVENDEDOR, VENDEND.NOME, 1\r"
               u"FROM PEDIDOC\r"
               u"  LEFT JOIN CONDPAG ON CONDPAG.CODPRAZO = PEDIDOC.CODPRAZO\r"
               u"  LEFT JOIN DAVPV_RECEBER ON DAVPV_RECEBER.ID_DAVPV = PEDIDOC.ID_DAVPV\r"
               u"  LEFT JOIN DAVPV_DINHEIRO ON DAVPV_DINHEIRO.ID_DAVPV = PEDIDOC.ID_DAVPV\r"
               u"  LEFT JOIN CONDPAG CONDPAGDAV ON CONDPAGDAV.CODPRAZO = DAVPV_RECEBER.CODPRAZO\r"
               u"  LEFT JOIN VENDEND ON VENDEND.CODVENDEDOR = PEDIDOC.CODVENDEDOR\r"
               u"WHERE PEDIDOC.CODCLIENTE = :PCODCLIENTE AND "_s
               + kPreVendaOrcamento + u"\r"_s;
        // The earlier branch condition belongs to the first select alone; without this one,
        // pre-sales of other branches would be listed.
        if (porFilial)
            sql += u"  AND PEDIDOC.CODEMPRESA = :PCODEMPRESA\r"_s;
    }
    // Sorts by position: 3 is the date, 2 the code and 1 the branch. Moving a column in the
    // selects changes the order.
    sql += u"ORDER BY 3 DESC, 2 DESC, 1"_s;
    // PCODEMPRESA is added only when the text names it, so text and parameters stay in step.
    TCondicaoSQL consulta(sql, {{u"PCODCLIENTE"_s, CodCliente}});
    if (porFilial)
        consulta.Parametros.append({u"PCODEMPRESA"_s, CodEmpresa});
    return consulta;
}

// CodEmpresa is compared as given, so an empty one does not mean every branch here. With PreVenda,
// a quote and a pre-sale sharing company and code come out together, and UNION ALL keeps identical
// lines, such as a product entered twice at one price.
TCondicaoSQL TConsultasHistoricoOrcamentos::ConsultaItens(const QString& CodCliente, const QString& CodEmpresa,
                                                          const QString& CodOrc, bool PreVenda)
{
    QString sql = itensOrcamento(u"LEFT"_s, false);
    if (PreVenda)
        sql += u"UNION ALL\r"_s + itensPreVenda(u"LEFT"_s);
    return itens(sql, CodCliente, CodEmpresa, CodOrc);
}

// Reads one source, never both, and SoBaixados has no effect on a pre-sale. The inner join drops
// lines whose product is not in PRODUTO, which ConsultaItens keeps.
TCondicaoSQL TConsultasHistoricoOrcamentos::ConsultaItensEscolhido(const QString& CodCliente,
                                                                   const QString& CodEmpresa, const QString& CodOrc,
                                                                   bool OrcPreVenda, bool SoBaixados)
{
    return itens(OrcPreVenda ? itensPreVenda(u"INNER"_s) : itensOrcamento(u"INNER"_s, SoBaixados), CodCliente,
                 CodEmpresa, CodOrc);
}

// The object holds just the pointer, so the connection must still be alive when this is called.
void TConsultasHistoricoOrcamentos::Abre(const TCondicaoSQL& Consulta, TClientDataSet& DataSet)
{
    PCopiaConsultaDataSet(conexao_, Consulta, DataSet);
}
