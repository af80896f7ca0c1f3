/*
 * Runs the reads behind the day's totals: listings opened for the caller, single sums, and
 * yes-or-no checks. A listing method writes its statement into a query the caller owns, pastes the
 * caller's condition after WHERE, binds that condition's parameters and leaves the query open.
 * PedidoDaNumeracao, RecebidoNoDia and Devolucoes use the statements kept in consultas_, while the
 * sums use a local query that is closed before returning. A pasted condition must not be empty and
 * must use the table aliases of the statement it joins.
 */
#include "sales/quickorder/consultas_totais_lancamento.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "sales/quickorder/consultas_preparadas.h"

using namespace Qt::Literals::StringLiterals;

namespace consultasTotaisDetalhe {

// The closings of the counter orders with their headers, before the
// selection.
const QString kFechamentosPedidos = u" FROM ENCEFAT E JOIN PEDIDOC P ON P.CODEMPRESA = E.CODEMPRESA AND P.TIPOPEDIDO = "
                                    "E.TIPOPEDIDO AND P.CODPEDIDO = E.CODPEDIDO WHERE "_s;

// The first column of the statement's row (a sum); 0 without a row.
double somaDoLancamento(TSQLConnection* Conexao, const QString& Sql, const consultaFatura::Parametros& Valores)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    consultaFatura::vincula(q, Valores);
    q.Open();
    // A SUM without GROUP BY returns one row even when nothing matched, so that case arrives as a
    // null sum read by AsFloat, not as an empty query.
    const double v = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return v;
}

// The branch's credit movements (Movimento: which of them, and the column
// naming the order) of the selected closings' orders.
double creditosDoLancamento(TSQLConnection* Conexao, const QString& Movimento, const TCondicaoSQL& Selecao)
{
    // Movimento has to end with the column that holds the order code, because IN follows it
    // directly: "... AND C.DOCUMENTO" becomes "... AND C.DOCUMENTO IN (SELECT E.CODPEDIDO ...)".
    // IN counts a credit once even if its order comes up twice in the subselect, where a join
    // would repeat it. :E is not bound here, so the selection's parameters must include E.
    return somaDoLancamento(Conexao,
                u"SELECT SUM(C.VALORMOVIMENTO) FROM CREDITOS C WHERE C.CODEMPRESA = :E AND "_s + Movimento
                    + u" IN (SELECT E.CODPEDIDO"_s + kFechamentosPedidos + Selecao.Texto + u")"_s,
                Selecao.Parametros);
}

}  // namespace consultasTotaisDetalhe

using namespace consultasTotaisDetalhe;

// The connection is held but not owned. Both the local queries and the kept ones run on it, so it
// has to outlive this object.
TConsultasTotaisLancamento::TConsultasTotaisLancamento(TSQLConnection* Conexao)
    : conexao_(Conexao), consultas_(std::make_unique<TConsultasPreparadas>(Conexao))
{
}

TConsultasTotaisLancamento::~TConsultasTotaisLancamento() = default;

TSQLQuery& TConsultasTotaisLancamento::PedidoDaNumeracao(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido)
{
    // The text is the same for every order, so a run over many numbers reuses one query. The next
    // call closes and rebinds it, so the caller must read the row before asking for another order.
    // The left joins keep an order that has no customer or seller row.
    return consultas_->Abrir(
        u"SELECT P.CODPEDIDOVENDA, P.CODVENDEDOR, P.USUARIO, P.TOTALPEDIDO, P.FATURADO, P.DATAPEDIDO, "
        "P.CODORC, C.NOME, V.NOME AS NOMEVEND FROM PEDIDOC P LEFT JOIN CLIENTE C ON C.CODCLIENTE = "
        "P.CODCLIENTE LEFT JOIN VENDEND V ON V.CODVENDEDOR = P.CODVENDEDOR WHERE P.CODEMPRESA = :E AND "
        "P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P"_s,
        {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}});
}

void TConsultasTotaisLancamento::AbreLancamentos(TSQLQuery& Lancamentos, const TCondicaoSQL& Selecao)
{
    const QString sql =
        u"SELECT E.CODEMPRESA, E.TIPOPEDIDO, E.CODPEDIDO, E.VLRCHEQUE, E.VLRCHPREDATADO, E.VLRCONVENIO, "
        "E.VLRDINHEIRO, E.VLRRECEBER, E.VLRTROCO, E.VLRACRESCIMO, E.VLRFINANC, E.VLRFINLIQ, E.VLRCARTAO, E.VLRBANCO, "
        "E.CODPRAZO, E.CODVENDEDOR, P.TOTALPEDIDO, P.DESCONTOTROCA, P.FRETE, P.DATAFATURA, P.FATURADO, P.CODORC, "
        "P.CODCLIENTE, P.USUARIO, C.NOME, V.NOME AS NOMEVEND, CP.DESCRICAO AS PRAZO FROM ENCEFAT E JOIN PEDIDOC P ON "
        "P.CODEMPRESA = E.CODEMPRESA AND P.TIPOPEDIDO = E.TIPOPEDIDO AND P.CODPEDIDO = E.CODPEDIDO LEFT JOIN "
        "CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE LEFT JOIN VENDEND V ON V.CODVENDEDOR = E.CODVENDEDOR LEFT JOIN "
        "CONDPAG CP ON CP.CODPRAZO = E.CODPRAZO WHERE "_s +
        Selecao.Texto + u" ORDER BY E.CODPEDIDO"_s;
    // The text is appended to whatever the query already holds, so the caller has to pass a query
    // with empty SQL. The seller joined here is the closing's (E.CODVENDEDOR), whereas
    // PedidoDaNumeracao joins the order's.
    Lancamentos.SQL() << sql;
    consultaFatura::vincula(Lancamentos, Selecao.Parametros);
    Lancamentos.Open();
}

bool TConsultasTotaisLancamento::RecebidoNoDia(const QString& CodCliente, const QString& NumDocOrig)
{
    // The statement selects the constant 1, so Valor gives null exactly when no movement matches.
    // FIRST 1 stops at the first match, as only existence matters. COALESCE makes a null ESTORNADO
    // count as 'N'; a plain comparison with null would drop the row.
    return !consultas_
                ->Valor(u"SELECT FIRST 1 1 FROM MOVIREC M JOIN DOCUREC D ON D.CODEMPRESA = M.CODEMPRESA AND "
                        "D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO AND D.CODCLIENTE = M.CODCLIENTE WHERE "
                        "M.CODCLIENTE = :C AND D.NUMDOCORIG = :O AND COALESCE(M.ESTORNADO, 'N') = 'N' AND "
                        "M.TIPOMOV = '04' AND M.DT_MOVIMENTO = D.DT_EMISSAO"_s,
                        {{u"C"_s, CodCliente}, {u"O"_s, NumDocOrig}})
                .isNull();
}

TSQLQuery& TConsultasTotaisLancamento::Devolucoes(const QString& CodEmpresa, const QDateTime& Inicio,
                                                  const QDateTime& Fim, const QStringList& Operacoes,
                                                  const QString& CodVendedor)
{
    TConsultasPreparadas::Valores valores{{u"E"_s, CodEmpresa}, {u"DI"_s, Inicio}, {u"DF"_s, Fim}};
    // The operations of sale returns, bound one by one.
    QStringList marcas;
    // The marker and its value are added together under the same name: two operations give the
    // markers :OP0 and :OP1 and the values OP0 and OP1.
    for (int i = 0; i < Operacoes.size(); ++i) {
        marcas << u":OP%1"_s.arg(i);
        valores.append({u"OP%1"_s.arg(i), Operacoes.at(i)});
    }
    // An empty list of operations becomes 1 = 0, which returns no rows, because IN () is not valid
    // SQL. The text varies with the number of operations and with the seller filter, so each such
    // shape gets its own kept query, while different values of one shape share it.
    QString sql = u"SELECT P.CODPEDIDO, P.TOTALPEDIDO, C.NOME FROM PEDIDOC P LEFT JOIN CLIENTE C ON C.CODCLIENTE = "
                  "P.CODCLIENTE WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = '51' AND P.DATAPEDIDO BETWEEN :DI AND :DF "
                  "AND "_s +
                  (marcas.isEmpty() ? u"1 = 0"_s : u"P.CODOPER IN ("_s + marcas.join(u", "_s) + u")"_s);
    if (!CodVendedor.isEmpty()) {
        sql += u" AND P.CODVENDEDOR = :V"_s;
        valores.append({u"V"_s, CodVendedor});
    }
    sql += u" ORDER BY P.CODPEDIDO"_s;
    return consultas_->Abrir(sql, valores);
}

void TConsultasTotaisLancamento::AbreConvenios(TSQLQuery& Convenios, const TCondicaoSQL& Selecao)
{
    // A closing with several CONVENCEFAT rows appears once for each, repeating CONV1 and
    // VLRCONVENIO: two rows give the closing's own value twice, so it must not be summed row by
    // row. The parentheses keep the OR apart from the selection, which itself needs parentheses if
    // it holds an OR at its top level. ORDER BY 1, 5 means CONV1, then CONV2, so moving columns
    // changes the sort.
    Convenios.SQL() << u"SELECT E.CONVENIO AS CONV1, C1.NOME AS NOME1, C1.PERCDESC AS PERC1, E.VLRCONVENIO, "
                       "V.CONVENIO AS CONV2, C2.NOME AS NOME2, C2.PERCDESC AS PERC2, V.VALOR FROM ENCEFAT E JOIN "
                       "PEDIDOC P ON P.CODEMPRESA = E.CODEMPRESA AND P.TIPOPEDIDO = E.TIPOPEDIDO AND P.CODPEDIDO = "
                       "E.CODPEDIDO LEFT JOIN CONVENCEFAT V ON V.CODEMPRESA = E.CODEMPRESA AND V.TIPOPEDIDO = "
                       "E.TIPOPEDIDO AND V.CODPEDIDO = E.CODPEDIDO LEFT JOIN CARTCON C1 ON C1.CODIGO = E.CONVENIO "
                       "LEFT JOIN CARTCON C2 ON C2.CODIGO = V.CONVENIO WHERE (C1.CODIGO IS NOT NULL OR C2.CODIGO IS "
                       "NOT NULL) AND "_s +
                           Selecao.Texto + u" ORDER BY 1, 5"_s;
    consultaFatura::vincula(Convenios, Selecao.Parametros);
    Convenios.Open();
}

void TConsultasTotaisLancamento::AbreLiquidacoes(TSQLQuery& Liquidacoes, const TCondicaoSQL& Movimentos)
{
    // No blank follows WHERE here, unlike in the statements over the closings, so Movimentos.Texto
    // must begin with one. The same holds for the three grouped listings below. A movement without
    // its document or customer row is still listed, with those columns null.
    Liquidacoes.SQL() << u"SELECT M.CODDOCTO, M.CODEMPRESA, M.VALORMOV, M.JUROSMULTA, M.VALORDESC, "
                         "M.DT_MOVIMENTO, M.CODCLIENTE, M.TIPOMOV, D.DT_EMISSAO, D.VALORDOCTO, C.NOME FROM MOVIREC M "
                         "LEFT JOIN DOCUREC D ON D.CODEMPRESA = M.CODEMPRESA AND D.CODCLIENTE = M.CODCLIENTE AND "
                         "D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO LEFT JOIN CLIENTE C ON C.CODCLIENTE = "
                         "M.CODCLIENTE WHERE"_s +
                             Movimentos.Texto + u" ORDER BY M.DT_MOVIMENTO, M.CODDOCTO"_s;
    consultaFatura::vincula(Liquidacoes, Movimentos.Parametros);
    Liquidacoes.Open();
}

void TConsultasTotaisLancamento::AbreLiquidacoesPorForma(TSQLQuery& Liquidacoes, const TCondicaoSQL& Movimentos)
{
    // The sum has no alias, so it is read by position, as the third column. DESCFORMA is in the
    // GROUP BY only because it is selected beside an aggregate. Movements without a payment form
    // gather in one group with a null code.
    Liquidacoes.SQL() << u"SELECT M.CODFORMAPGTO, F.DESCFORMA, SUM(M.VALORMOV) FROM MOVIREC M LEFT JOIN FORPGTO F ON "
                         "F.CODFORMA = M.CODFORMAPGTO WHERE"_s +
                             Movimentos.Texto + u" GROUP BY M.CODFORMAPGTO, F.DESCFORMA ORDER BY M.CODFORMAPGTO"_s;
    consultaFatura::vincula(Liquidacoes, Movimentos.Parametros);
    Liquidacoes.Open();
}

void TConsultasTotaisLancamento::AbreLiquidacoesPorCliente(TSQLQuery& Liquidacoes, const TCondicaoSQL& Movimentos)
{
    // Has the column layout of AbreLiquidacoesPorForma: code, name, and the unnamed sum third.
    Liquidacoes.SQL() << u"SELECT M.CODCLIENTE, C.NOME, SUM(M.VALORMOV) FROM MOVIREC M LEFT JOIN CLIENTE C ON "
                         "C.CODCLIENTE = M.CODCLIENTE WHERE"_s +
                             Movimentos.Texto + u" GROUP BY M.CODCLIENTE, C.NOME ORDER BY M.CODCLIENTE"_s;
    consultaFatura::vincula(Liquidacoes, Movimentos.Parametros);
    Liquidacoes.Open();
}

void TConsultasTotaisLancamento::AbreMovimentosAvulsosPorForma(TSQLQuery& Liquidacoes,
                                                               const TCondicaoSQL& Movimentos)
{
    // Further conditions follow the pasted text, so a top-level OR in it needs parentheses, and
    // its parameters must include E for the :E used here. A null and a zero ORDEMLIQRECEBER both
    // count as belonging to no liquidation.
    Liquidacoes.SQL() << u"SELECT M.CODFORMAPGTO, F.DESCFORMA, SUM(M.VALORMOV) FROM MOVIREC M LEFT JOIN FORPGTO F ON "
                         "F.CODFORMA = M.CODFORMAPGTO WHERE"_s +
                             Movimentos.Texto +
                             u" AND M.CODEMPRESA = :E AND COALESCE(M.ORDEMLIQRECEBER, 0) = 0 GROUP BY M.CODFORMAPGTO, "
                             "F.DESCFORMA ORDER BY M.CODFORMAPGTO"_s;
    consultaFatura::vincula(Liquidacoes, Movimentos.Parametros);
    Liquidacoes.Open();
}

TSomasLiquidacoes TConsultasTotaisLancamento::LiquidacoesDoCheque(const QString& CodEmpresa, const QDateTime& Inicio,
                                                                  const QDateTime& Fim)
{
    TSQLQuery c(conexao_);
    // The sums run over the liquidation rows, and the movements only choose which ones enter. A
    // liquidation with two 'VC' movements therefore counts once, but with its whole amounts,
    // including what was settled in other forms.
    c.SQL() << u"SELECT SUM(L.VALORDINHEIRO), SUM(L.VALORCONVENIO), SUM(L.VALORCHEQUE), "
               "SUM(L.VALORCREDGERADO), SUM(L.VALORCREDAPROVT) FROM LIQRECEBERCHEQUEPRECABEC L WHERE "
               "L.CODEMPRESA = :E AND L.ORDEMLIQRECEBER IN (SELECT M.ORDEMLIQRECEBER FROM MOVIREC M WHERE "
               "M.CODEMPRESA = :E AND M.ORDEMLIQRECEBER IS NOT NULL AND M.ORDEMLIQRECEBER <> 0 AND "
               "COALESCE(M.ESTORNADO, 'N') = 'N' AND M.DT_MOVIMENTO BETWEEN :DI AND :DF AND M.TIPOMOV IN "
               "('04', '05') AND M.CODFORMAPGTO = 'VC')"_s;
    consultaFatura::vincula(c, {{u"E"_s, CodEmpresa}, {u"DI"_s, Inicio}, {u"DF"_s, Fim}});
    c.Open();
    TSomasLiquidacoes s;
    // The positions follow the SELECT list, so the two must change together. No test for an empty
    // result is needed, since the aggregate returns a row in every case.
    s.Dinheiro = c.Fields(0).AsFloat();
    s.Convenio = c.Fields(1).AsFloat();
    s.Cheque = c.Fields(2).AsFloat();
    s.CredGerado = c.Fields(3).AsFloat();
    s.CredAprovt = c.Fields(4).AsFloat();
    c.Close();
    return s;
}

double TConsultasTotaisLancamento::RecebidoNoDiaDoPeriodo(const QString& CodEmpresa, const QDateTime& Inicio,
                                                          const QDateTime& Fim)
{
    // Applies the test of RecebidoNoDia to a whole branch and period. What it adds is the
    // document's value, VALORDOCTO, not the movement's VALORMOV.
    return somaDoLancamento(conexao_,
                u"SELECT SUM(D.VALORDOCTO) FROM MOVIREC M JOIN DOCUREC D ON D.CODEMPRESA = M.CODEMPRESA AND "
                "D.CODCLIENTE = M.CODCLIENTE AND D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO WHERE "
                "M.CODEMPRESA = :E AND COALESCE(M.ESTORNADO, 'N') = 'N' AND M.DT_MOVIMENTO BETWEEN :DI AND :DF AND "
                "M.TIPOMOV = '04' AND D.DT_EMISSAO = M.DT_MOVIMENTO"_s,
                {{u"E"_s, CodEmpresa}, {u"DI"_s, Inicio}, {u"DF"_s, Fim}});
}

std::array<double, 11> TConsultasTotaisLancamento::TotaisFechamento(const TCondicaoSQL& Selecao)
{
    TSQLQuery fechamento(conexao_);
    // The place in this list is the index in the returned array: 0 is the order total, 6 the cash
    // and 7 the change. A new sum has to go at the end, with the array size and the loop limit
    // raised in both files, or the callers' indexes shift.
    fechamento.SQL() << u"SELECT SUM(P.TOTALPEDIDO), SUM(P.DESCONTOTROCA), SUM(P.FRETE), SUM(E.VLRCHEQUE), "
                        "SUM(E.VLRCHPREDATADO), SUM(E.VLRCONVENIO), SUM(E.VLRDINHEIRO), SUM(E.VLRTROCO), "
                        "SUM(E.VLRRECEBER), SUM(E.VLRCARTAO), SUM(E.VLRFINANC)"_s +
                            kFechamentosPedidos + Selecao.Texto;
    consultaFatura::vincula(fechamento, Selecao.Parametros);
    fechamento.Open();
    std::array<double, 11> t{};
    for (int i = 0; i < 11; ++i)
        t[static_cast<size_t>(i)] = fechamento.Fields(i).AsFloat();
    fechamento.Close();
    return t;
}

double TConsultasTotaisLancamento::CreditosUsados(const TCondicaoSQL& Selecao)
{
    // Used credits are found through DOCUMENTOBAIXA on rows of type 'M', generated ones through
    // DOCUMENTO on rows of type 'C'. The column name must stay last in the text for
    // creditosDoLancamento.
    return creditosDoLancamento(conexao_, u"C.TIPOREGISTRO = 'M' AND C.TIPODOCUMENTOBAIXA = '55' AND C.DOCUMENTOBAIXA"_s,
                        Selecao);
}

double TConsultasTotaisLancamento::CreditosGerados(const TCondicaoSQL& Selecao)
{
    return creditosDoLancamento(conexao_, u"C.TIPOREGISTRO = 'C' AND C.TIPODOCUMENTO = '55' AND C.DOCUMENTO"_s, Selecao);
}

void TConsultasTotaisLancamento::AbreDescontosAutorizados(TSQLQuery& Descontos, const TCondicaoSQL& Selecao)
{
    // The branch test on LIBERAORC sits in the ON clause, so a launch without a release stays
    // listed with a null USUARIO; in the WHERE it would drop out. The selection's parameters must
    // include E for it. A quote with several releases repeats its launch.
    Descontos.SQL() << u"SELECT E.CODEMPRESA, E.CODPEDIDO, E.TIPOPEDIDO, E.DT_MOVIMENTO, E.VLRDESCONTO, P.TOTALPEDIDO, "
                       "L.USUARIO FROM ENCEFAT E JOIN PEDIDOC P ON P.CODEMPRESA = E.CODEMPRESA AND P.TIPOPEDIDO = "
                       "E.TIPOPEDIDO AND P.CODPEDIDO = E.CODPEDIDO LEFT JOIN LIBERAORC L ON L.CODEMPRESA = :E AND "
                       "L.CODORC = P.CODORC WHERE "_s +
                           Selecao.Texto + u" ORDER BY L.USUARIO, E.CODPEDIDO"_s;
    consultaFatura::vincula(Descontos, Selecao.Parametros);
    Descontos.Open();
}
