/*
 * Builds the SQL for each kind of payment and turns the results into payment rows. The functions
 * of the detail namespace return statement text for a scope, either one order or an invoice of
 * several orders; the class's methods hand that text to linhas, which binds the scope's keys, runs
 * it and reads the rows. These statements share one set of column names and one column order, so a
 * single reader serves them and the halves of a UNION line up. Links between orders and invoices
 * go through vinculos instead, with their own columns. The methods share the connection and keep
 * no results between calls.
 */
#include "nfe/generator/consultas_pagamento_nfe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QDateTime>

namespace consultasPagamentoNFeDetalhe {

// Where the payment rows of a scope live: the order's summary or the
// summary of an invoice of several orders, and its card lines.
struct Escopo {
    // Picks the table, the key columns and the origin key together. The statement's parameters
    // follow from it: series and number for an invoice, type and number for an order.
    bool nota;
    // The receivables of the order's service orders instead of the order's own.
    bool ordemServico = false;
    // Condition on DOCUREC alias D. It refers to the summary alias E, so it fits only a statement
    // or subquery where both are in reach.
    QString filtroReceber() const
    {
        // Service order receivables are found by prefix: the origin starts with 'OS' and the
        // document code starts with the order's type and number. The order's own are found by an
        // exact origin. This branch reads E.TIPOPEDIDO and E.CODPEDIDO whatever nota says, so it
        // belongs to order scopes.
        return ordemServico ? QStringLiteral("D.NUMDOCORIG STARTING WITH 'OS' AND D.CODDOCTO STARTING WITH "
                                             "E.TIPOPEDIDO || E.CODPEDIDO")
                            : QStringLiteral("D.NUMDOCORIG = ") + origem();
    }
    QString resumo() const
    {
        // The alias E is fixed, as the conditions, joins and value columns elsewhere are written
        // against it.
        return nota ? QStringLiteral("ENCEFATVARIOSPEDIDOS E") : QStringLiteral("ENCEFAT E");
    }
    QString condicao() const
    {
        // Parameters named here must also be bound in linhas, which knows a fixed list of names.
        return nota ? QStringLiteral("E.CODEMPRESA = :CODEMPRESA AND E.SERIENFE = :SERIENFE AND E.NUMERONFE = :NUMERONFE")
                    : QStringLiteral("E.CODEMPRESA = :CODEMPRESA AND E.TIPOPEDIDO = :TIPOPEDIDO AND E.CODPEDIDO = :CODPEDIDO");
    }
    QString linhas() const
    {
        // Text to follow an INNER JOIN, so a summary yields one row per card line L and none when
        // it has no lines.
        return nota ? QStringLiteral("CONVENCEFATVARPED L ON L.CODEMPRESA = E.CODEMPRESA AND L.SERIENFE = E.SERIENFE "
                                     "AND L.NUMERONFE = E.NUMERONFE")
                    : QStringLiteral("CONVENCEFAT L ON L.CODEMPRESA = E.CODEMPRESA AND L.TIPOPEDIDO = E.TIPOPEDIDO "
                                     "AND L.CODPEDIDO = E.CODPEDIDO");
    }
    // The receivables' origin key.
    QString origem() const
    {
        // An SQL expression, not a value: type '55' and number '000123' give '55000123' for an
        // order, while an invoice puts 'VP' before its number and series.
        return nota ? QStringLiteral("'VP' || E.NUMERONFE || E.SERIENFE") : QStringLiteral("E.TIPOPEDIDO || E.CODPEDIDO");
    }
};

// Filler for payments without card data. These four columns stand between VPAG and VTROCO in that
// order, which the UNIONs depend on because they match columns by position.
const QString kConstantes = QStringLiteral(
    "CAST('0' AS VARCHAR(1)) AS TPINTEGRA, CAST('' AS VARCHAR(18)) AS CNPJ, CAST('99' AS VARCHAR(2)) AS TBAND, "
    "CAST('' AS VARCHAR(20)) AS CAUT");

// The three leading columns, ending in a comma so that the value expression can follow directly.
// The casts give the columns the same type and length in each statement, whatever the literal's
// own length.
QString codigos(const char* IndPag, const QString& TPag, const QString& XPag = {})
{
    // The three texts go through one arg call, so a text put in for one marker is not searched for
    // the next.
    return QStringLiteral("CAST('%1' AS VARCHAR(1)) AS INDPAG, CAST('%2' AS VARCHAR(2)) AS TPAG, "
                          "CAST('%3' AS VARCHAR(60)) AS XPAG, ")
        .arg(QString::fromLatin1(IndPag), TPag, XPag);
}

// For an invoice, receivables due on the movement date are added to the cash in the same row: cash
// 100 and one receivable of 50 give 150. For an order they come as rows of their own, so 100 and
// 50 stay apart.
QString dinheiro(const Escopo& E, bool ReceberComoDinheiro)
{
    // A summary with change but no cash still gives a row, with value 0, so that the change is not
    // lost.
    const QString condicao = QStringLiteral(" WHERE ") + E.condicao()
                             + QStringLiteral(" AND (E.VLRDINHEIRO > 0 OR E.VLRTROCO > 0)");
    // The receivable is matched by the summary's own customer and movement date, not by the bound
    // ones, and by origem rather than filtroReceber, so the service order flag has no effect here.
    // As a LEFT JOIN it keeps the summary row when nothing falls due, and COALESCE then makes the
    // receivable 0.
    const QString vencidosHoje = QStringLiteral(" LEFT JOIN DOCUREC D ON D.CODEMPRESA = E.CODEMPRESA AND D.NUMDOCORIG = ")
                                 + E.origem()
                                 + QStringLiteral(" AND D.CODCLIENTE = E.CODCLIENTE AND D.DT_VENCIMENTO = E.DT_MOVIMENTO");
    if (E.nota && ReceberComoDinheiro)
        return QStringLiteral("SELECT ") + codigos("0", QStringLiteral("01"))
               + QStringLiteral("COALESCE(E.VLRDINHEIRO, 0) + COALESCE(D.VALORDOCTO, 0) AS VPAG, ") + kConstantes
               + QStringLiteral(", COALESCE(E.VLRTROCO, 0) AS VTROCO FROM ") + E.resumo() + vencidosHoje + condicao;
    QString sql = QStringLiteral("SELECT ") + codigos("0", QStringLiteral("01"))
                  + QStringLiteral("COALESCE(E.VLRDINHEIRO, 0) AS VPAG, ") + kConstantes
                  + QStringLiteral(", COALESCE(E.VLRTROCO, 0) AS VTROCO FROM ") + E.resumo() + condicao;
    if (E.nota)
        return sql;
    // The second half carries no column names, since a UNION takes them from its first SELECT.
    if (ReceberComoDinheiro)
        sql += QStringLiteral(" UNION ALL SELECT ") + codigos("0", QStringLiteral("01"))
               + QStringLiteral("COALESCE(D.VALORDOCTO, 0), ") + kConstantes + QStringLiteral(", COALESCE(E.VLRTROCO, 0) FROM ")
               + E.resumo() + vencidosHoje + condicao;
    // Identical rows count once.
    return QStringLiteral("SELECT DISTINCT * FROM (") + sql + QStringLiteral(")");
}

// Cheques at sight and post-dated ones form one value: 200 and 300 give 500. Change alone is
// enough for a row, which then has the value 0.
QString cheque(const Escopo& E)
{
    return QStringLiteral("SELECT ") + codigos("1", QStringLiteral("02"))
           + QStringLiteral("COALESCE(E.VLRCHEQUE, 0) + COALESCE(E.VLRCHPREDATADO, 0) AS VPAG, ") + kConstantes
           + QStringLiteral(", COALESCE(E.VLRCHTROCO, 0) AS VTROCO FROM ") + E.resumo() + QStringLiteral(" WHERE ")
           + E.condicao() + QStringLiteral(" AND (E.VLRCHEQUE > 0 OR E.VLRCHPREDATADO > 0 OR E.VLRCHTROCO > 0)");
}

// One row per card line, not per summary, with the line's own value and authorisation code.
// TPINTEGRA is decided in order: TIPO '1' gives '1' whatever TIPOCONVENIO holds, then TIPOCONVENIO
// 0 gives '2', and the rest, NULLs included, gives '0'. A line whose agreement is not in CARTCON
// drops out, while a missing customer merely leaves CNPJ empty. The COALESCE in the last filter
// keeps cards with a NULL TIPO, which a plain comparison with '3' would discard.
QString cartao(const Escopo& E, const char* IndPag, const QString& TPag, int Modelo, bool SemCarteira)
{
    return QStringLiteral("SELECT ") + codigos(IndPag, TPag)
           + QStringLiteral("L.VALOR AS VPAG, CAST(CASE WHEN C.TIPO = '1' THEN '1' WHEN C.TIPOCONVENIO = 0 THEN '2' "
                            "ELSE '0' END AS VARCHAR(1)) AS TPINTEGRA, CAST(COALESCE(CL.CGCCPF, '') AS VARCHAR(18)) AS CNPJ, "
                            "CAST(COALESCE(C.TIPOBANDEIRA, '') AS VARCHAR(2)) AS TBAND, "
                            "CAST(COALESCE(L.CODAUTORIZACAO, '') AS VARCHAR(20)) AS CAUT, 0 AS VTROCO FROM ")
           + E.resumo() + QStringLiteral(" INNER JOIN ") + E.linhas()
           + QStringLiteral(" INNER JOIN CARTCON C ON C.CODIGO = L.CONVENIO LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = "
                            "C.CODCLIENTE WHERE ")
           + E.condicao() + QStringLiteral(" AND (E.VLRCARTAO > 0 OR E.VLRCONVENIO > 0) AND C.MODELOCARTAO = %1").arg(Modelo)
           + (SemCarteira ? QStringLiteral(" AND COALESCE(C.TIPO, '') <> '3'") : QString());
}

// VLRBANCO needs no COALESCE, because the filter already drops a NULL or zero value.
QString deposito(const Escopo& E)
{
    return QStringLiteral("SELECT ") + codigos("0", QStringLiteral("16")) + QStringLiteral("E.VLRBANCO AS VPAG, ")
           + kConstantes + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo() + QStringLiteral(" WHERE ") + E.condicao()
           + QStringLiteral(" AND E.VLRBANCO > 0");
}

// Takes the lines of agreements with TIPO '2' and TIPOCONVENIO 1. The value is the line's own; the
// summary's VLRCONVENIO merely decides whether the lines are looked at.
QString creditoConvenio(const Escopo& E)
{
    return QStringLiteral("SELECT ") + codigos("0", QStringLiteral("05")) + QStringLiteral("L.VALOR AS VPAG, ") + kConstantes
           + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo() + QStringLiteral(" INNER JOIN ") + E.linhas()
           + QStringLiteral(" INNER JOIN CARTCON C ON C.CODIGO = L.CONVENIO WHERE ") + E.condicao()
           + QStringLiteral(" AND E.VLRCONVENIO > 0 AND C.TIPO = '2' AND C.TIPOCONVENIO = 1");
}

// Sums the credit movements that settle this document, so movements of 30 and 20 give one row of
// 50. It reads CREDITOS alone, without the summary table, and for that reason carries its own key
// condition.
QString creditoLoja(const Escopo& E, const QString& TPag)
{
    // An invoice is keyed as number followed by series, joined from the two bound parameters; the
    // same order as in origem, after the 'VP' that has its own column here.
    const QString filtro = E.nota ? QStringLiteral("TIPODOCUMENTOBAIXA = 'VP' AND DOCUMENTOBAIXA = :NUMERONFE || :SERIENFE")
                                  : QStringLiteral("TIPODOCUMENTOBAIXA = :TIPOPEDIDO AND DOCUMENTOBAIXA = :CODPEDIDO");
    // A SUM without GROUP BY returns a row even when nothing matches, here with 0. The outer
    // filter removes that row, so no credit means an empty list.
    return QStringLiteral("SELECT * FROM (SELECT ") + codigos("0", TPag)
           + QStringLiteral("COALESCE(SUM(VALORMOVIMENTO), 0) AS VPAG, ") + kConstantes
           + QStringLiteral(", 0 AS VTROCO FROM CREDITOS WHERE CODEMPRESA = :CODEMPRESA AND ") + filtro
           + QStringLiteral(" AND TIPOREGISTRO = 'M') WHERE VPAG > 0");
}

// Adds the remaining means into one amount. An order's receivable whose term has FORMAPGTOOUTROS 1
// is merged in as well: 40 of other means and 60 receivable come back as one row of 100.
QString outros(const Escopo& E, const QString& TPag)
{
    // Each term has its own COALESCE because one NULL would make the whole sum NULL. The same
    // expression serves as value and as filter, so the two cannot drift apart. VLRBANCO is part of
    // it, as it is of deposito's value. VLRCARTAFRETE is read for orders alone.
    const QString soma = QStringLiteral("COALESCE(E.VLRFINANC, 0) + COALESCE(E.VLRFINLIQ, 0) + COALESCE(E.VLRCTF, 0) "
                                        "+ COALESCE(E.VLRBANCO, 0) + COALESCE(E.VLRTICKET, 0)")
                         + (E.nota ? QString() : QStringLiteral(" + COALESCE(E.VLRCARTAFRETE, 0)"));
    QString sql = QStringLiteral("SELECT ") + codigos("0", TPag, QStringLiteral("OUTROS")) + soma
                  + QStringLiteral(" AS VPAG, ") + kConstantes + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo()
                  + QStringLiteral(" WHERE ") + E.condicao() + QStringLiteral(" AND ") + soma + QStringLiteral(" > 0");
    if (!E.nota)
        sql += QStringLiteral(" UNION ALL SELECT ") + codigos("0", TPag, QStringLiteral("OUTROS"))
               + QStringLiteral("E.VLRRECEBER, ") + kConstantes + QStringLiteral(", 0 FROM ") + E.resumo()
               + QStringLiteral(" INNER JOIN CONDPAG P ON P.CODPRAZO = E.CODPRAZO WHERE ") + E.condicao()
               + QStringLiteral(" AND E.VLRRECEBER > 0 AND P.FORMAPGTOOUTROS = 1");
    // Both halves have equal codes and constants, so the grouping folds them into a single row;
    // with no rows below, it returns none.
    return QStringLiteral("SELECT INDPAG, TPAG, XPAG, SUM(VPAG) AS VPAG, TPINTEGRA, CNPJ, TBAND, CAUT, SUM(VTROCO) AS VTROCO "
                          "FROM (")
           + sql + QStringLiteral(") GROUP BY INDPAG, TPAG, XPAG, TPINTEGRA, CNPJ, TBAND, CAUT");
}

// Digital wallets paid by card, then the PIX and wallet payments of the scope.
QString carteiraDigital(const Escopo& E, bool A2024, bool TagPix)
{
    // Code for the wallet lines paid by card; the payments of PAGAMENTODIGITAL choose theirs row
    // by row further down.
    const QString tPagCarteira = A2024 ? QStringLiteral("20") : QStringLiteral("17");
    // The counterpart of cartao with SemCarteira, which leaves out TIPO '3': here that type is
    // required, together with one wallet id. The card's customer, brand and authorisation are
    // kept, but TPINTEGRA is fixed at '0'.
    QString sql = QStringLiteral("SELECT ") + codigos("0", tPagCarteira)
                  + QStringLiteral("L.VALOR AS VPAG, CAST('0' AS VARCHAR(1)) AS TPINTEGRA, "
                                   "CAST(COALESCE(CL.CGCCPF, '') AS VARCHAR(18)) AS CNPJ, "
                                   "CAST(COALESCE(C.TIPOBANDEIRA, '') AS VARCHAR(2)) AS TBAND, "
                                   "CAST(COALESCE(L.CODAUTORIZACAO, '') AS VARCHAR(20)) AS CAUT, 0 AS VTROCO FROM ")
                  + E.resumo() + QStringLiteral(" INNER JOIN ") + E.linhas()
                  + QStringLiteral(" INNER JOIN CARTCON C ON C.CODIGO = L.CONVENIO LEFT JOIN CLIENTE CL ON "
                                   "CL.CODCLIENTE = C.CODCLIENTE WHERE ")
                  + E.condicao()
                  + QStringLiteral(" AND (E.VLRCARTAO > 0 OR E.VLRCONVENIO > 0) AND C.TIPO = '3' AND C.IDCARTEIRADIGITAL = 15");
    // Invoice payments are stored under type 'VP' with the invoice's number as the order number,
    // and this filter does not look at the series. SERIENFE is still bound, for the first half.
    const QString filtro = E.nota ? QStringLiteral("P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = 'VP' AND P.CODPEDIDO = :NUMERONFE")
                                  : QStringLiteral("P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO "
                                                   "AND P.CODPEDIDO = :CODPEDIDO");
    // The cast lets the flag be compared as text whatever its column type, and a NULL counts as
    // not offline.
    const QString offline = QStringLiteral("COALESCE(CAST(P.PIXOFFLINE AS VARCHAR(5)), '') = '1'");
    sql += QStringLiteral(" UNION ALL ");
    // With both switches on, online payments report their details: code '17', TPINTEGRA '1', the
    // wallet customer's CNPJ and, as CAUT, the document when SITEF is '1' or else the payment id.
    // Offline ones get '20', '0' and empty texts. Otherwise the details are the constants, and the
    // code depends on the offline flag with A2024 and is '17' without it. The arg call replaces
    // each %1 in the text, so one argument fills them all.
    if (A2024 && TagPix)
        sql += QStringLiteral("SELECT CAST('0' AS VARCHAR(1)), CAST(CASE WHEN %1 THEN '20' ELSE '17' END AS VARCHAR(2)), "
                              "CAST('' AS VARCHAR(60)), P.VALOR, CAST(CASE WHEN %1 THEN '0' ELSE '1' END AS VARCHAR(1)), "
                              "CAST(CASE WHEN %1 THEN '' ELSE COALESCE(CL.CGCCPF, '') END AS VARCHAR(18)), "
                              "CAST('99' AS VARCHAR(2)), CAST(CASE WHEN %1 THEN '' WHEN W.SITEF = '1' THEN "
                              "COALESCE(P.DOCUMENTO, '') ELSE CAST(P.IDPAGAMENTO AS VARCHAR(20)) END AS VARCHAR(20)), 0 "
                              "FROM PAGAMENTODIGITAL P INNER JOIN CARTEIRADIGITAL W ON W.ID = P.IDCARTEIRADIGITAL "
                              "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = W.CODCLIENTE WHERE ")
                   .arg(offline)
               + filtro;
    else
        sql += QStringLiteral("SELECT CAST('0' AS VARCHAR(1)), CAST(%1 AS VARCHAR(2)), CAST('' AS VARCHAR(60)), P.VALOR, ")
                   .arg(A2024 ? QStringLiteral("CASE WHEN %1 THEN '20' ELSE '17' END").arg(offline) : QStringLiteral("'17'"))
               + kConstantes + QStringLiteral(", 0 FROM PAGAMENTODIGITAL P WHERE ") + filtro;
    return sql;
}

// A scalar subquery for use inside a statement that has the summary as E: the balance due before,
// on or after the bound date, net of returns, so 100 with 20 returned counts 80. When no
// receivable matches, SUM gives NULL rather than 0; receberAVista uses that difference to tell
// whether later receivables exist.
QString receberSaldo(const QString& Filtro, const QString& Comparacao, bool SoSituacao2 = false)
{
    return QStringLiteral("SELECT SUM(D.VALORDOCTO - COALESCE(D.VALORDEVOL, 0)) FROM DOCUREC D WHERE D.CODEMPRESA = "
                          "E.CODEMPRESA AND %1 AND D.CODCLIENTE = :CODCLIENTE AND D.DT_VENCIMENTO %2 "
                          ":DT_VENCIMENTO")
               .arg(Filtro, Comparacao)
           + (SoSituacao2 ? QStringLiteral(" AND D.SITUACAO = '2'") : QString());
}

// True for a term with no instalments and each of its thirteen periods at 0. The test on CODPRAZO
// comes first for a reason: P is LEFT JOINed, and without it a missing term would pass, since
// COALESCE turns its NULLs into 0.
const QString kPrazoAVista = QStringLiteral(
    "P.CODPRAZO IS NOT NULL AND COALESCE(P.NUMPARCELAS, 0) = 0 AND COALESCE(P.PRAZO1, 0) = 0 AND COALESCE(P.PRAZO2, 0) = 0 "
    "AND COALESCE(P.PRAZO3, 0) = 0 AND COALESCE(P.PRAZO4, 0) = 0 AND COALESCE(P.PRAZO5, 0) = 0 AND COALESCE(P.PRAZO6, 0) = 0 "
    "AND COALESCE(P.PRAZO7, 0) = 0 AND COALESCE(P.PRAZO8, 0) = 0 AND COALESCE(P.PRAZO9, 0) = 0 "
    "AND COALESCE(P.PRAZO10, 0) = 0 AND COALESCE(P.PRAZO11, 0) = 0 AND COALESCE(P.PRAZO12, 0) = 0 "
    "AND COALESCE(P.PRAZO13, 0) = 0");

// What is received at sight is found by subtraction: the summary's receivable less the balance due
// after the date. With 300 to receive and 200 due later the row has 100; with all 300 due later it
// has 0 and is dropped.
QString receberAVista(const Escopo& E, const QString& Padrao, bool ReceberComoDinheiro, bool Tipo56)
{
    // Padrao matters here only when it is "99"; other values leave the choice to
    // ReceberComoDinheiro, unlike receberAPrazo, which uses Padrao as the code.
    QString cod;
    if (Padrao == QLatin1String("99"))
        cod = codigos("0", QStringLiteral("99"), QStringLiteral("Receber a vista"));
    else if (!ReceberComoDinheiro)
        cod = codigos("1", QStringLiteral("15"));
    else
        cod = codigos("0", QStringLiteral("01"));
    const QString depois = receberSaldo(E.filtroReceber(), QStringLiteral(">"));
    // The balance due on the day decides whether a row appears but never enters its value. For an
    // order with Tipo56 it counts receivables in SITUACAO '2' alone.
    const QString hoje = receberSaldo(E.filtroReceber(), QStringLiteral("="), Tipo56 && !E.nota);
    // The COALESCE is essential: without later receivables the subquery is NULL and would wipe out
    // the whole value.
    const QString vpag = QStringLiteral("E.VLRRECEBER - COALESCE((%1), 0)").arg(depois);
    // One of three signs is needed: a balance due on the day, some later receivable, or a term at
    // sight. The outer SELECT exists so that the computed VPAG can be filtered by name. The arg
    // call belongs to the literal right before it, not to the text joined so far.
    return QStringLiteral("SELECT * FROM (SELECT ") + cod + (E.nota ? vpag : QStringLiteral("ROUND(%1, 3)").arg(vpag))
           + QStringLiteral(" AS VPAG, ") + kConstantes + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo()
           + QStringLiteral(" LEFT JOIN CONDPAG P ON P.CODPRAZO = E.CODPRAZO WHERE ") + E.condicao()
           + QStringLiteral(" AND ROUND(E.VLRRECEBER, 2) > 0 AND (COALESCE((%1), 0) > 0 OR (%2) IS NOT NULL OR (%3))")
                 .arg(hoje, depois, kPrazoAVista)
           + QStringLiteral(") WHERE VPAG > 0");
}

// One row per due date, so two documents of 50 due on the same day give one row of 100. For
// service orders the grouping is per document, and a group of more than one row is left out by the
// HAVING instead of being summed. Terms at sight are excluded, while a summary without a known
// term is kept. The due date itself is included unless receivables count as cash or the scope is
// of service orders.
QString receberAPrazo(const Escopo& E, const QString& Padrao, bool ReceberComoDinheiro)
{
    const QString cod = codigos("1", Padrao, Padrao == QLatin1String("99") ? QStringLiteral("Receber a prazo") : QString());
    return QStringLiteral("SELECT ") + cod
           + QStringLiteral("SUM(D.VALORDOCTO - COALESCE(D.VALORDEVOL, 0)) AS VPAG, ") + kConstantes
           + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo()
           + QStringLiteral(" INNER JOIN DOCUREC D ON D.CODEMPRESA = E.CODEMPRESA AND ") + E.filtroReceber()
           + QStringLiteral(" AND D.CODCLIENTE = :CODCLIENTE AND D.DT_VENCIMENTO %1 :DT_VENCIMENTO "
                            "LEFT JOIN CONDPAG P ON P.CODPRAZO = E.CODPRAZO WHERE ")
                 .arg(ReceberComoDinheiro || E.ordemServico ? QStringLiteral(">") : QStringLiteral(">="))
           + E.condicao()
           + QStringLiteral(" AND E.VLRRECEBER > 0 AND (E.CODPRAZO IS NULL OR P.CODPRAZO IS NULL OR NOT (")
           + kPrazoAVista + QStringLiteral("))")
           + (E.ordemServico ? QStringLiteral(" GROUP BY D.CODEMPRESA, D.NUMDOCORIG, D.CODDOCTO, D.CODCLIENTE, "
                                              "D.DT_VENCIMENTO HAVING COUNT(*) = 1")
                             : QStringLiteral(" GROUP BY D.DT_VENCIMENTO"));
}

// A column absent from the statement reads like a NULL, as empty text. A misspelt alias therefore
// raises nothing here and shows up as a blank field.
QString trimmed(TSQLQuery& Q, const char* Nome)
{
    const TField* f = Q.FindField(QString::fromLatin1(Nome));
    return !f || f->IsNull() ? QString() : f->AsString().trimmed();
}

// Same leniency as trimmed, with 0 for an absent column or a NULL.
double valor(TSQLQuery& Q, const char* Nome)
{
    const TField* f = Q.FindField(QString::fromLatin1(Nome));
    return !f || f->IsNull() ? 0.0 : f->AsFloat();
}

// Called with its namespace in the methods below, whose parameter Escopo hides the type of that
// name.
Escopo escopo(const TEscopoPagamentoNFe& E)
{
    return Escopo{E.Nota, E.OrdemServico};
}

}  // namespace consultasPagamentoNFeDetalhe

namespace pagNFe = consultasPagamentoNFeDetalhe;
using LinhasPagamentoNFe = TConsultasPagamentoNFe::Linhas;

// The one place where payment statements are run.
LinhasPagamentoNFe TConsultasPagamentoNFe::linhas(const QString& Sql, const TEscopoPagamentoNFe& Escopo)
{
    TSQLQuery q(conexao_);
    q.SQL() << Sql;
    // Each statement uses its own subset of the keys, so a parameter is bound only when its name
    // occurs in the text. The test is a plain substring search: a new parameter whose name begins
    // with an existing one would also match the shorter name.
    const auto liga = [&](const char* Nome, const QString& Valor) {
        if (Sql.contains(QLatin1Char(':') + QString::fromLatin1(Nome)))
            q.ParamByName(QString::fromLatin1(Nome)).SetAsString(Valor);
    };
    liga("CODEMPRESA", Escopo.CodEmpresa);
    liga("TIPOPEDIDO", Escopo.TipoPedido);
    liga("CODPEDIDO", Escopo.CodPedido);
    liga("SERIENFE", Escopo.SerieNFe);
    liga("NUMERONFE", Escopo.NumeroNFe);
    liga("CODCLIENTE", Escopo.CodCliente);
    // Used by the receivable statements; bound at midnight, so that due dates are compared with
    // the start of the issue day.
    if (Sql.contains(QStringLiteral(":DT_VENCIMENTO")))
        q.ParamByName(QStringLiteral("DT_VENCIMENTO")).SetAsDateTime(QDateTime(Escopo.Emissao, QTime(0, 0)));
    q.Open();
    LinhasPagamentoNFe r;
    // The braces fill TLinhaPagamentoNFe by position. Its first seven fields are all texts, so a
    // swapped pair would still compile.
    for (; !q.Eof(); q.Next())
        r.append({pagNFe::trimmed(q, "INDPAG"), pagNFe::trimmed(q, "TPAG"), pagNFe::trimmed(q, "XPAG"),
                  pagNFe::trimmed(q, "TPINTEGRA"), pagNFe::trimmed(q, "CNPJ"), pagNFe::trimmed(q, "TBAND"),
                  pagNFe::trimmed(q, "CAUT"), pagNFe::valor(q, "VPAG"), pagNFe::valor(q, "VTROCO")});
    q.Close();
    return r;
}

LinhasPagamentoNFe TConsultasPagamentoNFe::Dinheiro(const TEscopoPagamentoNFe& Escopo, bool ReceberComoDinheiro)
{
    return linhas(pagNFe::dinheiro(pagNFe::escopo(Escopo), ReceberComoDinheiro), Escopo);
}

LinhasPagamentoNFe TConsultasPagamentoNFe::Cheque(const TEscopoPagamentoNFe& Escopo)
{
    return linhas(pagNFe::cheque(pagNFe::escopo(Escopo)), Escopo);
}

// Binds the order's keys without checking the text, so the scope must be an order: the statement
// for an invoice has SERIENFE and NUMERONFE instead. A row that exists for its change alone gives
// 0, the same as no row.
double TConsultasPagamentoNFe::ValorCheque(const TEscopoPagamentoNFe& Escopo)
{
    TSQLQuery q(conexao_);
    q.SQL() << pagNFe::cheque(pagNFe::escopo(Escopo));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Escopo.CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Escopo.TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Escopo.CodPedido);
    q.Open();
    return q.IsEmpty() ? 0.0 : pagNFe::valor(q, "VPAG");
}

LinhasPagamentoNFe TConsultasPagamentoNFe::Cartao(const TEscopoPagamentoNFe& Escopo, const QString& IndPag, const QString& TPag,
                                      int Modelo, bool SemCarteira)
{
    // The temporary bytes of IndPag live until the end of this statement, and cartao has copied
    // them into its text by then.
    return linhas(pagNFe::cartao(pagNFe::escopo(Escopo), IndPag.toLatin1().constData(), TPag, Modelo, SemCarteira),
                  Escopo);
}

LinhasPagamentoNFe TConsultasPagamentoNFe::Deposito(const TEscopoPagamentoNFe& Escopo)
{
    return linhas(pagNFe::deposito(pagNFe::escopo(Escopo)), Escopo);
}

LinhasPagamentoNFe TConsultasPagamentoNFe::CreditoConvenio(const TEscopoPagamentoNFe& Escopo)
{
    return linhas(pagNFe::creditoConvenio(pagNFe::escopo(Escopo)), Escopo);
}

LinhasPagamentoNFe TConsultasPagamentoNFe::CreditoLoja(const TEscopoPagamentoNFe& Escopo, const QString& TPag)
{
    return linhas(pagNFe::creditoLoja(pagNFe::escopo(Escopo), TPag), Escopo);
}

LinhasPagamentoNFe TConsultasPagamentoNFe::Outros(const TEscopoPagamentoNFe& Escopo, const QString& TPag)
{
    return linhas(pagNFe::outros(pagNFe::escopo(Escopo), TPag), Escopo);
}

LinhasPagamentoNFe TConsultasPagamentoNFe::CarteiraDigital(const TEscopoPagamentoNFe& Escopo, bool A2024, bool TagPix)
{
    return linhas(pagNFe::carteiraDigital(pagNFe::escopo(Escopo), A2024, TagPix), Escopo);
}

LinhasPagamentoNFe TConsultasPagamentoNFe::ReceberAVista(const TEscopoPagamentoNFe& Escopo, const QString& Padrao,
                                             bool ReceberComoDinheiro, bool Tipo56)
{
    return linhas(pagNFe::receberAVista(pagNFe::escopo(Escopo), Padrao, ReceberComoDinheiro, Tipo56), Escopo);
}

LinhasPagamentoNFe TConsultasPagamentoNFe::ReceberAPrazo(const TEscopoPagamentoNFe& Escopo, const QString& Padrao,
                                             bool ReceberComoDinheiro)
{
    return linhas(pagNFe::receberAPrazo(pagNFe::escopo(Escopo), Padrao, ReceberComoDinheiro), Escopo);
}

// Runs a link statement. Every name in Valores is bound unconditionally, so it must occur in the
// text, and the statement must name its columns as read here or the field stays empty.
QList<TVinculoPagamentoNFe> TConsultasPagamentoNFe::vinculos(const QString& Sql,
                                                            const QList<QPair<QString, QString>>& Valores)
{
    TSQLQuery q(conexao_);
    q.SQL() << Sql;
    for (const auto& [nome, v] : Valores)
        q.ParamByName(nome).SetAsString(v);
    q.Open();
    QList<TVinculoPagamentoNFe> r;
    for (; !q.Eof(); q.Next())
        r.append({pagNFe::trimmed(q, "TIPOPEDIDO"), pagNFe::trimmed(q, "CODPEDIDO"), pagNFe::trimmed(q, "NUMNF"),
                  pagNFe::trimmed(q, "SERIE"), pagNFe::trimmed(q, "CODEMPRESAPEDIDO"), pagNFe::trimmed(q, "CODCLIENTE")});
    q.Close();
    return r;
}

// Goes from the invoice to its orders in the subquery, then back to the invoices that bill them.
// If invoices 10 and 11 both bill one order, asking for 10 can return both. The type is replaced
// by 'VP', the one payments of invoices are stored under, and DISTINCT removes the rows that
// become equal by that.
QList<TVinculoPagamentoNFe> TConsultasPagamentoNFe::PedidosDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                                 const QString& Serie)
{
    return vinculos(
        QStringLiteral("SELECT DISTINCT A.NUMNF, A.CODPEDIDO, CAST('VP' AS VARCHAR(2)) AS TIPOPEDIDO, A.SERIE, "
                       "A.CODEMPRESAPEDIDO, C.CODCLIENTE FROM NFEPEDI A INNER JOIN NFSAIDC C ON C.CODEMPRESA = A.CODEMPRESA "
                       "AND C.NUMNF = A.NUMNF AND C.SERIE = A.SERIE WHERE A.CODEMPRESA || A.TIPOPEDIDO || A.CODPEDIDO IN "
                       "(SELECT B.CODEMPRESAPEDIDO || B.TIPOPEDIDO || B.CODPEDIDO FROM NFEPEDI B WHERE B.CODEMPRESA = :E "
                       "AND B.NUMNF = :N AND B.SERIE = :S)"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF}, {QStringLiteral("S"), Serie}});
}

// Gives no link when the order has no imported type, blank or NULL. The LEFT JOIN keeps the link
// when the imported order itself is not found, with an empty customer. NUMNF and SERIE are single
// blanks that trimming turns into empty texts, which fills the same structure as PedidosDaNota.
QList<TVinculoPagamentoNFe> TConsultasPagamentoNFe::PedidoImportado(const QString& CodEmpresa,
                                                                   const QString& TipoPedido,
                                                                   const QString& CodPedido)
{
    return vinculos(QStringLiteral("SELECT P.CODEMPRESA AS CODEMPRESAPEDIDO, P.TIPOPEDIDOIMPORTADO AS TIPOPEDIDO, "
                                   "P.CODPEDIDOIMPORTADO AS CODPEDIDO, CAST(' ' AS VARCHAR(1)) AS NUMNF, "
                                   "CAST(' ' AS VARCHAR(1)) AS SERIE, I.CODCLIENTE FROM PEDIDOC P LEFT JOIN PEDIDOC I "
                                   "ON I.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO AND I.CODPEDIDO = P.CODPEDIDOIMPORTADO "
                                   "WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P "
                                   "AND TRIM(COALESCE(P.TIPOPEDIDOIMPORTADO, '')) <> ''"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido},
                     {QStringLiteral("P"), CodPedido}});
}
