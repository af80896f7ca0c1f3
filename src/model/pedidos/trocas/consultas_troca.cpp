/*
 * Composes the SQL that lists documents an exchange may start from, and runs the smaller lookups
 * about exchanges, serials, lots, invoices and products. MontaSqlDocumentosOrigem executes
 * nothing: it hands back two statements, each with its text and the values gathered so far. The
 * other methods run at once on conexao_, through a local TSQLQuery or the db helpers, and write
 * nothing to the database. The SQL fragments at the top are correlated subqueries, valid only
 * inside a statement that defines the aliases they mention.
 */
#include "model/pedidos/trocas/consultas_troca.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

namespace {

using Par = QPair<QString, QVariant>;

// Records the value of a placeholder already or soon written into the text; the name goes without
// its colon. Text and value must be added under the same test, or one is left without the other.
void adicionaValorTroca(TCondicaoSQL& C, const QString& Nome, const QVariant& Valor)
{
    C.Parametros << Par(Nome, Valor);
}

// The quantity of the item already exchanged from this document (:EXC for
// the document's own exchanges), and the parts of the item query that
// measure what is still open: exchanged here or on the order that imported
// a pre-sale, returned on invoices, NFC-e or orders, returned on coupons.
const char* const kQtdeTroca =
    "COALESCE((SELECT SUM(T.QUANTIDADE) FROM TROCA_ITEM T WHERE T.CODEMPRESADOCTOORIGEM = I.CODEMPRESA AND "
    "T.TIPODOCTOORIGEM = I.TIPOPEDIDO AND T.CODDOCTOORIGEM = I.CODPEDIDO AND T.CODPROD = I.CODPROD AND "
    "T.CODGRADE = I.CODGRADE), 0)";
// Covers a pre-sale (type '55') whose exchange was recorded against the order that imported it. F
// is that importing order, tied to the pre-sale by branch, customer and imported code, and the
// exchanged quantities of the same product and grade are summed. Other types give 0. Besides I,
// the enclosing statement must define P, whose customer is compared.
const char* const kQtdeTrocaFiscal =
    "CASE WHEN I.TIPOPEDIDO = '55' THEN COALESCE((SELECT SUM(T.QUANTIDADE) FROM TROCA_ITEM T INNER JOIN PEDIDOC F "
    "ON F.CODEMPRESA = T.CODEMPRESADOCTOORIGEM AND F.TIPOPEDIDO = T.TIPODOCTOORIGEM AND F.CODPEDIDO = "
    "T.CODDOCTOORIGEM WHERE F.CODEMPRESA = I.CODEMPRESA AND F.CODCLIENTE = P.CODCLIENTE AND "
    "F.TIPOPEDIDOIMPORTADO = '55' AND F.CODPEDIDOIMPORTADO = I.CODPEDIDO AND T.CODPROD = I.CODPROD AND "
    "T.CODGRADE = I.CODGRADE), 0) ELSE 0 END";
// Each origin type stores its reference differently. 'NF' is matched through an outgoing invoice
// of this order by number and series. 'NC' splits the order code: '0100001234' becomes series '01'
// and number '00' plus '00001234', that is '0000001234'; rows linked to an exchange (IDTROCA
// filled) are left out of this branch. 'PD' compares order code and type directly. SUM over no
// rows is null, so COALESCE supplies the 0.
const char* const kQtdeDevolNF =
    "COALESCE((SELECT SUM(D.QUANTIDADE) FROM PEDIDOIDEVOLUCAO D WHERE D.CODEMPRESA = I.CODEMPRESA AND "
    "D.CODPROD = I.CODPROD AND D.CODGRADE = I.CODGRADE AND ("
    "(D.TIPODOCTOORIGEM = 'NF' AND EXISTS (SELECT 1 FROM NFSAIDC N WHERE N.CODEMPRESA = I.CODEMPRESA AND "
    "N.TIPOPEDIDO = I.TIPOPEDIDO AND N.CODPEDIDO = I.CODPEDIDO AND N.NUMNF = D.DOCTOORIGEM AND "
    "N.SERIE = D.COMPDOCTOORIGEM)) OR "
    "(D.TIPODOCTOORIGEM = 'NC' AND COALESCE(D.IDTROCA, '') = '' AND "
    "D.COMPDOCTOORIGEM = SUBSTRING(I.CODPEDIDO FROM 1 FOR 2) AND "
    "D.DOCTOORIGEM = '00' || SUBSTRING(I.CODPEDIDO FROM 3 FOR 8)) OR "
    "(D.TIPODOCTOORIGEM = 'PD' AND D.DOCTOORIGEM = I.CODPEDIDO AND D.COMPDOCTOORIGEM = I.TIPOPEDIDO))), 0)";
// Here the order code is rebuilt from the return row: characters 3 and 4 of COMPDOCTOORIGEM
// followed by DOCTOORIGEM. '0003' and '00001234' give '0300001234', which must equal the item's
// CODPEDIDO.
const char* const kQtdeDevolECF =
    "COALESCE((SELECT SUM(D.QUANTIDADE) FROM PEDIDOIDEVOLUCAO D WHERE D.CODEMPRESA = I.CODEMPRESA AND "
    "D.CODPROD = I.CODPROD AND D.CODGRADE = I.CODGRADE AND D.TIPODOCTOORIGEM = 'CF' AND "
    "SUBSTRING(D.COMPDOCTOORIGEM FROM 3 FOR 2) || D.DOCTOORIGEM = I.CODPEDIDO), 0)";

// The serials already taken back by any exchange of the origin document
// (:E, :T, :D), for a NOT IN / IN test.
const char* const kSeriesTrocadasDaOrigem =
    "SELECT COALESCE(C.CODSERIE, '') FROM TROCA_ITEM_COMPLEMENTO_SERIE C INNER JOIN TROCA_ITEM I "
    "ON I.IDTROCA = C.IDTROCA AND I.IDITEMTROCA = C.IDITEMTROCA WHERE I.CODEMPRESADOCTOORIGEM = :E "
    "AND I.TIPODOCTOORIGEM = :T AND I.CODDOCTOORIGEM = :D";

// Each row's serial number, trimmed.
QStringList seriesDaConsultaTroca(TCustomConnection* Conexao, const TCondicaoSQL& Consulta)
{
    QStringList numeros;
    TSQLQuery q(Conexao);
    q.SQL() << Consulta.Texto;
    // Values are bound by name after the text is in place, so their order in Parametros does not
    // matter.
    for (const auto& [nome, valor] : Consulta.Parametros)
        q.ParamByName(nome).Value = valor;
    // The column is read by name, so each statement passed in must return NUMSERIE, wherever it
    // stands in the select list.
    for (q.Open(); !q.Eof(); q.Next())
        numeros << q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed();
    q.Close();
    return numeros;
}

}  // namespace

// Assembles the document list as a nested select: the inner one reads PEDIDOC with the user's
// filters and computes the fiscal document of each order, the outer one filters on those computed
// columns, removes repeats, limits and sorts. The item statement is built apart and runs later for
// one chosen document. Both output parameters are overwritten whole.
void TConsultasTroca::MontaSqlDocumentosOrigem(const TTrocaBO::TFiltroDocumentosOrigem& Filtro,
                                               const QStringList& Tipos, const QStringList& Operacoes,
                                               const QStringList& Devolucoes, const QString& Filial,
                                               TCondicaoSQL& SqlDocumentos, TCondicaoSQL& SqlItens)
{
    // Used twice: it narrows the importing orders to invoiced ones, and it makes the outer select
    // drop pre-sales that end up without a fiscal document.
    const bool faturados = Filtro.VisualizaPedidosFaturados > 0;

    TCondicaoSQL d;
    // Each call stores its values in d and returns the list, parentheses included, to be placed
    // after IN. The prefixes OPER, TIPO, DOC and DEV must stay distinct, as all the values share
    // d.
    const QString listaOperacoes = ListaEmParametros(QStringLiteral("OPER"), Operacoes, d);
    const QString listaTipos = ListaEmParametros(QStringLiteral("TIPO"), Tipos, d);

    // Finds one order that imported the pre-sale P for the same branch and customer. The %1 stays
    // open so that the same subquery can return either the code or the type of that order.
    const QString importouPreVenda =
        QStringLiteral("(SELECT FIRST 1 X.%1 FROM PEDIDOC X WHERE X.CODEMPRESA = P.CODEMPRESA AND "
                       "X.CODCLIENTE = P.CODCLIENTE AND X.TIPOPEDIDO <> '55' AND X.TIPOPEDIDOIMPORTADO = '55' "
                       "AND X.CODPEDIDOIMPORTADO = P.CODPEDIDO")
        + (faturados ? QStringLiteral(" AND X.FATURADO = 'S'") : QString()) + QStringLiteral(")");
    // The fiscal document depends on the type: a '51' that imported a '56' shows the imported
    // document, a '55' shows the order that imported it, and the rest show an empty text.
    // NOTAVARIOSPEDIDOS adds the invoice that NFEPEDI links to a pre-sale.
    QString interna =
        QStringLiteral("SELECT P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO, P.DATAPEDIDO, P.HORA, "
                       "P.CODCLIENTE || ' - ' || SUBSTRING(COALESCE(C.NOME, '') FROM 1 FOR 49) AS CLIENTE, "
                       "CASE WHEN P.TIPOPEDIDO = '51' AND P.TIPOPEDIDOIMPORTADO = '56' THEN P.CODPEDIDOIMPORTADO "
                       "WHEN P.TIPOPEDIDO = '55' THEN %1 ELSE '' END AS DOCTOFISCAL, "
                       "CASE WHEN P.TIPOPEDIDO = '51' AND P.TIPOPEDIDOIMPORTADO = '56' THEN P.TIPOPEDIDOIMPORTADO "
                       "WHEN P.TIPOPEDIDO = '55' THEN %2 ELSE '' END AS TIPODOCTOFISCAL, "
                       "(SELECT FIRST 1 N.NUMNF FROM NFEPEDI N WHERE N.TIPOPEDIDO = '55' AND "
                       "N.CODPEDIDO = P.CODPEDIDO AND N.CODEMPRESA = P.CODEMPRESA) AS NOTAVARIOSPEDIDOS, "
                       "P.CODVENDEDOR FROM PEDIDOC P INNER JOIN CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE ")
            .arg(importouPreVenda.arg(QStringLiteral("CODPEDIDO")), importouPreVenda.arg(QStringLiteral("TIPOPEDIDO")));
    // Conditions are gathered apart from the joins because the filters below add to both, and
    // every JOIN has to come before WHERE in the final text.
    QString onde = QStringLiteral("WHERE P.CODEMPRESA = :CODEMPRESA");
    adicionaValorTroca(d, QStringLiteral("CODEMPRESA"), Filial);
    // An order with the product on two lines comes out of this join twice; the DISTINCT of the
    // outer select brings it back to one row.
    if (!Filtro.Codprod.trimmed().isEmpty()) {
        interna += QStringLiteral("INNER JOIN PEDIDOI I ON I.CODEMPRESA = P.CODEMPRESA AND I.TIPOPEDIDO = "
                                  "P.TIPOPEDIDO AND I.CODPEDIDO = P.CODPEDIDO AND I.CODPROD = :CODPROD ");
        adicionaValorTroca(d, QStringLiteral("CODPROD"), Filtro.Codprod);
    }
    // The conditions on S stand in the WHERE, so an order without a current CONTSER row for that
    // serial is discarded even though the join is a LEFT one.
    if (!Filtro.Numserie.trimmed().isEmpty()) {
        interna += QStringLiteral("LEFT JOIN CONTSER S ON S.CODEMPRESA = P.CODEMPRESA AND S.TIPOMOV = "
                                  "P.TIPOPEDIDO AND S.DOCUMENTO = P.CODPEDIDO ");
        onde += QStringLiteral(" AND S.NUMSERIE = :NUMSERIE AND S.MOVATUAL = 'S'");
        adicionaValorTroca(d, QStringLiteral("NUMSERIE"), Filtro.Numserie);
    }
    if (!Filtro.Codcliente.trimmed().isEmpty()) {
        onde += QStringLiteral(" AND P.CODCLIENTE = :CODCLIENTE");
        adicionaValorTroca(d, QStringLiteral("CODCLIENTE"), Filtro.Codcliente);
    }
    if (!Filtro.CodVendedor.trimmed().isEmpty()) {
        onde += QStringLiteral(" AND P.CODVENDEDOR = :CODVENDEDOR");
        adicionaValorTroca(d, QStringLiteral("CODVENDEDOR"), Filtro.CodVendedor);
    }
    // Naming documents replaces the period: their dates are then not tested, while the other
    // filters still apply. Without names, BETWEEN includes both the first and the last day.
    if (!Filtro.Documentos.isEmpty()) {
        onde += QStringLiteral(" AND P.CODPEDIDO IN ") + ListaEmParametros(QStringLiteral("DOC"), Filtro.Documentos, d);
    } else {
        onde += QStringLiteral(" AND P.DATAPEDIDO BETWEEN :DATAINICIAL AND :DATAFINAL");
        adicionaValorTroca(d, QStringLiteral("DATAINICIAL"), Filtro.DataInicial);
        adicionaValorTroca(d, QStringLiteral("DATAFINAL"), Filtro.DataFinal);
    }
    // These conditions hold whatever the user filtered: a positive total, an accepted operation
    // and type, and an invoiced order.
    onde += QStringLiteral(" AND P.TOTALPEDIDO > 0 AND P.CODOPER IN ") + listaOperacoes
            + QStringLiteral(" AND P.FATURADO = 'S' AND P.TIPOPEDIDO IN ") + listaTipos;
    // The quantity of the whole order, all products added together. The two filters below compare
    // it with whole-document totals, not product by product; what is open on each item is measured
    // in the item statement.
    const QString qtdeItens = QStringLiteral(
        "(SELECT COALESCE(SUM(Q.QUANTIDADE), 0) FROM PEDIDOI Q WHERE Q.CODEMPRESA = P.CODEMPRESA AND "
        "Q.TIPOPEDIDO = P.TIPOPEDIDO AND Q.CODPEDIDO = P.CODPEDIDO)");
    // Hides a '56' that was fully returned by orders whose operation is in Devolucoes. With 5 sold
    // and 5 returned, 5 <= 5 removes it; with 3 returned it stays. The DEV values are added only
    // inside this test, so none is left in d without a placeholder in the text.
    if (Tipos.contains(QStringLiteral("56")))
        onde += QStringLiteral(" AND NOT (P.TIPOPEDIDO = '56' AND %1 <= (SELECT COALESCE(SUM(D.QUANTIDADE), 0) "
                               "FROM PEDIDOIDEVOLUCAO D INNER JOIN PEDIDOC R ON R.CODEMPRESA = D.CODEMPRESA AND "
                               "R.TIPOPEDIDO = D.TIPOPEDIDO AND R.CODPEDIDO = D.CODPEDIDO WHERE "
                               "D.CODEMPRESA = P.CODEMPRESA AND "
                               "D.COMPDOCTOORIGEM = SUBSTRING(P.CODPEDIDO FROM 1 FOR 2) AND "
                               "D.DOCTOORIGEM = '00' || SUBSTRING(P.CODPEDIDO FROM 3 FOR 8) AND R.CODOPER IN %2))")
                     .arg(qtdeItens, ListaEmParametros(QStringLiteral("DEV"), Devolucoes, d));
    // Keeps a document while something is left to exchange: 5 sold and 4 exchanged stays, 5 and 5
    // goes. Only exchanges recorded against the document itself count here, not those of an order
    // that imported it.
    if (Filtro.ExcluirTrocados)
        onde += QStringLiteral(" AND %1 > (SELECT COALESCE(SUM(T.QUANTIDADE), 0) FROM TROCA_ITEM T WHERE "
                               "T.CODEMPRESADOCTOORIGEM = P.CODEMPRESA AND T.TIPODOCTOORIGEM = P.TIPOPEDIDO AND "
                               "T.CODDOCTOORIGEM = P.CODPEDIDO)")
                    .arg(qtdeItens);
    // A pre-sale that has a reservation in RESERVASC is left out, whatever the filter asks.
    onde += QStringLiteral(" AND NOT (P.TIPOPEDIDO = '55' AND EXISTS (SELECT 1 FROM RESERVASC RS WHERE "
                           "RS.CODEMPRESA = P.CODEMPRESA AND RS.CODPEDIDO = P.CODPEDIDO))");

    // The nesting exists because DOCTOFISCAL and NOTAVARIOSPEDIDOS are computed in the inner
    // select and cannot be tested in its own WHERE. Firebird applies FIRST after DISTINCT and
    // ORDER BY, so a limit of 50 yields the 50 most recent distinct rows; 0 or less sets no limit.
    // The trailing space in "FIRST %1 " separates the number from DISTINCT.
    d.Texto = QStringLiteral("SELECT %1DISTINCT D.CODEMPRESA, D.TIPOPEDIDO, D.CODPEDIDO, D.DATAPEDIDO, D.HORA, "
                             "D.CLIENTE, COALESCE(D.DOCTOFISCAL, '') AS DOCTOFISCAL, "
                             "COALESCE(D.TIPODOCTOFISCAL, '') AS TIPODOCTOFISCAL, "
                             "COALESCE(D.NOTAVARIOSPEDIDOS, '') AS NOTAVARIOSPEDIDOS, D.CODVENDEDOR FROM (")
                  .arg(Filtro.QtdeDocumentos > 0 ? QStringLiteral("FIRST %1 ").arg(Filtro.QtdeDocumentos)
                                                 : QString())
              + interna + onde + QStringLiteral(") D");
    // A pre-sale passes if an invoiced order imported it or an invoice in NFEPEDI covers it. Other
    // types pass untested.
    if (faturados)
        d.Texto += QStringLiteral(" WHERE D.TIPOPEDIDO <> '55' OR COALESCE(D.DOCTOFISCAL, '') <> '' OR "
                                  "COALESCE(D.NOTAVARIOSPEDIDOS, '') <> ''");
    d.Texto += QStringLiteral(" ORDER BY D.DATAPEDIDO DESC");
    SqlDocumentos = d;

    // The items of the chosen document.
    TCondicaoSQL it;
    // Decides both which total is used and whether the extra value columns are added further down.
    // It looks at the types searched for, so the CASE still has to test the type of the item at
    // hand.
    const bool porTotalItem = Filtro.ConsideraAcrescimo && Tipos.contains(QStringLiteral("55"));
    const QString total = porTotalItem
                              ? QStringLiteral("CASE WHEN I.TIPOPEDIDO = '55' THEN I.TOTALITEM ELSE I.TOTALRATEADO END")
                              : QStringLiteral("I.TOTALRATEADO");
    // The two exchanged quantities are alternatives and are never added: the one found through the
    // importing order (%2) wins when it is above 0, otherwise the document's own (%1) counts. With
    // 2 there and 1 here, the result is 2.
    const QString emTroca = QStringLiteral("CASE WHEN %2 > 0 THEN %2 ELSE %1 END")
                                .arg(QLatin1String(kQtdeTroca), QLatin1String(kQtdeTrocaFiscal));
    // What can still be exchanged: 10 sold, 2 exchanged and 3 returned on invoices leave 5. If 4
    // were sold and 5 came back, the -1 is raised to 0. MAXVALUE yields null when an argument is
    // null, which is why each fragment falls back to 0 by itself.
    const QString aberto = QStringLiteral("MAXVALUE(0, I.QUANTIDADE - %1 - %2 - %3)")
                               .arg(emTroca, QLatin1String(kQtdeDevolNF), QLatin1String(kQtdeDevolECF));
    // PRECOUNIT divides the line total by the ordered quantity, not by the open one: 90 over 3
    // units is 30 even when only 1 is open. A zero quantity gives 0 instead of a division error.
    // For products with GRADE 3, CODGRADE '0203' is described by subgrade '02' of division 1 and
    // '03' of division 2. ID_ITEM_FISCAL takes the line number from the order that imported this
    // one, or the item's own ID_ITEM when there is none; FIRST 1 keeps that subselect to a single
    // row when several lines match.
    it.Texto =
        QStringLiteral(
            "SELECT 'N' AS MARCADOR, I.CODPROD, I.CODGRADE, PR.DESCRICAO, PR.UNIDADESAIDA, PR.TIPOPROD, "
            "PR.FRACIONADO, I.CODPEDIDO, I.SEQUENCIA, I.ID_ITEM, I.NUMSERIE, "
            "CASE WHEN PR.CONTROLESERIE = 'S' THEN 'S' ELSE 'N' END AS CONTROLESERIE, "
            "CASE WHEN PR.CONTROLELOTE = 'S' THEN 'S' ELSE 'N' END AS CONTROLELOTE, "
            "CASE WHEN I.QUANTIDADE = 0 THEN 0 ELSE (%1) / I.QUANTIDADE END AS PRECOUNIT, "
            "%1 AS TOTALITEM, %2 AS QUANTIDADE, %2 AS QTDEORIGINAL, "
            "CASE WHEN CAST(I.PRECOUNIT AS VARCHAR10) = CAST(PR.PRECOPROMO AS VARCHAR10) AND "
            "P.DATAPEDIDO BETWEEN PR.DATAINIPROMO AND PR.DATAFIMPROMO THEN 'S' ELSE 'N' END AS PRECOPROMOCIONAL, "
            "I.QUANTIDADE AS QUANTITEMPEDIDO, "
            "CASE WHEN COALESCE(I.CODGRADE, '0000') = '0000' THEN '0000 - GRADE PADRÃO' "
            "WHEN PR.GRADE = 3 THEN I.CODGRADE || ' - ' || COALESCE((SELECT FIRST 1 S1.DESCSUBGRADE FROM "
            "SUBGRADE S1 WHERE S1.CODSUBGRADE = SUBSTRING(I.CODGRADE FROM 1 FOR 2) AND S1.TIPODIVISAO = 1), '') "
            "|| ' ' || COALESCE((SELECT FIRST 1 S2.DESCSUBGRADE FROM SUBGRADE S2 WHERE S2.CODSUBGRADE = "
            "SUBSTRING(I.CODGRADE FROM 3 FOR 2) AND S2.TIPODIVISAO = 2), '') "
            "ELSE I.CODGRADE || ' - ' || COALESCE((SELECT FIRST 1 G.DESCRICAO FROM GRADE G WHERE "
            "G.CODGRADE = I.CODGRADE), 'GRADE PADRÃO') END AS DESCGRADE, "
            "COALESCE((SELECT %3 CASE WHEN F.TIPOPEDIDO = '56' THEN FI.SEQUENCIA ELSE FI.ID_ITEM END FROM "
            "PEDIDOC F INNER JOIN PEDIDOI FI ON FI.CODEMPRESA = F.CODEMPRESA AND FI.TIPOPEDIDO = F.TIPOPEDIDO "
            "AND FI.CODPEDIDO = F.CODPEDIDO WHERE F.CODEMPRESA = I.CODEMPRESA AND F.CODCLIENTE = P.CODCLIENTE "
            "AND F.TIPOPEDIDOIMPORTADO = I.TIPOPEDIDO AND F.CODPEDIDOIMPORTADO = I.CODPEDIDO AND "
            "FI.CODPROD = I.CODPROD AND FI.CODGRADE = I.CODGRADE AND (FI.SEQUENCIA = I.SEQUENCIA OR "
            "FI.ID_ITEM = I.SEQUENCIA)), I.ID_ITEM) AS ID_ITEM_FISCAL, "
            "(SELECT FIRST 1 EI.STATUS FROM ENTREGAC EC INNER JOIN ENTREGAI EI ON EI.IDENTREGAC = "
            "EC.IDENTREGAC AND EI.CODEMPRESA = EC.CODEMPRESA WHERE EC.CODEMPRESA = I.CODEMPRESA AND "
            "EC.TIPO = I.TIPOPEDIDO AND EC.DOCUMENTO = I.CODPEDIDO AND EI.CODPROD = I.CODPROD AND "
            "EI.IDITEM = I.ID_ITEM AND COALESCE(EI.TIPOENTREGA, '') <> 'D') AS STATUS")
            .arg(total, aberto, Filtro.PrimeiroItemFiscal ? QStringLiteral("FIRST 1") : QString());
    // These columns continue the select list, hence the leading comma and the place before FROM.
    // TOTALPEDIDO adds up all lines of the order, even when the statement is narrowed to one
    // product.
    if (porTotalItem)
        it.Texto += QStringLiteral(
            ", I.PRECOUNIT AS VLRUNITARIO, P.DESCONTOVLR AS DESCONTOVLRPED, P.DESCONTOPERC AS DESCONTOPERCPED, "
            "I.TOTALITEM AS TOTALUNITARIO, (SELECT SUM(Z.TOTALITEM) FROM PEDIDOI Z WHERE Z.CODEMPRESA = "
            "I.CODEMPRESA AND Z.TIPOPEDIDO = I.TIPOPEDIDO AND Z.CODPEDIDO = I.CODPEDIDO) AS TOTALPEDIDO");
    it.Texto += QStringLiteral(" FROM PEDIDOI I INNER JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD INNER JOIN "
                               "PEDIDOC P ON P.CODEMPRESA = I.CODEMPRESA AND P.TIPOPEDIDO = I.TIPOPEDIDO AND "
                               "P.CODPEDIDO = I.CODPEDIDO WHERE I.CODEMPRESA = :Codempresa AND "
                               "I.TIPOPEDIDO = :Tipopedido AND I.CODPEDIDO = :Codpedido");
    // The product filter is repeated so that a document found by product lists that product's
    // lines alone.
    if (!Filtro.Codprod.trimmed().isEmpty()) {
        it.Texto += QStringLiteral(" AND I.CODPROD = :CODPROD");
        adicionaValorTroca(it, QStringLiteral("CODPROD"), Filtro.Codprod);
    }
    // The column and the value are both put in upper case, so letter case does not matter here.
    if (!Filtro.Numserie.trimmed().isEmpty()) {
        it.Texto += QStringLiteral(" AND UPPER(I.NUMSERIE) = :NUMSERIE");
        adicionaValorTroca(it, QStringLiteral("NUMSERIE"), Filtro.Numserie.toUpper());
    }
    // Assigned once the text is complete, so the caller never receives a half-built statement.
    SqlItens = it;
}

// Confirms that an order exists and, when Codprod is filled, that it contains the product. The
// inner join also requires at least one item, so an order without items is not found even when no
// product is given.
void TConsultasTroca::RetornaPedidoComProduto(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido, const QString& Codprod, QString& Empresa,
                                              QString& Tipo, QString& Codigo)
{
    QString texto = QStringLiteral("SELECT FIRST 1 P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO FROM PEDIDOC P "
                                   "INNER JOIN PEDIDOI I ON I.CODEMPRESA = P.CODEMPRESA AND I.TIPOPEDIDO = "
                                   "P.TIPOPEDIDO AND I.CODPEDIDO = P.CODPEDIDO WHERE P.CODEMPRESA = :E AND "
                                   "P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P");
    if (!Codprod.trimmed().isEmpty())
        texto += QStringLiteral(" AND I.CODPROD = :PROD");
    TSQLQuery q(conexao_);
    q.SQL() << texto;
    q.ParamByName(QStringLiteral("E")).Value = Codempresa;
    q.ParamByName(QStringLiteral("T")).Value = Tipopedido;
    q.ParamByName(QStringLiteral("P")).Value = Codpedido;
    // Must repeat the test made above for the text, since :PROD exists in the statement only under
    // that condition.
    if (!Codprod.trimmed().isEmpty())
        q.ParamByName(QStringLiteral("PROD")).Value = Codprod;
    q.Open();
    // When nothing matches, the three outputs keep what they held before the call, so the caller
    // has to clear them first to recognise a miss.
    if (!q.Eof()) {
        Empresa = q.Fields(0).AsString();
        Tipo = q.Fields(1).AsString();
        Codigo = q.Fields(2).AsString();
    }
    q.Close();
}

bool TConsultasTroca::ItemEmEntrega(const QString& Codempresa, const QString& Tipo, const QString& Documento,
                                    const QString& Codprod, int IdItem)
{
    // Mere presence of a delivery line is enough: neither its status nor its delivery type is
    // looked at, whereas the STATUS column of the item statement skips type 'D'.
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT FIRST 1 EI.IDENTREGAI FROM ENTREGAC EC INNER JOIN "
                                          "ENTREGAI EI ON EI.IDENTREGAC = EC.IDENTREGAC AND "
                                          "EI.CODEMPRESA = EC.CODEMPRESA WHERE EC.CODEMPRESA = :E AND "
                                          "EC.TIPO = :T AND EC.DOCUMENTO = :D AND EI.CODPROD = :P AND "
                                          "EI.IDITEM = :ID"),
                           {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("T"), Tipo),
                            Par(QStringLiteral("D"), Documento), Par(QStringLiteral("P"), Codprod),
                            Par(QStringLiteral("ID"), IdItem)});
}

bool TConsultasTroca::RetornaTrocaPorSerie(const QString& Numserie, QString& Idtroca, QString& Coddoctoorigem)
{
    // The serial is not sought among those recorded on the exchange but in CONTSER: an exchange
    // matches when its origin document moved that serial for the same product. So it can be found
    // even if another serial of that document was the one taken back. With several matches, the
    // highest origin code wins.
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 T.IDTROCA, T.CODDOCTOORIGEM FROM TROCA_ITEM T "
                              "WHERE EXISTS (SELECT 1 FROM CONTSER S WHERE S.NUMSERIE = :N AND "
                              "S.CODEMPRESA = T.CODEMPRESADOCTOORIGEM AND S.TIPOMOV = "
                              "T.TIPODOCTOORIGEM AND S.DOCUMENTO = T.CODDOCTOORIGEM AND "
                              "S.CODPROD = T.CODPROD) ORDER BY T.CODDOCTOORIGEM DESC");
    q.ParamByName(QStringLiteral("N")).Value = Numserie;
    q.Open();
    const bool achou = !q.Eof();
    // Both outputs are written only on a match; on false they keep their earlier content.
    if (achou) {
        Idtroca = q.Fields(0).AsString();
        Coddoctoorigem = q.Fields(1).AsString();
    }
    q.Close();
    return achou;
}

QString TConsultasTroca::RetornaClienteFilial(const QString& Codempresa)
{
    // The branch's own customer record is recognised by an equal tax number (CGC against CGCCPF).
    // The blank test is needed because a branch without a number would otherwise match a customer
    // whose number is blank too.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT FIRST 1 C.CODCLIENTE FROM CLIENTE C INNER JOIN "
                                            "FILIAIS F ON F.CGC = C.CGCCPF WHERE F.CODEMPRESA = :Emp "
                                            "AND COALESCE(F.CGC, '') <> ''"),
                             {Par(QStringLiteral("Emp"), Codempresa)})
        .toString();
}

QStringList TConsultasTroca::RetornaDocumentosFiscaisPedido(const QString& Codempresa, const QString& Codpedido)
{
    QStringList documentos;
    // The branch comes from the exchange header and the order code from its items. There is no
    // DISTINCT, so a fiscal document shared by three items appears three times in the list.
    for (const QVariant& v : db::ValoresColuna(conexao_,
                                               QStringLiteral("SELECT I.DOCUMENTOFISCAL FROM TROCA_ITEM I INNER JOIN "
                                                              "TROCA_CAB C ON C.IDTROCA = I.IDTROCA WHERE "
                                                              "C.CODEMPRESA = :E AND I.CODPEDIDO = :P AND "
                                                              "I.TIPODOCTO = '51'"),
                                               {Par(QStringLiteral("E"), Codempresa),
                                                Par(QStringLiteral("P"), Codpedido)}))
        documentos << v.toString();
    return documentos;
}

int TConsultasTroca::RetornaIdItemNota(const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido, const QString& Codprod, const QString& Codgrade)
{
    // Cancelled invoices are skipped, and a null CANCELADO counts as not cancelled. The final
    // toInt turns a null value into 0, so 0 stands for no invoice line.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT FIRST 1 I.ID_ITEM FROM NFSAIDI I INNER JOIN "
                                            "NFSAIDC C ON C.CODEMPRESA = I.CODEMPRESA AND "
                                            "C.NUMNF = I.NUMNF AND C.SERIE = I.SERIE WHERE "
                                            "COALESCE(C.CANCELADO, 'N') <> 'S' AND "
                                            "I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND "
                                            "I.CODPEDIDO = :P AND I.CODPROD = :PROD AND "
                                            "I.CODGRADE = :G"),
                             {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("T"), Tipopedido),
                              Par(QStringLiteral("P"), Codpedido), Par(QStringLiteral("PROD"), Codprod),
                              Par(QStringLiteral("G"), Codgrade)})
        .toInt();
}

QString TConsultasTroca::RetornaNumNfPedidoDaPreVenda(const QString& Codempresa, const QString& Codpedido)
{
    // Goes from the pre-sale to the '51' that imported it and from there to its invoices. Of
    // several invoices not cancelled, the earliest issued is returned, and the lowest number
    // decides between equal dates.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT FIRST 1 N.NUMNF FROM PEDIDOC P INNER JOIN NFSAIDC N "
                                            "ON N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = "
                                            "P.TIPOPEDIDO AND N.CODPEDIDO = P.CODPEDIDO WHERE "
                                            "P.CODEMPRESA = :E AND P.TIPOPEDIDO = '51' AND "
                                            "P.TIPOPEDIDOIMPORTADO = '55' AND "
                                            "P.CODPEDIDOIMPORTADO = :P AND "
                                            "COALESCE(N.CANCELADO, 'N') <> 'S' "
                                            "ORDER BY N.DT_EMISSAO, N.NUMNF"),
                             {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("P"), Codpedido)})
        .toString();
}

QStringList TConsultasTroca::RetornaSeriesDisponiveis(const QString& Codprod, const QString& Codempresa, int IdItem,
                                                      const QString& Documento, const QString& Tipomov)
{
    // If the item left with serials A1, A2 and A3 and A2 was already exchanged, A1 and A3 remain.
    // The subquery turns null serials into an empty text because a single null inside NOT IN would
    // reject every row. :E, :T and :D appear both outside and inside the subquery and are meant to
    // hold the same document.
    return seriesDaConsultaTroca(conexao_,
                  TCondicaoSQL(QStringLiteral("SELECT S.NUMSERIE FROM CONTSER S WHERE S.CODPROD = :P AND S.CODEMPRESA = :E "
                                              "AND S.TIPOMOV = :T AND S.TIPOMOV >= '50' AND S.DOCUMENTO = :D AND "
                                              "S.MOVATUAL = 'S' AND S.ID_ITEM = :ID AND S.NUMSERIE NOT IN (%1) "
                                              "ORDER BY S.NUMSERIE")
                                   .arg(QLatin1String(kSeriesTrocadasDaOrigem)),
                               {Par(QStringLiteral("P"), Codprod), Par(QStringLiteral("E"), Codempresa),
                                Par(QStringLiteral("T"), Tipomov), Par(QStringLiteral("D"), Documento),
                                Par(QStringLiteral("ID"), IdItem)}));
}

QStringList TConsultasTroca::RetornaSeriesTroca(const QString& Codempresa, const QString& Documento,
                                                const QString& Tipomov, const QString& Codprod, const QString& Idtroca)
{
    // The opposite selection: serials of the origin document that this very exchange took back.
    // The exchange test is appended to the shared subquery, which therefore has to end in its
    // WHERE clause and keep the alias I. No item number is compared, so all lines of the product
    // count. ORDER BY 2 sorts by the second column of CONTSER, by position, and would change
    // meaning if the select list did.
    return seriesDaConsultaTroca(conexao_,
                  TCondicaoSQL(QStringLiteral("SELECT S.* FROM CONTSER S WHERE S.CODPROD = :P AND S.CODEMPRESA = :E AND "
                                              "S.DOCUMENTO = :D AND S.TIPOMOV = :T AND S.TIPOMOV >= '50' AND "
                                              "S.MOVATUAL = 'S' AND S.NUMSERIE IN (%1 AND I.IDTROCA = :IDTROCA) "
                                              "ORDER BY 2")
                                   .arg(QLatin1String(kSeriesTrocadasDaOrigem)),
                               {Par(QStringLiteral("P"), Codprod), Par(QStringLiteral("E"), Codempresa),
                                Par(QStringLiteral("T"), Tipomov), Par(QStringLiteral("D"), Documento),
                                Par(QStringLiteral("IDTROCA"), Idtroca)}));
}

QMap<QString, double> TConsultasTroca::RetornaLotesTrocados(const QString& Codprod, const QString& Codempresa,
                                                            const QString& Tipomov, const QString& Documento,
                                                            const int* IdItem)
{
    QMap<QString, double> trocados;
    TSQLQuery q(conexao_);
    // IdItem is optional: a null pointer adds up the lots over all lines of the product in the
    // origin document, otherwise one line is measured. The inserted condition starts with a space,
    // without which it would run into the name :D.
    q.SQL() << QStringLiteral("SELECT C.CODLOTE, SUM(C.QUANTIDADE) FROM "
                              "TROCA_ITEM_COMPLEMENTO_LOTE C INNER JOIN TROCA_ITEM I ON "
                              "I.IDTROCA = C.IDTROCA AND I.IDITEMTROCA = C.IDITEMTROCA "
                              "WHERE I.CODPROD = :P AND I.CODEMPRESADOCTOORIGEM = :E AND "
                              "I.TIPODOCTOORIGEM = :T AND I.CODDOCTOORIGEM = :D%1 "
                              "GROUP BY C.CODLOTE")
                   .arg(IdItem ? QStringLiteral(" AND I.IDITEMDOCORIGEM = :ID") : QString());
    q.ParamByName(QStringLiteral("P")).Value = Codprod;
    q.ParamByName(QStringLiteral("E")).Value = Codempresa;
    q.ParamByName(QStringLiteral("T")).Value = Tipomov;
    q.ParamByName(QStringLiteral("D")).Value = Documento;
    if (IdItem)
        q.ParamByName(QStringLiteral("ID")).Value = *IdItem;
    // GROUP BY gives one row per lot, so no assignment overwrites the sum of another row.
    for (q.Open(); !q.Eof(); q.Next())
        trocados[q.Fields(0).AsString()] = q.Fields(1).AsFloat();
    q.Close();
    return trocados;
}

// Loads the stock settings of many products in one query, keyed by product code. A code that is
// not in PRODUTO is simply absent from the result, so callers must be ready for a missing key.
QHash<QString, TConsultasTroca::TProdutoEstoqueTroca> TConsultasTroca::RetornaProdutosEstoque(const QStringList& Codprods)
{
    QHash<QString, TProdutoEstoqueTroca> produtos;
    // An empty list would leave IN without values, which is not valid SQL.
    if (Codprods.isEmpty())
        return produtos;
    TCondicaoSQL c;
    const QString lista = ListaEmParametros(QStringLiteral("PROD"), Codprods, c);
    for (const QVariantHash& linha :
         db::TodasLinhas(conexao_,
                         QStringLiteral("SELECT CODPROD, CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA, CONTROLESERIE, "
                                        "CONTROLELOTE, GRADE FROM PRODUTO WHERE CODPROD IN ")
                             + lista,
                         c.Parametros)) {
        TProdutoEstoqueTroca p;
        // Trimmed because it becomes the key of the hash: lookups must use the code without
        // surrounding spaces.
        p.Codprod = db::TextoDaLinha(linha, QStringLiteral("CODPROD")).trimmed();
        p.Codprodbaixa = db::TextoDaLinha(linha, QStringLiteral("CODPRODBAIXA"));
        p.Fatorconvbaixa = db::RealDaLinha(linha, QStringLiteral("FATORCONVBAIXA"));
        p.Multdivbaixa = db::TextoDaLinha(linha, QStringLiteral("MULTDIVBAIXA"));
        p.Controleserie = db::TextoDaLinha(linha, QStringLiteral("CONTROLESERIE"));
        p.Controlelote = db::TextoDaLinha(linha, QStringLiteral("CONTROLELOTE"));
        p.Grade = db::InteiroDaLinha(linha, QStringLiteral("GRADE"));
        produtos.insert(p.Codprod, p);
    }
    return produtos;
}

// Returns the conversion factor and the multiply-or-divide mark of every unit of the given
// products. The key joins both parts: product 00123 with unit CX is stored as "00123|CX", and a
// lookup must build it the same way, trimmed.
QHash<QString, QPair<double, QString>> TConsultasTroca::RetornaFatoresUnidades(const QStringList& Codprods,
                                                                                const QString& Codempresa)
{
    QHash<QString, QPair<double, QString>> fatores;
    if (Codprods.isEmpty())
        return fatores;
    TCondicaoSQL c;
    const QString lista = ListaEmParametros(QStringLiteral("PROD"), Codprods, c);
    // The branch value joins the product values in c, since the statement below takes all its
    // parameters from there.
    c.Parametros << Par(QStringLiteral("EMP"), Codempresa);
    for (const QVariantHash& linha :
         db::TodasLinhas(conexao_,
                         QStringLiteral("SELECT CODPROD, UNIDADE, FATORCONVERSAO, MULTDIVIDE FROM PRODUNID WHERE "
                                        "CODPROD IN ")
                             + lista + QStringLiteral(" AND COALESCE(CODEMPRESA, '') = :EMP"),
                         c.Parametros)) {
        const QVariant fator = linha.value(QStringLiteral("FATORCONVERSAO"));
        // A null factor becomes 1.0, which changes nothing whether it multiplies or divides. A
        // stored 0 is kept as 0, so code that divides has to watch for it.
        fatores.insert(db::TextoDaLinha(linha, QStringLiteral("CODPROD")).trimmed() + QLatin1Char('|')
                           + db::TextoDaLinha(linha, QStringLiteral("UNIDADE")).trimmed(),
                       {fator.isNull() ? 1.0 : fator.toDouble(), db::TextoDaLinha(linha, QStringLiteral("MULTDIVIDE"))});
    }
    return fatores;
}
