/*
 * Runs the SELECTs behind the counter prints, in two groups. One opens a named data set inside the
 * caller's TConjuntosTabulacao, so that layout rows can later fetch a column by table name; the
 * other leaves a joined row, or the items, on a query the caller owns. Codes reach the statements
 * as named parameters, and only the item sort and the branch condition change a statement's text.
 * No state is kept between calls, so the caller sets the sequence: the order has to be open before
 * its customer code can open the customer.
 */
#include "sales/prints/consultas_impressao_balcao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "printing/layouts/conjuntos_tabulacao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The order's key as the statements below name it.
db::ValoresSql chaveDoPedidoBalcao(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // The letters have to match :E, :T and :P in each statement given this list. Statements with
    // another key build their own, where a letter can differ: :P is the product in AbreProduto and
    // AbreEstoque.
    return {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}};
}

}  // namespace

// A null FATURADO is read as 'N' and passes; without the COALESCE, comparing null with 'X' would
// be unknown and drop the row. An order marked 'X' leaves the set empty.
void TConsultasImpressaoBalcao::AbrePedido(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa,
                                     const QString& TipoPedido, const QString& CodPedido)
{
    Conjuntos.Abrir(u"PEDIDOC"_s,
                    u"SELECT * FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
                    "COALESCE(FATURADO, 'N') <> 'X'"_s,
                    chaveDoPedidoBalcao(CodEmpresa, TipoPedido, CodPedido));
}

// Opens all cities rather than one, because a single print can look up several: it moves this set
// with Localizar for the delivery city and again for the customer's own.
void TConsultasImpressaoBalcao::AbreCidades(TConjuntosTabulacao& Conjuntos)
{
    Conjuntos.Abrir(u"CIDADES"_s, u"SELECT * FROM CIDADES ORDER BY CODCIDADE"_s, {});
}

void TConsultasImpressaoBalcao::AbreFechamento(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa,
                                         const QString& TipoPedido, const QString& CodPedido)
{
    Conjuntos.Abrir(u"ENCEFAT"_s,
                    u"SELECT * FROM ENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                    chaveDoPedidoBalcao(CodEmpresa, TipoPedido, CodPedido));
}

void TConsultasImpressaoBalcao::AbreCliente(TConjuntosTabulacao& Conjuntos, const QString& CodCliente)
{
    Conjuntos.Abrir(u"CLIENTE"_s, u"SELECT * FROM CLIENTE WHERE CODCLIENTE = :C"_s, {{u"C"_s, CodCliente}});
}

// The whole table is read, so the set does not stand on the order's seller until the caller
// locates CODVENDEDOR in it.
void TConsultasImpressaoBalcao::AbreVendedores(TConjuntosTabulacao& Conjuntos)
{
    Conjuntos.Abrir(u"VENDEND"_s, u"SELECT * FROM VENDEND ORDER BY CODVENDEDOR"_s, {});
}

void TConsultasImpressaoBalcao::AbreCondicoes(TConjuntosTabulacao& Conjuntos)
{
    Conjuntos.Abrir(u"CONDPAG"_s, u"SELECT * FROM CONDPAG ORDER BY CODPRAZO"_s, {});
}

void TConsultasImpressaoBalcao::AbreFilial(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa)
{
    Conjuntos.Abrir(u"FILIAIS"_s, u"SELECT * FROM FILIAIS WHERE CODEMPRESA = :E"_s, {{u"E"_s, CodEmpresa}});
}

// The set is empty when the order has no complement, and the authorisation's print takes that as
// the sign to read the customer's record instead.
void TConsultasImpressaoBalcao::AbreComplemento(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa,
                                          const QString& TipoPedido, const QString& CodPedido)
{
    Conjuntos.Abrir(u"COMPLPEDIDO"_s,
                    u"SELECT * FROM COMPLPEDIDO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                    chaveDoPedidoBalcao(CodEmpresa, TipoPedido, CodPedido));
}

// NumDocOrig is the order type followed by the order code, so order 00001234 of type 55 is looked
// up as 5500001234. Without an ORDER BY the row order is not defined.
void TConsultasImpressaoBalcao::AbreReceber(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa,
                                      const QString& NumDocOrig)
{
    Conjuntos.Abrir(u"DOCUREC"_s, u"SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :O"_s,
                    {{u"E"_s, CodEmpresa}, {u"O"_s, NumDocOrig}});
}

void TConsultasImpressaoBalcao::AbreItens(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa,
                                    const QString& TipoPedido, const QString& CodPedido, int Ordem)
{
    // The inner join drops an item whose product is missing from PRODUTO, so such an item is
    // neither printed nor counted towards the pages.
    QString sql = u"SELECT I.*, P.DESCRICAO AS DESCRICAOPRODUTO, P.REFERENCIA FROM PEDIDOI I JOIN PRODUTO P ON "
                  "P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND "
                  "COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY "_s;
    // Only these fixed texts complete the statement. CODPROD after the first column settles ties
    // between products with the same description or reference.
    sql += Ordem == 2 ? u"P.DESCRICAO, I.CODPROD"_s : Ordem == 3 ? u"P.REFERENCIA, I.CODPROD"_s : u"I.CODPROD"_s;
    Conjuntos.Abrir(u"PEDIDOI"_s, sql, chaveDoPedidoBalcao(CodEmpresa, TipoPedido, CodPedido));
}

void TConsultasImpressaoBalcao::AbreProduto(TConjuntosTabulacao& Conjuntos, const QString& CodProd)
{
    Conjuntos.Abrir(u"PRODUTO"_s, u"SELECT * FROM PRODUTO WHERE CODPROD = :P"_s, {{u"P"_s, CodProd}});
}

void TConsultasImpressaoBalcao::AbreEstoque(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa,
                                      const QString& CodProd, const QString& CodGrade)
{
    Conjuntos.Abrir(u"COMPPROD"_s,
                    u"SELECT * FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P AND CODGRADE = :G"_s,
                    {{u"E"_s, CodEmpresa}, {u"P"_s, CodProd}, {u"G"_s, CodGrade}});
}

void TConsultasImpressaoBalcao::AbreDescricaoAvulsa(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa,
                                              const QString& TipoPedido, const QString& CodPedido,
                                              const QString& CodProd)
{
    Conjuntos.Abrir(u"PRDNCAD"_s,
                    u"SELECT * FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
                    "CODPROD = :C"_s,
                    {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}, {u"C"_s, CodProd}});
}

void TConsultasImpressaoBalcao::AbreLancamento(TSQLQuery& h, const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido)
{
    // The outer joins let the order come back even when its customer, complement, seller, term or
    // closing is missing; those columns are then null. WHERE tests only P, which keeps the joins
    // outer. Each cheque amount goes from null to 0 before the sum: null and 50 give 50, where a
    // plain addition would give null.
    db::Abrir(h, u"SELECT P.CODCLIENTE, P.CODPRAZO, P.DATAPEDIDO, P.FRETE, P.OBSERVACAO1, P.DESCONTOVLR, "
                 "C.NOME, C.ENDERECO, C.BAIRRO, C.ESTADO, C.CGCCPF, C.INSCEST, CC.CIDADE, "
                 "X.NOME AS XNOME, X.ENDERECO AS XENDERECO, X.BAIRRO AS XBAIRRO, X.ESTADO AS XESTADO, "
                 "X.CGCCPF AS XCGCCPF, X.INSCEST AS XINSCEST, XC.CIDADE AS XCIDADE, V.NOME AS NOMEVENDEDOR, "
                 "CP.DESCRICAO AS DESCPRAZO, CV.NOME AS NOMECONVENIO, "
                 "COALESCE(E.VLRCHEQUE, 0) + COALESCE(E.VLRCHPREDATADO, 0) AS VLRCHEQUES "
                 "FROM PEDIDOC P LEFT JOIN CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE "
                 "LEFT JOIN CIDADES CC ON CC.CODCIDADE = C.CODCIDADE "
                 "LEFT JOIN COMPLPEDIDO X ON X.CODEMPRESA = P.CODEMPRESA AND X.CODPEDIDO = P.CODPEDIDO "
                 "AND X.TIPOPEDIDO = P.TIPOPEDIDO LEFT JOIN CIDADES XC ON XC.CODCIDADE = X.CODCIDADE "
                 "LEFT JOIN VENDEND V ON V.CODVENDEDOR = P.CODVENDEDOR "
                 "LEFT JOIN CONDPAG CP ON CP.CODPRAZO = P.CODPRAZO "
                 "LEFT JOIN ENCEFAT E ON E.CODEMPRESA = P.CODEMPRESA AND E.TIPOPEDIDO = P.TIPOPEDIDO "
                 "AND E.CODPEDIDO = P.CODPEDIDO LEFT JOIN CARTCON CV ON CV.CODIGO = E.CONVENIO "
                 "WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P "
                 "AND COALESCE(P.FATURADO, 'N') <> 'X'"_s,
                 chaveDoPedidoBalcao(CodEmpresa, TipoPedido, CodPedido));
}

void TConsultasImpressaoBalcao::AbreItensLancamento(TSQLQuery& i, const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    db::Abrir(i, u"SELECT I.CODPROD, I.QUANTIDADE, I.PRECOUNIT, PR.DESCRICAO, PR.UNIDADESAIDA FROM PEDIDOI I "
                 "INNER JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T "
                 "AND I.CODPEDIDO = :P AND COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY I.SEQUENCIA"_s,
                 chaveDoPedidoBalcao(CodEmpresa, TipoPedido, CodPedido));
}

void TConsultasImpressaoBalcao::AbreAutorizacao(TSQLQuery& h, const QString& EmpresaCopia, const QString& CodEmpresa,
                                          const QString& CodAutorizacao)
{
    // The complement is looked up under :ANT and not under the order's own branch, so both codes
    // are needed even when they are equal. Its columns carry an X prefix to stay apart from the
    // customer's.
    db::Abrir(h, u"SELECT P.*, C.NOME, C.NOMEFANTASIA, C.ENDERECO, C.BAIRRO, C.CEP, C.FONE, CC.CIDADE AS CIDADECLI, "
                 "CC.ESTADO AS ESTADOCLI, V.NOME AS NOMEVENDEDOR, X.NOME AS XNOME, X.ENDERECO AS XENDERECO, "
                 "X.BAIRRO AS XBAIRRO, X.CEP AS XCEP, X.FONE AS XFONE, XC.CIDADE AS XCIDADE, X.ESTADO AS XESTADO "
                 "FROM PEDIDOC P LEFT JOIN CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE "
                 "LEFT JOIN CIDADES CC ON CC.CODCIDADE = C.CODCIDADE "
                 "LEFT JOIN VENDEND V ON V.CODVENDEDOR = P.CODVENDEDOR "
                 "LEFT JOIN COMPLPEDIDO X ON X.CODEMPRESA = :ANT AND X.CODPEDIDO = P.CODPEDIDO "
                 "AND X.TIPOPEDIDO = P.TIPOPEDIDO LEFT JOIN CIDADES XC ON XC.CODCIDADE = X.CODCIDADE "
                 "WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = '66' AND P.CODPEDIDO = :A "
                 "AND COALESCE(P.FATURADO, '') <> 'X'"_s,
                 {{u"ANT"_s, EmpresaCopia}, {u"E"_s, CodEmpresa}, {u"A"_s, CodAutorizacao}});
}

void TConsultasImpressaoBalcao::AbreItensAutorizacao(TSQLQuery& i, const QString& CodEmpresa, const QString& CodAutorizacao)
{
    // The outer join keeps an item whose product is not in PRODUTO, with a null description and
    // unit; AbreItensLancamento, with its inner join, leaves such an item out.
    db::Abrir(i, u"SELECT I.CODPROD, I.QUANTIDADE, PR.DESCRICAO, PR.UNIDADESAIDA FROM PEDIDOI I "
                 "LEFT JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = '66' "
                 "AND I.CODPEDIDO = :A AND COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY I.SEQUENCIA"_s,
                 {{u"E"_s, CodEmpresa}, {u"A"_s, CodAutorizacao}});
}

void TConsultasImpressaoBalcao::AbreFiliais(TSQLQuery& Query, const QString& Condicao, const QString& Codigo)
{
    // Condicao becomes part of the statement's text, so it has to be the program's own and leave
    // the value to :E. With "F.CODEMPRESA = :E" and Codigo "01" the query gives that one branch.
    db::Abrir(Query, u"SELECT F.CODEMPRESA, F.NOMEEMPRESA, F.EMAIL, F.TELEFONE, F.ENDERECO, F.BAIRRO, F.CEP, "
                     "F.LOGO_PRINCIPAL, C.CIDADE, C.ESTADO FROM FILIAIS F LEFT JOIN CIDADES C ON C.CODCIDADE = "
                     "F.CODCIDADE WHERE "_s + Condicao + u" ORDER BY F.CODEMPRESA"_s,
                     {{u"E"_s, Codigo}});
}
