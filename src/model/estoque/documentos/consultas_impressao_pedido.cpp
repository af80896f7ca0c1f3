/*
 * Builds the SQL behind an order printout and opens it through conjuntos_.Abrir, which gets a data
 * set name, the statement and the values for its named parameters. Every method but ValoresII
 * returns nothing: the rows are left in the named data set for the print to read. Values from the
 * order travel as bound parameters, while the few choices that alter the statement itself (sort,
 * kind of sum, source table) pick between literal texts. Some names are shared, such as QAux by
 * three methods, so a caller reads one result before it opens the next. ValoresII stands apart,
 * running its own query and returning a map.
 */
#include "model/estoque/documentos/consultas_impressao_pedido.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "printing/layouts/conjuntos_tabulacao.h"


void TConsultasImpressaoPedido::AbrePedido(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido)
{
    // COALESCE is needed because FATURADO may be null: null <> 'X' is not true in SQL, so without
    // it an order with no value there would drop out of the print.
    conjuntos_.Abrir(QStringLiteral("PedidoC"),
                     QStringLiteral("SELECT * FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                    "AND CODPEDIDO = :CODPEDIDO AND COALESCE(FATURADO, 'N') <> 'X'"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido}});
}

// The statement is put together in three steps, join, filter and sort, with Ordem read twice. Any
// value other than 1 or 2 adds neither join nor sort.
void TConsultasImpressaoPedido::AbreItens(int Ordem, const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido)
{
    // Only the item columns are selected, so the PRODUTO join below can't add a second CODPROD or
    // other product columns to the data set.
    QString sql = QStringLiteral("SELECT PEDIDOI.* FROM PEDIDOI");
    // The join serves the sort alone: DESCRICAO is taken from PRODUTO, so only order 2 needs that
    // table.
    if (Ordem == 2)
        sql += QStringLiteral(" JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD");
    // An item counts as live when CANCELADO is null, blank or 'N': TRIM turns a field of spaces
    // into '', and COALESCE turns null into 'N'. AbreSomaItens uses the same test, so the totals
    // and the listed items agree on what is cancelled; change both together.
    sql += QStringLiteral(" WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO "
                          "AND PEDIDOI.CODPEDIDO = :CODPEDIDO AND COALESCE(TRIM(PEDIDOI.CANCELADO), 'N') IN ('N', '')");
    // CODGRADE comes second in both sorts so that the grades of one product stay in a fixed order
    // among themselves.
    if (Ordem == 1)
        sql += QStringLiteral(" ORDER BY PEDIDOI.CODPROD, PEDIDOI.CODGRADE");
    else if (Ordem == 2)
        sql += QStringLiteral(" ORDER BY PRODUTO.DESCRICAO, PEDIDOI.CODGRADE");
    conjuntos_.Abrir(QStringLiteral("PedidoI"), sql,
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido}});
}

void TConsultasImpressaoPedido::AbreFiliais()
{
    // There is no filter, so the empty parameter list matches a statement without placeholders;
    // the reader has to pick the branch it wants from the rows.
    conjuntos_.Abrir(QStringLiteral("Filiais"), QStringLiteral("SELECT * FROM FILIAIS"), {});
}

void TConsultasImpressaoPedido::AbreOrcamento(const QString& CodEmpresa, const QString& CodOrc)
{
    conjuntos_.Abrir(QStringLiteral("OrcCabe"),
                     QStringLiteral("SELECT * FROM ORCCABE WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODORC"), CodOrc}});
}

void TConsultasImpressaoPedido::AbreCliente(const QString& CodCliente)
{
    conjuntos_.Abrir(QStringLiteral("Cliente"), QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :CODCLIENTE"),
                     {{QStringLiteral("CODCLIENTE"), CodCliente}});
}

void TConsultasImpressaoPedido::AbreVendedor(const QString& CodVendedor)
{
    conjuntos_.Abrir(QStringLiteral("Vendend"),
                     QStringLiteral("SELECT * FROM VENDEND WHERE CODVENDEDOR = :CODVENDEDOR"),
                     {{QStringLiteral("CODVENDEDOR"), CodVendedor}});
}

void TConsultasImpressaoPedido::AbreTipoVenda(const QString& CodTVenda)
{
    conjuntos_.Abrir(QStringLiteral("TIPOVENDA"), QStringLiteral("SELECT * FROM TIPOVENDA WHERE CODTVENDA = :CODTVENDA"),
                     {{QStringLiteral("CODTVENDA"), CodTVenda}});
}

void TConsultasImpressaoPedido::AbreEncerramento(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido)
{
    conjuntos_.Abrir(QStringLiteral("Encefat"),
                     QStringLiteral("SELECT * FROM ENCEFAT WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                    "AND CODPEDIDO = :CODPEDIDO"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido}});
}

// The table name is joined into the text because SQL takes no parameter in that place, so Nome
// must be a fixed table name from the code and not typed data. Only the statement is upper-cased:
// "CondPag" reads from CONDPAG, but the data set keeps the spelling "CondPag".
void TConsultasImpressaoPedido::AbreCadastro(const QString& Nome)
{
    conjuntos_.Abrir(Nome, QStringLiteral("SELECT * FROM ") + Nome.toUpper(), {});
}

void TConsultasImpressaoPedido::AbreProduto(const QString& CodProd)
{
    // The parameter is called PCodProd here, unlike the CODPROD of the other statements. The name
    // in the text and the one in the list must stay the same if either is changed.
    conjuntos_.Abrir(QStringLiteral("Produto"), QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCodProd"),
                     {{QStringLiteral("PCodProd"), CodProd}});
}

// Stock is held by branch, product and grade, so all three are needed to reach the row of one
// item.
void TConsultasImpressaoPedido::AbreEstoqueProduto(const QString& CodEmpresa, const QString& CodProd,
                                                   const QString& CodGrade)
{
    conjuntos_.Abrir(QStringLiteral("CompProd"),
                     QStringLiteral("SELECT * FROM COMPPROD WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                                    "AND CODGRADE = :CODGRADE"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("CODPROD"), CodProd},
                      {QStringLiteral("CODGRADE"), CodGrade}});
}

void TConsultasImpressaoPedido::AbreDuplicatas(const QString& CodEmpresa, const QString& NumDocOrig)
{
    conjuntos_.Abrir(QStringLiteral("QDocRec"),
                     QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG "
                                    "ORDER BY DT_VENCIMENTO"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

// The quote keeps its instalments side by side in one ORCCABE row, not as one row each. The reader
// pairs the columns by their suffix: VENCPARC03 goes with VLRPARC03, up to 06.
void TConsultasImpressaoPedido::AbreParcelasOrcamento(const QString& CodEmpresa, const QString& CodOrc)
{
    conjuntos_.Abrir(QStringLiteral("QAux"),
                     QStringLiteral("SELECT VENCPARC01, VENCPARC02, VENCPARC03, VENCPARC04, VENCPARC05, VENCPARC06, "
                                    "VLRPARC01, "
                                    "VLRPARC02, VLRPARC03, VLRPARC04, VLRPARC05, VLRPARC06 FROM ORCCABE "
                                    "WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODORC"), CodOrc}});
}

void TConsultasImpressaoPedido::AbreCheques(const QString& CodEmpresa, const QString& NumDocOrig)
{
    conjuntos_.Abrir(QStringLiteral("QPreterc"),
                     QStringLiteral("SELECT * FROM PRETERC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

// Both forms fill the same data set with the same two columns, so the layout needn't know which
// one ran. Without PorEmpresa, CodEmpresa is ignored. The joins are inner: when CODLOCAL is empty
// or has no match in LOCPROD, the data set opens with no rows.
void TConsultasImpressaoPedido::AbreLocalizacao(bool PorEmpresa, const QString& CodProd, const QString& CodEmpresa)
{
    if (PorEmpresa)
        conjuntos_.Abrir(QStringLiteral("Locprod"),
                         QStringLiteral("SELECT L.CODLOCAL, L.DESCRICAO FROM LOCPROD L JOIN COMPPROD C ON C.CODLOCAL = "
                                        "L.CODLOCAL WHERE C.CODPROD = :CODPROD AND C.CODEMPRESA = :CODEMPRESA"),
                         {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODEMPRESA"), CodEmpresa}});
    else
        conjuntos_.Abrir(QStringLiteral("Locprod"),
                         QStringLiteral("SELECT L.CODLOCAL, L.DESCRICAO FROM LOCPROD L JOIN PRODUTO P ON P.CODLOCAL = "
                                        "L.CODLOCAL WHERE P.CODPROD = :CODPROD"),
                         {{QStringLiteral("CODPROD"), CodProd}});
}

// CONTSER holds a serial's movement and its reservation in separate column pairs, and PorReserva
// chooses the pair to compare.
void TConsultasImpressaoPedido::AbreSeries(bool PorReserva, const QString& CodEmpresa, const QString& CodProd,
                                           const QString& Tipo, const QString& Documento)
{
    const QString base = QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA "
                                        "AND CODPROD = :CODPROD AND ");
    // Both conditions use the same placeholders, :TIPO and :DOCUMENTO, so one parameter list below
    // serves either text. A new condition must keep those names.
    const QString condicao = PorReserva ? QStringLiteral("TIPODOCRESERVA = :TIPO AND DOCTORESERVA = :DOCUMENTO")
                                        : QStringLiteral("TIPOMOV = :TIPO AND DOCUMENTO = :DOCUMENTO");
    conjuntos_.Abrir(QStringLiteral("QRetSeries"), base + condicao,
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPROD"), CodProd},
                      {QStringLiteral("TIPO"), Tipo}, {QStringLiteral("DOCUMENTO"), Documento}});
}

// Entries and write-offs live in different tables, LOTES with movement '01' and LOTEMOVBAIXA with
// movement '51'. Both statements return CODLOTE and QUANTIDADE in the same order of lots, so the
// print reads QLotes alike in either case.
void TConsultasImpressaoPedido::AbreLotes(bool Entrada, const QString& CodEmpresa, const QString& Documento,
                                          const QString& CodProd)
{
    if (Entrada)
        conjuntos_.Abrir(QStringLiteral("QLotes"),
                         QStringLiteral("SELECT CODLOTE, QUANTIDADE FROM LOTES WHERE CODEMPRESA = :CODEMPRESA AND "
                                        "TIPOMOV = '01' "
                                        "AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD ORDER BY CODLOTE"),
                         {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("DOCUMENTO"), Documento},
                          {QStringLiteral("CODPROD"), CodProd}});
    else
        conjuntos_.Abrir(QStringLiteral("QLotes"),
                         QStringLiteral("SELECT CODLOTE, QUANTIDADE FROM LOTEMOVBAIXA WHERE CODEMPRESA = :CODEMPRESA AND "
                                        "TIPOMOV = '51' AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD ORDER BY "
                                        "CODLOTE"),
                         {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("DOCUMENTO"), Documento},
                          {QStringLiteral("CODPROD"), CodProd}});
}

// The left join keeps a component whose product is no longer in PRODUTO: its code, quantity and
// lot still print, with DESCRICAO and UNIDADESAIDA null.
void TConsultasImpressaoPedido::AbreComponentesKit(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido, const QString& CodKit)
{
    conjuntos_.Abrir(QStringLiteral("BaixaNF"),
                     QStringLiteral("SELECT B.CODPROD, B.QUANTIDADE, B.LOTE, P.DESCRICAO, P.UNIDADESAIDA FROM BAIXANF B "
                                    "LEFT JOIN PRODUTO P ON P.CODPROD = B.CODPROD WHERE B.CODEMPRESA = :CODEMPRESA AND "
                                    "B.TIPOPEDIDO = :TIPOPEDIDO AND B.CODPEDIDO = :CODPEDIDO AND B.CODKIT = :CODKIT"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido},
                      {QStringLiteral("CODKIT"), CodKit}});
}

// Two product codes are in play: CODPRODNOVO, the product being sold, selects the rows, while
// CODPRODUSADO, the one handed in, finds the description. Swapping them would print the sold
// product's name. The left join keeps a row whose used product isn't registered.
void TConsultasImpressaoPedido::AbrePermutas(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido, const QString& CodProdNovo)
{
    conjuntos_.Abrir(QStringLiteral("CtPermu"),
                     QStringLiteral("SELECT C.NUMSERIE, C.VALORUSADO, P.DESCRICAO FROM CTPERMU C LEFT JOIN PRODUTO P ON "
                                    "P.CODPROD = C.CODPRODUSADO WHERE C.CODEMPRESA = :CODEMPRESA AND C.TIPOPEDIDO = "
                                    ":TIPOPEDIDO "
                                    "AND C.CODPEDIDO = :CODPEDIDO AND C.CODPRODNOVO = :CODPRODNOVO"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido},
                      {QStringLiteral("CODPRODNOVO"), CodProdNovo}});
}

void TConsultasImpressaoPedido::AbreGradeProduto(const QString& CodProd, const QString& CodGrade)
{
    conjuntos_.Abrir(QStringLiteral("ProdGrade"),
                     QStringLiteral("SELECT * FROM PRODGRADE WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                     {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODGRADE"), CodGrade}});
}

void TConsultasImpressaoPedido::AbreGrade(const QString& CodGrade)
{
    conjuntos_.Abrir(QStringLiteral("Grade"), QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE"),
                     {{QStringLiteral("CODGRADE"), CodGrade}});
}

// CODSUBGRADE is looked up together with TIPODIVISAO, which is bound as a number, unlike the text
// keys elsewhere in this class.
void TConsultasImpressaoPedido::AbreSubGrade(const QString& CodSubGrade, int TipoDivisao)
{
    conjuntos_.Abrir(QStringLiteral("SubGrade"),
                     QStringLiteral("SELECT DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :CODSUBGRADE "
                                    "AND TIPODIVISAO = :TIPODIVISAO"),
                     {{QStringLiteral("CODSUBGRADE"), CodSubGrade}, {QStringLiteral("TIPODIVISAO"), TipoDivisao}});
}

void TConsultasImpressaoPedido::AbrePedidosDevolucao(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodPedido)
{
    // The inner query forms one "type/document" text per origin and DISTINCT drops the repeats
    // left by several items of one origin. LIST then joins them with its default comma, and the
    // space put before each gives readable text: 51/000123 on two items and 51/000124 on one
    // become " 51/000123, 51/000124", leading space included. With no rows LIST still returns one
    // row, whose DOCUMENTOS is null.
    conjuntos_.Abrir(QStringLiteral("QAux"),
                     QStringLiteral("SELECT LIST(' ' || D) AS DOCUMENTOS FROM (SELECT DISTINCT TRIM(TIPODOCTOORIGEM) || "
                                    "'/' || "
                                    "TRIM(DOCTOORIGEM) AS D FROM PEDIDOIDEVOLUCAO WHERE CODEMPRESA = :CODEMPRESA AND "
                                    "TIPOPEDIDO "
                                    "= :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO ORDER BY 1)"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido}});
}

// Each kind of sum sets what is added up and, where needed, a product type filter; the rest of the
// statement is common. SUM always returns one row, but TOTAL is null, not 0, when no item matches.
void TConsultasImpressaoPedido::AbreSomaItens(TSoma Soma, const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    QString expressao;
    QString filtroTipo;
    // There is no default case: a new TSoma value needs its own, or expressao stays empty and the
    // statement becomes an invalid SUM().
    switch (Soma) {
    case TSoma::DescontoServicos:
        // DESCONTOVLR is treated as a discount per unit, hence the product: 3 units with 2.00 each
        // add 6.00 to the total.
        expressao = QStringLiteral("I.QUANTIDADE * I.DESCONTOVLR");
        filtroTipo = QStringLiteral(" AND P.TIPOPROD = 'S'");
        break;
    case TSoma::ValorServicos:
        expressao = QStringLiteral("I.QUANTIDADE * I.PRECOUNIT");
        filtroTipo = QStringLiteral(" AND P.TIPOPROD = 'S'");
        break;
    case TSoma::DescontoVenda:
        expressao = QStringLiteral("I.QUANTIDADE * I.DESCONTOVLR");
        // A null TIPOPROD must count as goods. Without COALESCE the comparison would be neither
        // true nor false, and such items would be missing from both the service and the sale
        // totals.
        filtroTipo = QStringLiteral(" AND COALESCE(P.TIPOPROD, '') <> 'S'");
        break;
    case TSoma::ValorVenda:
        expressao = QStringLiteral("I.QUANTIDADE * I.PRECOUNIT");
        filtroTipo = QStringLiteral(" AND COALESCE(P.TIPOPROD, '') <> 'S'");
        break;
    // No type filter is set here or for Peso, so both sums take services and goods together.
    case TSoma::Quantidade:
        expressao = QStringLiteral("I.QUANTIDADE");
        break;
    case TSoma::Peso:
        // An item whose product has a null PESO gives a null product, which SUM skips; it adds
        // nothing and doesn't spoil the total of the others.
        expressao = QStringLiteral("I.QUANTIDADE * P.PESO");
        break;
    }
    // The text parts joined in are the literals chosen above, never caller data; the order's key
    // goes in as parameters. PRODUTO is joined for every sum, since the filters and the weight
    // read its columns.
    conjuntos_.Abrir(QStringLiteral("QTotal"),
                     QStringLiteral("SELECT SUM(") + expressao
                         + QStringLiteral(") AS TOTAL FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                                          "WHERE I.CODEMPRESA = :CODEMPRESA AND I.TIPOPEDIDO = :TIPOPEDIDO AND "
                                          "I.CODPEDIDO = "
                                          ":CODPEDIDO AND COALESCE(TRIM(I.CANCELADO), 'N') IN ('N', '')")
                         + filtroTipo,
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido}});
}

void TConsultasImpressaoPedido::AbreCidade(const QString& CodCidade)
{
    conjuntos_.Abrir(QStringLiteral("QAux"), QStringLiteral("SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :CODCIDADE"),
                     {{QStringLiteral("CODCIDADE"), CodCidade}});
}

void TConsultasImpressaoPedido::AbreUnidade(const QString& Unidade)
{
    conjuntos_.Abrir(QStringLiteral("Unidades"), QStringLiteral("SELECT * FROM UNIDADES WHERE UNIDADE = :UNIDADE"),
                     {{QStringLiteral("UNIDADE"), Unidade}});
}

// The order's key and CODPROD don't tell apart two lines with the same product code, so ID_ITEM is
// part of the search.
void TConsultasImpressaoPedido::AbreProdutoNaoCadastrado(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido, const QString& CodProd,
                                                         const QString& IdItem)
{
    conjuntos_.Abrir(QStringLiteral("PrdNCad"),
                     QStringLiteral("SELECT * FROM PRDNCAD WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                       "CODPEDIDO = "
                       ":CODPEDIDO AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido},
                      {QStringLiteral("CODPROD"), CodProd},
                      {QStringLiteral("ID_ITEM"), IdItem}});
}

// Works without conjuntos_, on a query of its own over the connection given, so it opens no data
// set of the print. The map is empty when the order has no rows, and a product absent from it
// yields 0 through QMap::value.
QMap<QString, double> TConsultasImpressaoPedido::ValoresII(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                          const QString& TipoPedido, const QString& CodPedido)
{
    QMap<QString, double> valores;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CODPROD, VLRII FROM PEDIDOICOMPL WHERE CODEMPRESA = :CODEMPRESA "
                              "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
    // The parameters must be set before Open, which runs the statement with the values they hold
    // at that moment.
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString prod = q.FieldByName(QStringLiteral("CODPROD")).AsString();
        // QMap::insert would replace a value already stored, so this test is what makes the first
        // row read win. Values aren't summed: rows A 10, A 5 and B 3 give A 10 and B 3.
        if (!valores.contains(prod))
            valores.insert(prod, q.FieldByName(QStringLiteral("VLRII")).AsFloat());
    }
    return valores;
}
