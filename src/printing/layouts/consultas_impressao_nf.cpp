/*
 * Reads what the printing of an invoice or an order needs, in two ways. Some methods only build a
 * statement with its values, which Abre runs on a query of its own and copies into the caller's
 * data set; the others take the connection, run their statement at once and return plain numbers,
 * texts or lists. The invoice and order keys come from shared helpers, so the parameter names in
 * those texts must stay the ones the helpers bind. No state is kept between calls, and the caller
 * supplies the connection.
 */
#include "printing/layouts/consultas_impressao_nf.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/interface/pesquisa/client_data_set.h"

namespace {

// An invoice's key and an order's key, as the statements below bind them.
db::ValoresSql chaveDaNotaImpressa(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // The names here must match the markers :CODEMPRESA, :NUMNF and :SERIE in the statements that
    // use this key. The values go by name, so a statement may test the columns in another order,
    // as PedidoDaNota does.
    return {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMNF"), NumNF}, {QStringLiteral("SERIE"), Serie}};
}

db::ValoresSql chaveDoPedidoImpresso(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return {{QStringLiteral("CODEMPRESA"), CodEmpresa},
            {QStringLiteral("TIPOPEDIDO"), TipoPedido},
            {QStringLiteral("CODPEDIDO"), CodPedido}};
}

// The same key with one value more.
db::ValoresSql comMaisUmValor(db::ValoresSql Chaves, const QString& Nome, const QVariant& Valor)
{
    // The list was taken by value, so the addition lands on this copy and a key the caller still
    // holds keeps its own three entries.
    Chaves.append({Nome, Valor});
    return Chaves;
}

}  // namespace

void TConsultasImpressaoNF::Abre(TCustomConnection* Conexao, TClientDataSet& Conjunto, const TCondicaoSQL& Consulta)
{
    // The query lives only for this call, so its rows have to be copied into the caller's data set
    // before it goes away; nothing read later depends on it.
    TSQLQuery q(Conexao);
    q.SQL() << Consulta.Texto;
    for (const auto& [nome, valor] : Consulta.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    PCopiaQueryDataSet(q, Conjunto);
    // The copy can leave the data set on another row; the caller starts reading from the first.
    Conjunto.First();
}

int TConsultasImpressaoNF::PaginasDaNota(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                         const QString& Serie)
{
    // This is the highest page number on the items, not a count of pages: items on pages 1, 1 and
    // 3 give 3. For an invoice without items MAX still returns one row, holding null, and the
    // result is what comoInteiro makes of that null.
    return static_cast<int>(db::comoInteiro(db::PrimeiroValor(
        Conexao,
        QStringLiteral("SELECT MAX(PAGINA) AS PAGINAS FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA "
                       "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        chaveDaNotaImpressa(CodEmpresa, NumNF, Serie))));
}

TCondicaoSQL TConsultasImpressaoNF::Tabela(const QString& Tabela)
{
    // A table name cannot be bound as a value, so it becomes part of the statement, in upper case:
    // "cidades" gives SELECT * FROM CIDADES. There is no condition and no order, so the whole
    // table is copied when this is opened by Abre.
    return TCondicaoSQL(QStringLiteral("SELECT * FROM ") + Tabela.toUpper());
}

TCondicaoSQL TConsultasImpressaoNF::Cliente(const QString& CodCliente)
{
    // The marker is PCodCliente, not the column's name; the text and the value list must be
    // changed together.
    return TCondicaoSQL(QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :PCodCliente"),
                        {{QStringLiteral("PCodCliente"), CodCliente}});
}

TCondicaoSQL TConsultasImpressaoNF::Nota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    QString sql = QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF");
    QList<QPair<QString, QVariant>> params{{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                           {QStringLiteral("NUMNF"), NumNF}};
    // A blank series means any series: the condition is left out, and invoices with the same
    // number in different series may all come back. The condition and its value are added in the
    // same branch, because a value without its marker, or a marker without its value, would not
    // bind. Trimming serves the test only; the series is bound as it was given.
    if (!Serie.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND SERIE = :SERIE");
        params << qMakePair(QStringLiteral("SERIE"), QVariant(Serie));
    }
    return TCondicaoSQL(sql, params);
}

TCondicaoSQL TConsultasImpressaoNF::Transportadora(const QString& CodTransp)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM TRANSPT WHERE CODTRANSPT = :CODTRANSPT"),
                        {{QStringLiteral("CODTRANSPT"), CodTransp}});
}

TCondicaoSQL TConsultasImpressaoNF::ItensDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // Unlike Nota, this compares SERIE even when it is blank, so the caller needs the series the
    // invoice is really stored with.
    return TCondicaoSQL(
        QStringLiteral("SELECT * FROM NFSAIDI WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        chaveDaNotaImpressa(CodEmpresa, NumNF, Serie));
}

TCondicaoSQL TConsultasImpressaoNF::Pedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // Orders whose FATURADO is 'X' are left out. COALESCE is there for orders where the column is
    // null: a bare null <> 'X' is not true and would drop them, and the print would find no order.
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND CODPEDIDO = :CODPEDIDO AND COALESCE(FATURADO, '') <> 'X'"),
                        chaveDoPedidoImpresso(CodEmpresa, TipoPedido, CodPedido));
}

TCondicaoSQL TConsultasImpressaoNF::Orcamento(const QString& CodEmpresa, const QString& CodOrc)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM ORCCABE WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODORC"), CodOrc}});
}

TCondicaoSQL TConsultasImpressaoNF::ItensDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido)
{
    // Keeps the items whose CANCELADO is null or 'N'. Any other value drops the item, not just
    // 'S', which is stricter than a test for <> 'S'.
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND CODPEDIDO = :CODPEDIDO AND COALESCE(CANCELADO, 'N') = 'N'"),
                        chaveDoPedidoImpresso(CodEmpresa, TipoPedido, CodPedido));
}

TCondicaoSQL TConsultasImpressaoNF::DescricoesDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido)
{
    // The descriptions of the whole order come back, for all its products;
    // DescricoesDosPedidosDaNota is the one that starts from an invoice and narrows to one
    // product.
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PRDNCAD WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND CODPEDIDO = :CODPEDIDO"),
                        chaveDoPedidoImpresso(CodEmpresa, TipoPedido, CodPedido));
}

TCondicaoSQL TConsultasImpressaoNF::ComplementoDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                      const QString& Serie)
{
    return TCondicaoSQL(
        QStringLiteral("SELECT * FROM COMPLNF WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        chaveDaNotaImpressa(CodEmpresa, NumNF, Serie));
}

TCondicaoSQL TConsultasImpressaoNF::CondicaoPagamento(const QString& CodPrazo)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"),
                        {{QStringLiteral("CODPRAZO"), CodPrazo}});
}

TCondicaoSQL TConsultasImpressaoNF::Produto(const QString& CodProd)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCodProd"),
                        {{QStringLiteral("PCodProd"), CodProd}});
}

TCondicaoSQL TConsultasImpressaoNF::EstoqueDaGrade(const QString& CodEmpresa, const QString& CodProd,
                                                   const QString& CodGrade)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM COMPPROD WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                                       "AND CODGRADE = :CODGRADE"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPROD"), CodProd},
                         {QStringLiteral("CODGRADE"), CodGrade}});
}

// Puts the statement together from optional pieces. With ComDescricao off, ComProduto on, Pagina 2
// and Ordem 1 it selects NFSAIDI.*, joins PRODUTO, tests the key and PAGINA, sorts by CODPROD and
// carries four values. Columns are written with their full table name because both tables have a
// CODPROD, which would be ambiguous once they are joined.
TCondicaoSQL TConsultasImpressaoNF::ItensDaPagina(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                                  bool ComDescricao, bool ComProduto, const QString& Filtro,
                                                  int Pagina, int Ordem)
{
    QString sql = QStringLiteral("SELECT NFSAIDI.*");
    if (ComDescricao)
        sql += QStringLiteral(", PRODUTO.DESCRICAO");
    sql += QStringLiteral(" FROM NFSAIDI");
    // Either flag brings in the join: ComDescricao to show the description, ComProduto so that
    // Filtro can test product columns without adding one to the result. It is a LEFT JOIN, so an
    // item whose product is not registered still prints.
    if (ComDescricao || ComProduto)
        sql += QStringLiteral(" LEFT JOIN PRODUTO ON PRODUTO.CODPROD = NFSAIDI.CODPROD");
    sql += QStringLiteral(" WHERE NFSAIDI.CODEMPRESA = :CODEMPRESA AND NFSAIDI.NUMNF = :NUMNF AND NFSAIDI.SERIE = :SERIE");
    sql += Filtro;
    // Pages count from 1; zero or less asks for the items of all pages. The same test is repeated
    // below for the value, and the two must agree, or the marker and its value come apart.
    if (Pagina > 0)
        sql += QStringLiteral(" AND NFSAIDI.PAGINA = :PAGINA");
    // Ordem 2 sorts by a PRODUTO column and therefore needs one of the two flags on. For any value
    // but 1 and 2 there is no ORDER BY, and the order of the rows is up to the database.
    if (Ordem == 1)
        sql += QStringLiteral(" ORDER BY NFSAIDI.CODPROD");
    else if (Ordem == 2)
        sql += QStringLiteral(" ORDER BY PRODUTO.DESCRICAO");
    db::ValoresSql params = chaveDaNotaImpressa(CodEmpresa, NumNF, Serie);
    if (Pagina > 0)
        params << qMakePair(QStringLiteral("PAGINA"), QVariant(Pagina));
    return TCondicaoSQL(sql, params);
}

TCondicaoSQL TConsultasImpressaoNF::FormaPagamento(const QString& CodForma)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM FORPGTO WHERE CODFORMA = :CODFORMA"),
                        {{QStringLiteral("CODFORMA"), CodForma}});
}

TCondicaoSQL TConsultasImpressaoNF::DescricoesDosPedidosDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                               const QString& Serie, const QString& CodProd)
{
    // Goes from the invoice to its orders through NFEPEDI, then to their descriptions by the full
    // order key, since an order number alone may repeat under another TIPOPEDIDO. An invoice made
    // from two orders gets the product's rows of both; an order without descriptions adds none.
    return TCondicaoSQL(QStringLiteral("SELECT P.* FROM NFEPEDI N JOIN PRDNCAD P ON P.CODEMPRESA = N.CODEMPRESA "
                                       "AND P.TIPOPEDIDO = N.TIPOPEDIDO AND P.CODPEDIDO = N.CODPEDIDO "
                                       "WHERE N.CODEMPRESA = :CODEMPRESA AND N.NUMNF = :NUMNF AND N.SERIE = :SERIE "
                                       "AND P.CODPROD = :CODPROD"),
                        comMaisUmValor(chaveDaNotaImpressa(CodEmpresa, NumNF, Serie), QStringLiteral("CODPROD"), CodProd));
}

TCondicaoSQL TConsultasImpressaoNF::GradeDoProduto(const QString& CodProd, const QString& CodGrade)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PRODGRADE WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                        {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODGRADE"), CodGrade}});
}

TCondicaoSQL TConsultasImpressaoNF::Grade(const QString& CodGrade)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM GRADE WHERE CODGRADE = :CODGRADE"),
                        {{QStringLiteral("CODGRADE"), CodGrade}});
}

TCondicaoSQL TConsultasImpressaoNF::SubGrade(int Divisao, const QString& CodSubGrade)
{
    // A sub-grade is looked up by its division as well as its code, so the same code under another
    // TIPODIVISAO is not picked up.
    return TCondicaoSQL(QStringLiteral("SELECT * FROM SUBGRADE WHERE TIPODIVISAO = :DIVISAO AND CODSUBGRADE = :CODSUBGRADE"),
                        {{QStringLiteral("DIVISAO"), Divisao}, {QStringLiteral("CODSUBGRADE"), CodSubGrade}});
}

TCondicaoSQL TConsultasImpressaoNF::ProdutoDoCliente(const QString& CodProd, const QString& Status)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM PRODCLIENTE WHERE CODPROD = :CODPROD AND CODCLIENTE_STATUS = :STATUS"),
                        {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("STATUS"), Status}});
}

TCondicaoSQL TConsultasImpressaoNF::Unidade(const QString& Unidade)
{
    return TCondicaoSQL(QStringLiteral("SELECT * FROM UNIDADES WHERE UNIDADE = :UNIDADE"),
                        {{QStringLiteral("UNIDADE"), Unidade}});
}

// Soma is an SQL expression over the items (alias I) and their products (alias P), and both it and
// Filtro become part of the statement, so they are column expressions written by the program, not
// values. SUM skips items for which the expression is null, such as a product column of an item
// without a product.
double TConsultasImpressaoNF::SomaItens(TCustomConnection* Conexao, const QString& Soma, const QString& Filtro,
                                        const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // The LEFT JOIN keeps items without a registered product in the sum. The total relies on one
    // PRODUTO row for each CODPROD: two would count the item twice.
    QString sql = QStringLiteral("SELECT SUM(") + Soma
                  + QStringLiteral(") AS TOTAL FROM NFSAIDI I LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                                   "WHERE I.CODEMPRESA = :CODEMPRESA AND I.NUMNF = :NUMNF AND I.SERIE = :SERIE");
    // The filter comes without a leading AND: "I.PAGINA = 2" ends the statement with AND I.SERIE =
    // :SERIE AND I.PAGINA = 2. One that contains OR needs its own brackets, or it would escape the
    // invoice's key.
    if (!Filtro.isEmpty())
        sql += QStringLiteral(" AND ") + Filtro;
    return db::comoReal(db::PrimeiroValor(Conexao, sql, chaveDaNotaImpressa(CodEmpresa, NumNF, Serie)));
}

QStringList TConsultasImpressaoNF::LotesDoKit(TCustomConnection* Conexao, const QString& CodEmpresa,
                                              const QString& TipoPedido, const QString& CodPedido,
                                              const QString& CodKit)
{
    QStringList lotes;
    // The join to PRODUTO adds no column but leaves out lots whose product is not registered.
    // Nothing removes repeats or sorts, so a lot written off twice for the kit appears twice in
    // the list.
    const QList<QVariant> valores =
        db::ValoresColuna(Conexao,
                          QStringLiteral("SELECT B.LOTE FROM BAIXANF B JOIN PRODUTO P ON P.CODPROD = B.CODPROD "
                                         "WHERE B.CODEMPRESA = :CODEMPRESA AND B.TIPOPEDIDO = :TIPOPEDIDO "
                                         "AND B.CODPEDIDO = :CODPEDIDO AND B.CODKIT = :CODKIT"),
                          comMaisUmValor(chaveDoPedidoImpresso(CodEmpresa, TipoPedido, CodPedido), QStringLiteral("CODKIT"), CodKit));
    for (const QVariant& v : valores)
        lotes << db::comoTexto(v);
    return lotes;
}

// The series comes before the number here, the reverse of the other invoice methods. All the
// arguments are texts, so a swapped call compiles and simply finds nothing or another invoice.
QString TConsultasImpressaoNF::PedidoDaNota(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                            const QString& NumNF)
{
    // Without an ORDER BY, an invoice made from several orders yields whichever the database
    // returns first; PedidosDaNota gives them all.
    return db::comoTexto(db::PrimeiroValor(Conexao,
                                           QStringLiteral("SELECT CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA "
                                                          "AND SERIE = :SERIE AND NUMNF = :NUMNF"),
                                           chaveDaNotaImpressa(CodEmpresa, NumNF, Serie)));
}

QList<TConsultasImpressaoNF::TLote> TConsultasImpressaoNF::LotesDoDocumento(TCustomConnection* Conexao, bool Baixa,
                                                                          const QString& CodEmpresa,
                                                                          const QString& Documento,
                                                                          const QString& CodProd)
{
    // With Baixa the lots and quantities come from the movements of TIPOMOV '51', and LOTES only
    // lends the dates; the LEFT JOIN keeps a moved lot that has no record there, with null dates.
    // Otherwise LOTES itself is read, for TIPOMOV '01'. Both statements return the same four
    // column names and use the same three parameters, which is what lets one loop serve both.
    const QString sql =
        Baixa ? QStringLiteral("SELECT M.CODLOTE, M.QUANTIDADE, L.DT_FABRICACAO, L.DT_VALIDADE FROM LOTEMOVBAIXA M "
                               "LEFT JOIN LOTES L ON L.CODEMPRESA = M.CODEMPRESA AND L.CODLOTE = M.CODLOTE "
                               "AND L.CODPROD = M.CODPROD WHERE M.CODEMPRESA = :CODEMPRESA AND M.TIPOMOV = '51' "
                               "AND M.DOCUMENTO = :DOCUMENTO AND M.CODPROD = :CODPROD")
              : QStringLiteral("SELECT CODLOTE, QUANTIDADE, DT_FABRICACAO, DT_VALIDADE FROM LOTES WHERE "
                               "CODEMPRESA = :CODEMPRESA AND TIPOMOV = '01' AND DOCUMENTO = :DOCUMENTO "
                               "AND CODPROD = :CODPROD");
    QList<TLote> lotes;
    // The braces fill TLote by position, so the values must follow the order of its fields; the
    // two dates are both texts, and swapping them would go unnoticed by the compiler.
    for (const QVariantHash& l : db::TodasLinhas(Conexao, sql,
                                                 {{QStringLiteral("DOCUMENTO"), Documento},
                                                  {QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("CODPROD"), CodProd}}))
        lotes.append({db::comoTexto(l.value(QStringLiteral("CODLOTE"))),
                      db::comoReal(l.value(QStringLiteral("QUANTIDADE"))),
                      db::comoTexto(l.value(QStringLiteral("DT_FABRICACAO"))),
                      db::comoTexto(l.value(QStringLiteral("DT_VALIDADE")))});
    return lotes;
}

QList<QPair<QString, QString>> TConsultasImpressaoNF::PedidosDaNota(TCustomConnection* Conexao,
                                                                    const QString& CodEmpresa, const QString& NumNF,
                                                                    const QString& Serie)
{
    // Each pair holds the type first and the number second, as in PrimeiroPedidoDaNota. An invoice
    // with no orders gives an empty list.
    QList<QPair<QString, QString>> pedidos;
    for (const QVariantHash& l : db::TodasLinhas(Conexao,
                                                 QStringLiteral("SELECT TIPOPEDIDO, CODPEDIDO FROM NFEPEDI "
                                                                "WHERE CODEMPRESA = :CODEMPRESA "
                                                                "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                                                 chaveDaNotaImpressa(CodEmpresa, NumNF, Serie)))
        pedidos.append(
            {db::comoTexto(l.value(QStringLiteral("TIPOPEDIDO"))), db::comoTexto(l.value(QStringLiteral("CODPEDIDO")))});
    return pedidos;
}

QStringList TConsultasImpressaoNF::SeriesDoDocumento(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& TipoMov, const QString& Documento,
                                                     const QString& CodProd)
{
    QStringList numeros;
    const QList<QVariant> valores =
        db::ValoresColuna(Conexao,
                          QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA "
                                         "AND TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD"),
                          {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                           {QStringLiteral("TIPOMOV"), TipoMov},
                           {QStringLiteral("DOCUMENTO"), Documento},
                           {QStringLiteral("CODPROD"), CodProd}});
    // Serial numbers are trimmed, so padding from the column does not reach the print; a blank one
    // stays in the list as an empty text, and the count still equals the rows found.
    for (const QVariant& v : valores)
        numeros << db::comoTexto(v).trimmed();
    return numeros;
}

QList<TConsultasImpressaoNF::TPermuta> TConsultasImpressaoNF::PermutasDoPedido(TCustomConnection* Conexao,
                                                                             const QString& CodEmpresa,
                                                                             const QString& TipoPedido,
                                                                             const QString& CodPedido,
                                                                             const QString& CodProd)
{
    QList<TPermuta> permutas;
    // The product asked for is the new one of the exchange (CODPRODNOVO), while the description
    // belongs to the used one (CODPRODUSADO). The LEFT JOIN keeps an exchange whose used product
    // is not registered, so its serial number and value are not lost.
    for (const QVariantHash& l :
         db::TodasLinhas(Conexao,
                         QStringLiteral("SELECT C.NUMSERIE, C.VALORUSADO, P.DESCRICAO FROM CTPERMU C LEFT JOIN PRODUTO P "
                                        "ON P.CODPROD = C.CODPRODUSADO WHERE C.CODEMPRESA = :CODEMPRESA AND C.TIPOPEDIDO = "
                                        ":TIPOPEDIDO AND C.CODPEDIDO = :CODPEDIDO AND C.CODPRODNOVO = :CODPROD"),
                         comMaisUmValor(chaveDoPedidoImpresso(CodEmpresa, TipoPedido, CodPedido), QStringLiteral("CODPROD"), CodProd)))
        permutas.append({db::comoTexto(l.value(QStringLiteral("NUMSERIE"))),
                         db::comoReal(l.value(QStringLiteral("VALORUSADO"))),
                         db::comoTexto(l.value(QStringLiteral("DESCRICAO")))});
    return permutas;
}

std::optional<QList<int>> TConsultasImpressaoNF::PrazosDaCondicao(TCustomConnection* Conexao, const QString& CodPrazo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :CodP");
    q.ParamByName(QStringLiteral("CodP")).Value = CodPrazo;
    q.Open();
    // No row means the condition does not exist, which the caller can tell from one whose terms
    // are all zero.
    if (q.Eof())
        return std::nullopt;
    // The leading 0 is a filler that makes the index equal the column's number: PRAZO1 = 30 and
    // PRAZO2 = 60 give 0, 30, 60 and so on, with prazos[2] being PRAZO2. The list has eight
    // entries when the condition is found.
    QList<int> prazos{0};
    for (int i = 1; i <= 7; ++i)
        prazos << q.FieldByName(QStringLiteral("PRAZO%1").arg(i)).AsInteger();
    return prazos;
}

std::optional<QList<TConsultasImpressaoNF::TParcela>> TConsultasImpressaoNF::ParcelasDoPedido(
    TCustomConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT * FROM PARCPEDC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                              "AND CODPEDIDO = :CODPEDIDO");
    for (const auto& [nome, valor] : chaveDoPedidoImpresso(CodEmpresa, TipoPedido, CodPedido))
        q.ParamByName(nome).Value = valor;
    q.Open();
    // An order without an instalment row gives no list, as distinct from a list of unused
    // instalments.
    if (q.Eof())
        return std::nullopt;
    QList<TParcela> parcelas;
    // The instalments are columns of a single row, so the result has 24 entries however few are in
    // use, and the caller has to pass over the unused ones. There is no filler here: instalment 1
    // is at index 0, unlike PrazosDaCondicao.
    for (int i = 1; i <= 24; ++i) {
        // The column names carry two digits: 3 gives VLRPARC03 and VENCPARC03, 12 gives VLRPARC12.
        const QString ii = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        TParcela p;
        p.Valor = q.FieldByName(QStringLiteral("VLRPARC") + ii).AsFloat();
        TField& venc = q.FieldByName(QStringLiteral("VENCPARC") + ii);
        // A null due date is recorded in the flag before the text is read, so Vencimento has
        // meaning only when SemVencimento is false.
        p.SemVencimento = venc.IsNull();
        if (!p.SemVencimento)
            p.Vencimento = venc.AsString();
        parcelas << p;
    }
    return parcelas;
}

std::optional<QPair<QString, QString>> TConsultasImpressaoNF::PrimeiroPedidoDaNota(TCustomConnection* Conexao,
                                                                                   const QString& CodEmpresa,
                                                                                   const QString& NumNF,
                                                                                   const QString& Serie)
{
    // The whole row is fetched rather than a single value because an order is known by type and
    // number together. With several orders and no ORDER BY, the first is the database's choice.
    const QVariantHash l =
        db::PrimeiraLinha(Conexao,
                          QStringLiteral("SELECT CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO FROM NFEPEDI "
                                         "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                          chaveDaNotaImpressa(CodEmpresa, NumNF, Serie));
    if (l.isEmpty())
        return std::nullopt;
    return qMakePair(db::comoTexto(l.value(QStringLiteral("TIPOPEDIDO"))),
                     db::comoTexto(l.value(QStringLiteral("CODPEDIDO"))));
}

QString TConsultasImpressaoNF::PrimeiraNotaDoPedido(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                    const QString& TipoPedido, const QString& CodPedido,
                                                    const QString& Serie)
{
    // The ORDER BY makes the result the lowest invoice number of the order in that series, not
    // just any of them. If NUMNF is a text column the comparison is by characters, and "10" comes
    // before "9".
    return db::comoTexto(
        db::PrimeiroValor(Conexao,
                          QStringLiteral("SELECT NUMNF FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                                         ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND SERIE = :SERIE ORDER BY NUMNF"),
                          comMaisUmValor(chaveDoPedidoImpresso(CodEmpresa, TipoPedido, CodPedido), QStringLiteral("SERIE"), Serie)));
}

TCondicaoSQL TConsultasImpressaoNF::ReceberDoDocumento(const QString& CodEmpresa, const QString& NumDocOrig)
{
    // Sorting by due date gives the instalments in the order they fall due; where a null date
    // lands depends on the database.
    return TCondicaoSQL(QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG "
                                       "ORDER BY DT_VENCIMENTO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

double TConsultasImpressaoNF::DinheiroDoEncerramento(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& TipoPedido, const QString& CodPedido)
{
    // Takes the value of one closing row and does not add up: were an order to have several in
    // ENCEFAT, only the first returned would count.
    return db::comoReal(
        db::PrimeiroValor(Conexao,
                          QStringLiteral("SELECT VLRDINHEIRO FROM ENCEFAT WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                                         ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                          chaveDoPedidoImpresso(CodEmpresa, TipoPedido, CodPedido)));
}
