// The order item DAO's statements for the counter orders and their exchange
// orders.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/chave_pedido.h"
#include "model/pedidos/itens/pedidoi_dao.h"

using pedidos::ChavePedido;
using pedidos::VinculaChavePedido;

namespace {

// A counter order item's order key and product (:C), then the others.
db::ValoresSql chaveItem(const TPedidoiDaoImpl::TItemLancamento& i, const db::ValoresSql& Mais)
{
    // Product goes in as :C here, so the statements built on this key name the customer :CLI; the
    // 55 and 66 statements further down mostly use :C for the customer and :PR for the product.
    // Check which convention a statement follows before moving a placeholder from one to another.
    return ChavePedido(i.Codempresa, i.Tipopedido, i.Codpedido,
                       db::ValoresSql{{QStringLiteral("C"), i.Codprod}} + Mais);
}

// The item keys of every row of the query (CODCLIENTE, CODPROD, CODGRADE
// and, with ComOrigem, CODPEDIDOANT), opened here and left closed.
QList<TPedidoiDaoImpl::TChaveItem> leChaves(TSQLQuery& q, bool ComOrigem)
{
    // The SQL text and its parameters must already be set, because the query is opened here and
    // not by the callers.
    q.Open();
    QList<TPedidoiDaoImpl::TChaveItem> chaves;
    // A query with no rows skips the loop and gives an empty list. CODPEDIDOANT is looked up only
    // when ComOrigem is true, since the plain key query does not select that column; the last
    // member is then a null QString.
    for (; !q.Eof(); q.Next())
        chaves << TPedidoiDaoImpl::TChaveItem{
            q.FieldByName(QStringLiteral("CODCLIENTE")).AsString(), q.FieldByName(QStringLiteral("CODPROD")).AsString(),
            q.FieldByName(QStringLiteral("CODGRADE")).AsString(),
            ComOrigem ? q.FieldByName(QStringLiteral("CODPEDIDOANT")).AsString() : QString()};
    // The strings have been copied into the list by now, so the result does not depend on the
    // query, which is a local of the caller and ends with it.
    q.Close();
    return chaves;
}

}  // namespace

// Rows come in SEQUENCIA order, which the variant with the origin does not promise. COALESCE makes
// a NULL in CANCELADO count as not cancelled; a plain comparison with 'N' would drop those rows,
// and the inserts here never fill that column.
QList<TPedidoiDaoImpl::TChaveItem> TPedidoiDaoImpl::ChavesItensValidos(const QString& Codempresa,
                                                                       const QString& Tipopedido,
                                                                       const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODCLIENTE, CODPROD, CODGRADE FROM PEDIDOI WHERE CODEMPRESA = :E AND "
                              "TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N' ORDER BY "
                              "SEQUENCIA");
    VinculaChavePedido(q, Codempresa, Tipopedido, Codpedido);
    return leChaves(q, false);
}

// Adds the order each item came from: an empty string for items written by InsereItemLancamento or
// InsereItemTroca, the source order for those written by InsereItemAutorizacao. There is no ORDER
// BY, so callers must not rely on the row order, and no DISTINCT, so two rows with the same key
// give two entries.
QList<TPedidoiDaoImpl::TChaveItem> TPedidoiDaoImpl::ChavesItensValidosComOrigem(const QString& Codempresa,
                                                                                const QString& Tipopedido,
                                                                                const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODCLIENTE, CODPROD, CODGRADE, CODPEDIDOANT FROM PEDIDOI WHERE CODEMPRESA = "
                              ":E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N'");
    VinculaChavePedido(q, Codempresa, Tipopedido, Codpedido);
    return leChaves(q, true);
}

// The caller owns Query and gets it back open, ready to be read from its first row. It has to
// outlive the reading, and an order with no uncancelled items shows up as an empty result.
void TPedidoiDaoImpl::AbreItensValidos(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido)
{
    Query.SQL() << QStringLiteral("SELECT CODPROD, UNIDADESAIDA, QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALITEM FROM "
                                  "PEDIDOI "
                                  "WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
                                  "COALESCE(CANCELADO, "
                                  "'N') = 'N'");
    VinculaChavePedido(Query, Codempresa, Tipopedido, Codpedido);
    Query.Open();
}

// Cancelled rows survive this delete, so the order keeps its record of them. Use ExcluiItens when
// they have to go as well.
void TPedidoiDaoImpl::ExcluiItensValidos(const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codpedido)
{
    TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                           "CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N'"),
                            TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido)));
    q.ExecSQL();
}

// Has no CANCELADO test, so nothing of the order's items is left, whatever their state.
void TPedidoiDaoImpl::ExcluiItens(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("DELETE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
        TCondicaoSQL({}, ChavePedido(Codempresa, Tipopedido, Codpedido)));
    q.ExecSQL();
}

void TPedidoiDaoImpl::InsereItemLancamento(const TItemLancamento& i)
{
    // :Q appears twice, so QUANTIDADE and QTDEUNIDPADRAO start out equal, while QTDEENTREGUE
    // starts at 0. With Quantidade 3 the row holds 3, 3 and 0, and for an order of type 55
    // TemSaldoAEntregar then sees 3 - 0 > 0 and answers true.
    TSQLQuery& q = Consulta(
        QStringLiteral(
            "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, CODCLIENTE, QUANTIDADE, "
            "QTDEUNIDPADRAO, PRECOTABELA, UNIDADESAIDA, PESO, PESOTOTAL, PRECOUNIT, ALIQISS, ALIQICM, BASEICM, "
            "CODTRIBUT, ALIQIPI, DESCONTOVLR, CODPEDIDOANT, CODGRADE, TOTALITEM, QTDEENTREGUE, QUANTORIG) VALUES (:E, "
            ":P, :T, :C, :CLI, :Q, :Q, :PT, :U, :PE, :PET, :PR, :ISS, :ICM, :BICM, :TRIB, 0, :DV, '', '0000', :TI, 0, "
            ":QO)"),
        TCondicaoSQL({}, chaveItem(i, {{QStringLiteral("CLI"), i.Codcliente}, {QStringLiteral("Q"), i.Quantidade},
                                       {QStringLiteral("PT"), i.Precotabela}, {QStringLiteral("U"), i.Unidadesaida},
                                       {QStringLiteral("PE"), i.Peso}, {QStringLiteral("PET"), i.Pesototal},
                                       {QStringLiteral("PR"), i.Precounit}, {QStringLiteral("ISS"), i.Aliqiss},
                                       {QStringLiteral("ICM"), i.Aliqicm}, {QStringLiteral("BICM"), i.Baseicm},
                                       {QStringLiteral("TRIB"), i.Codtribut}, {QStringLiteral("DV"), i.Descontovlr},
                                       {QStringLiteral("TI"), i.Totalitem}, {QStringLiteral("QO"), i.Quantorig}})));
    q.ExecSQL();
}

// Adds to an exchange item that is already there and returns how many rows changed. Zero means no
// row has this order, product and grade, which tells the caller that InsereItemTroca is needed
// instead. The customer is not part of the match.
int TPedidoiDaoImpl::SomaItemTroca(const TItemLancamento& i)
{
    // The quantities accumulate but the price is replaced: a row with 2 units at 10.00, called
    // with 3 units at 12.00, ends as 5 units at 12.00. Both quantity columns take the same :Q,
    // which keeps them in step with how InsereItemTroca created them.
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = QUANTIDADE + :Q, QTDEUNIDPADRAO = "
                                           "QTDEUNIDPADRAO + :Q, PRECOUNIT = :PR WHERE CODEMPRESA = :E AND TIPOPEDIDO "
                                           "= :T "
                                           "AND CODPEDIDO = :P AND CODPROD = :C AND CODGRADE = :G"),
                            TCondicaoSQL({}, chaveItem(i, {{QStringLiteral("Q"), i.Quantidade},
                                                           {QStringLiteral("PR"), i.Precounit},
                                                           {QStringLiteral("G"), i.Codgrade}})));
    q.ExecSQL();
    return q.RowsAffected();
}

// Unlike InsereItemLancamento, this one stores the grade of the item, so the same product can have
// one row for each grade, and SomaItemTroca finds the right one by it. Discount and the IPI and
// ICM figures are written as 0; only the tax code comes from the item.
void TPedidoiDaoImpl::InsereItemTroca(const TItemLancamento& i)
{
    TSQLQuery& q = Consulta(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, CODGRADE, "
                                           "CODCLIENTE, QUANTIDADE, QTDEUNIDPADRAO, PRECOUNIT, ALIQIPI, ALIQICM, "
                                           "BASEICM, "
                                           "CODTRIBUT, DESCONTOVLR, CODPEDIDOANT) VALUES (:E, :P, :T, :C, :G, :CLI, "
                                           ":Q, "
                                           ":Q, :PR, 0, 0, 0, :TRIB, 0, '')"),
                            TCondicaoSQL({}, chaveItem(i, {{QStringLiteral("G"), i.Codgrade},
                                                           {QStringLiteral("CLI"), i.Codcliente},
                                                           {QStringLiteral("Q"), i.Quantidade},
                                                           {QStringLiteral("PR"), i.Precounit},
                                                           {QStringLiteral("TRIB"), i.Codtribut}})));
    q.ExecSQL();
}

// All five arguments are strings, and grade and customer come before the product, so a swapped
// pair compiles and simply finds nothing. A result of 0 can mean that there is no such item or
// that its quantity is zero. Cancelled rows are not filtered out.
double TPedidoiDaoImpl::QuantidadeDoItemVendido(const QString& Codempresa, const QString& Codpedido,
                                                const QString& Codgrade, const QString& Codcliente,
                                                const QString& Codprod)
{
    TSQLQuery i(conexao_);
    i.SQL() << QStringLiteral("SELECT QUANTIDADE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                              "CODPEDIDO = "
                              ":P AND CODGRADE = :G AND CODCLIENTE = :C AND CODPROD = :PR");
    // In this statement :C is the customer and :PR the product, the reverse of what :C means in
    // chaveItem.
    i.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    i.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    i.ParamByName(QStringLiteral("G")).SetAsString(Codgrade);
    i.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    i.ParamByName(QStringLiteral("PR")).SetAsString(Codprod);
    i.Open();
    return i.IsEmpty() ? 0 : i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}

// Tells whether at least one uncancelled item still has something to deliver. The test is made row
// by row, so too much delivered on one item does not hide a shortage on another: with quantities 4
// and 2 and deliveries 5 and 1 the totals match, yet the second row leaves 2 - 1 = 1 and the
// answer is true.
bool TPedidoiDaoImpl::TemSaldoAEntregar(const QString& Codempresa, const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    // FIRST 1 ends the search at the first match, since only existence matters. A NULL in either
    // quantity counts as 0, so a row without QTDEENTREGUE is wholly undelivered.
    q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO "
                              "= "
                              ":P AND COALESCE(CANCELADO, 'N') = 'N' AND COALESCE(QUANTIDADE, 0) - "
                              "COALESCE(QTDEENTREGUE, "
                              "0) > 0");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.Open();
    return !q.IsEmpty();
}

// Leaves Query open for the caller to walk through. QTDEENTREGUE comes as stored, without the
// COALESCE used in TemSaldoAEntregar, so the caller must be ready for NULL, as in rows whose
// insert did not name that column.
void TPedidoiDaoImpl::AbreItensVendidos(TSQLQuery& Query, const QString& Codempresa, const QString& Codpedido)
{
    Query.SQL() << QStringLiteral("SELECT CODCLIENTE, CODGRADE, CODPROD, QUANTIDADE, QTDEENTREGUE FROM PEDIDOI "
                                  "WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = :P AND "
                                  "COALESCE(CANCELADO, "
                                  "'N') = 'N'");
    Query.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    Query.Open();
}

// Keeps two cases apart: nullopt when the order has no uncancelled item of this customer and
// product in grade '0000', and a string, which may be empty, when the item exists. Callers should
// test for a value and not for an empty text.
std::optional<QString> TPedidoiDaoImpl::CodTributDoItemVendido(const QString& Codempresa, const QString& Codpedido,
                                                               const QString& Codcliente, const QString& Codprod)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODTRIBUT FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO "
                              "= "
                              ":P AND CODCLIENTE = :C AND CODPROD = :PR AND CODGRADE = '0000' AND COALESCE(CANCELADO, "
                              "'N') = 'N'");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.ParamByName(QStringLiteral("PR")).SetAsString(Codprod);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("CODTRIBUT")).AsString();
}

// Selects every column because InsereItemAutorizacao reads a dozen of them by name from the query
// it receives, and a result opened here can serve as that source. Check that it is not empty
// before using it so. Cancelled rows are included.
void TPedidoiDaoImpl::AbreItemVendido(TSQLQuery& Query, const QString& Codempresa, const QString& Codpedido,
                                      const QString& Codprod)
{
    Query.SQL() << QStringLiteral("SELECT * FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND CODPEDIDO = "
                                  ":P "
                                  "AND CODGRADE = '0000' AND CODPROD = :PR");
    Query.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    Query.ParamByName(QStringLiteral("PR")).SetAsString(Codprod);
    Query.Open();
}

// Raises the delivered quantity in the database itself, so no earlier read is needed and the
// stored value is the base. COALESCE matters for a first delivery: NULL + 2 would stay NULL,
// whereas here it gives 2, and a further 3 gives 5. Data replaces the date of the previous
// delivery.
void TPedidoiDaoImpl::SomaEntregue(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                                   double Quantidade, const QDateTime& Data)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOI SET QTDEENTREGUE = COALESCE(QTDEENTREGUE, 0) + :Q, "
                                             "DATAENTREGA = :D WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                                             "CODPEDIDO = :P AND CODGRADE = '0000' AND CODPROD = :PR"),
                              {{QStringLiteral("Q"), Quantidade}, {QStringLiteral("D"), Data},
                               {QStringLiteral("E"), Codempresa}, {QStringLiteral("P"), Codpedido},
                               {QStringLiteral("PR"), Codprod}});
}

// Counterpart of SomaEntregue with the same row filter, so both act on the same item. From 5
// delivered, taking back 2 leaves 3. DATAENTREGA becomes NULL in each case, including when part of
// the quantity stays delivered.
void TPedidoiDaoImpl::DescontaEntregue(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                                       double Quantidade)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOI SET QTDEENTREGUE = COALESCE(QTDEENTREGUE, 0) - :Q, "
                                             "DATAENTREGA = NULL WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                                             "CODPEDIDO = :P AND CODGRADE = '0000' AND CODPROD = :PR"),
                              {{QStringLiteral("Q"), Quantidade}, {QStringLiteral("E"), Codempresa},
                               {QStringLiteral("P"), Codpedido}, {QStringLiteral("PR"), Codprod}});
}

// Builds an item of type 66 from two sources: Item gives the keys, quantity, price and total, and
// the current row of Vendido gives the twelve columns in the table below. Vendido must stand on a
// row when it is not null; it is only read, never moved or closed. With a null pointer those
// twelve columns are written as NULL.
void TPedidoiDaoImpl::InsereItemAutorizacao(const TItemAutorizacao& Item, TSQLQuery* Vendido)
{
    TSQLQuery i(conexao_);
    // Several short names differ from the rest of the class: :A is the order code of the new row,
    // :PA and :EA are the source order and its company, and :T is the item total, not the order
    // type, which is the literal '66'.
    i.SQL() << QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                              "CODEMPRESAPEDIDOANT, CODPEDIDOANT, SEQUENCIA, QUANTIDADE, PRECOUNIT, TOTALITEM, "
                              "DESCONTOVLR, "
                              "DATAENTREGA, CODTRIBUT, UNIDADESAIDA, ALIQIPI, ALIQICM, ALIQISS, BASEICM, "
                              "QTDEUNIDPADRAO, "
                              "NUMPECAS, COMPRIMENTO, ESPESSURA, LARGURA, PRECOTABELA, QUANTORIG) VALUES (:E, '66', "
                              ":A, :C, "
                              ":PR, '0000', :EA, :PA, :S, :Q, :PU, :T, 0, :D, :TR, :UN, :IPI, :ICM, :ISS, :BICM, :QUP, "
                              ":NP, "
                              ":CO, :ES, :LA, :PT, :QO)");
    i.ParamByName(QStringLiteral("E")).SetAsString(Item.Codempresa);
    i.ParamByName(QStringLiteral("A")).SetAsString(Item.Codautorizacao);
    i.ParamByName(QStringLiteral("C")).SetAsString(Item.Codcliente);
    i.ParamByName(QStringLiteral("PR")).SetAsString(Item.Codprod);
    i.ParamByName(QStringLiteral("EA")).SetAsString(Item.Codempresapedidoant);
    i.ParamByName(QStringLiteral("PA")).SetAsString(Item.Codpedidoant);
    i.ParamByName(QStringLiteral("S")).SetAsInteger(Item.Sequencia);
    i.ParamByName(QStringLiteral("Q")).SetAsFloat(Item.Quantidade);
    i.ParamByName(QStringLiteral("PU")).SetAsFloat(Item.Precounit);
    i.ParamByName(QStringLiteral("T")).SetAsFloat(Item.Totalitem);
    i.ParamByName(QStringLiteral("D")).SetAsDateTime(Item.Dataentrega);
    i.ParamByName(QStringLiteral("TR")).SetAsString(Item.Codtribut);
    // Pairs each placeholder with the column it is copied from. Copying one more column takes
    // three matching edits: a pair here, the column in the INSERT list and the placeholder in
    // VALUES. A text column also needs its own branch in the loop, as the last branch reads and
    // writes numbers.
    const QList<QPair<QString, QString>> copiadas{
        {QStringLiteral("UN"), QStringLiteral("UNIDADESAIDA")}, {QStringLiteral("IPI"), QStringLiteral("ALIQIPI")},
        {QStringLiteral("ICM"), QStringLiteral("ALIQICM")},     {QStringLiteral("ISS"), QStringLiteral("ALIQISS")},
        {QStringLiteral("BICM"), QStringLiteral("BASEICM")},    {QStringLiteral("QUP"), QStringLiteral("QTDEUNIDPADRAO")},
        {QStringLiteral("NP"), QStringLiteral("NUMPECAS")},     {QStringLiteral("CO"), QStringLiteral("COMPRIMENTO")},
        {QStringLiteral("ES"), QStringLiteral("ESPESSURA")},    {QStringLiteral("LA"), QStringLiteral("LARGURA")},
        {QStringLiteral("PT"), QStringLiteral("PRECOTABELA")},  {QStringLiteral("QO"), QStringLiteral("QUANTORIG")}};
    for (const auto& [param, coluna] : copiadas) {
        // Held by reference so that the setters below act on the query's own parameter. In the
        // branches that write NULL the setter has to come before Clear, because the other way
        // round the parameter would end up holding a value. The IsNull test keeps an unknown
        // figure, such as a NULL ALIQICM, from being stored as a number.
        auto& p = i.ParamByName(param);
        if (!Vendido)
            p.SetAsString({}), p.Clear();
        else if (coluna == QLatin1String("UNIDADESAIDA"))
            p.SetAsString(Vendido->FieldByName(coluna).AsString());
        else if (Vendido->FieldByName(coluna).IsNull())
            p.SetAsFloat(0), p.Clear();
        else
            p.SetAsFloat(Vendido->FieldByName(coluna).AsFloat());
    }
    i.ExecSQL();
}

// The source order is part of the filter because one authorisation can hold the same product from
// different orders. If product X came from orders 10 and 11, passing 10 removes that item and
// leaves the one from 11.
void TPedidoiDaoImpl::ExcluiItemAutorizacao(const QString& Codempresa, const QString& Codautorizacao,
                                            const QString& Codprod, const QString& Codpedidoant)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND "
                                             "CODPEDIDO = :A AND CODGRADE = '0000' AND CODPROD = :PR AND "
                                             "CODPEDIDOANT = :PA"),
                              {{QStringLiteral("E"), Codempresa}, {QStringLiteral("A"), Codautorizacao},
                               {QStringLiteral("PR"), Codprod}, {QStringLiteral("PA"), Codpedidoant}});
}

// Removes the items in every grade and state, cancelled ones included. It does not touch
// QTDEENTREGUE in the source orders; that is the work of DescontaEntregue. PedidosDaAutorizacao
// reads these same rows, so call it first if the source orders are still needed.
void TPedidoiDaoImpl::ExcluiItensAutorizacao(const QString& Codempresa, const QString& Codautorizacao)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND "
                                             "CODPEDIDO = :A"),
                              {{QStringLiteral("E"), Codempresa}, {QStringLiteral("A"), Codautorizacao}});
}

// Returns each source order once, as company and order code. The WHERE clause fixes the first
// three selected columns, so DISTINCT in effect works on the source pair: three items, two from
// order 10 and one from order 11, give two entries. Cancelled items do not bring in their order.
QList<QPair<QString, QString>> TPedidoiDaoImpl::PedidosDaAutorizacao(const QString& Codempresa,
                                                                     const QString& Codautorizacao)
{
    TSQLQuery r(conexao_);
    r.SQL() << QStringLiteral("SELECT DISTINCT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDOANT, CODPEDIDOANT "
                              "FROM "
                              "PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '66' AND CODPEDIDO = :A AND "
                              "COALESCE(CANCELADO, 'N') = 'N' ORDER BY CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                              "CODPEDIDOANT");
    r.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    r.ParamByName(QStringLiteral("A")).SetAsString(Codautorizacao);
    r.Open();
    QList<QPair<QString, QString>> pedidos;
    for (; !r.Eof(); r.Next())
        pedidos << qMakePair(r.FieldByName(QStringLiteral("CODEMPRESAPEDIDOANT")).AsString(),
                             r.FieldByName(QStringLiteral("CODPEDIDOANT")).AsString());
    return pedidos;
}

// The arguments start with the order code and type, and the company comes third, unlike the other
// methods here. The placeholders differ too: :C is the order and :CLI the customer. A product with
// several rows, for instance in two grades, is listed once per row, and cancelled rows count.
QStringList TPedidoiDaoImpl::ProdutosDoPedidoDoCliente(const QString& Codpedido, const QString& Tipopedido,
                                                       const QString& Codempresa, const QString& Codcliente)
{
    TSQLQuery itens(conexao_);
    itens.SQL() << QStringLiteral("SELECT CODPROD FROM PEDIDOI WHERE CODPEDIDO = :C AND TIPOPEDIDO = :T AND CODEMPRESA = :E "
                                  "AND CODCLIENTE = :CLI");
    itens.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    itens.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    itens.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    itens.ParamByName(QStringLiteral("CLI")).SetAsString(Codcliente);
    itens.Open();
    QStringList produtos;
    for (; !itens.Eof(); itens.Next())
        produtos << itens.FieldByName(QStringLiteral("CODPROD")).AsString();
    return produtos;
}

// Weighs cancelled rows too, since there is no CANCELADO filter, unlike the discount sums below.
// SUM skips rows whose PESOTOTAL is NULL.
double TPedidoiDaoImpl::PesoTotal(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT SUM(PESOTOTAL) FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                              "CODPEDIDO = :P");
    VinculaChavePedido(q, Codempresa, Tipopedido, Codpedido);
    q.Open();
    // A SUM without GROUP BY returns one row even when nothing matches, holding NULL. An order
    // without items therefore goes through AsFloat and not through the IsEmpty branch.
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

// Takes the discount as the gap between the gross value and TOTALRATEADO: 3 units at 10.00 with
// 27.00 in TOTALRATEADO give 3.00. If one of the three columns is NULL the whole expression is
// NULL for that row, and SUM leaves the row out instead of counting its gross value as discount.
double TPedidoiDaoImpl::TotalDescontosItens(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT SUM(QUANTIDADE * PRECOUNIT - TOTALRATEADO) FROM PEDIDOI WHERE CODEMPRESA = :E "
                              "AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N'");
    VinculaChavePedido(q, Codempresa, Tipopedido, Codpedido);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

// Hands the raw figures of each uncancelled item to the caller, with no sums or rounding done
// here. Query stays open and belongs to the caller.
void TPedidoiDaoImpl::AbreValoresItens(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido)
{
    Query.SQL() << QStringLiteral("SELECT QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI FROM PEDIDOI WHERE CODEMPRESA = "
                                  ":E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N'");
    VinculaChavePedido(Query, Codempresa, Tipopedido, Codpedido);
    Query.Open();
}

// Treats DESCONTOVLR as a discount per unit: 3 units with 0.50 and 2 units with 1.00 give 1.50 +
// 2.00 = 3.50. TotalDescontosItens starts from TOTALRATEADO instead, so the two results need not
// agree for the same order.
double TPedidoiDaoImpl::DescontosDoLancamento(const QString& Codempresa, const QString& Codpedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT SUM(QUANTIDADE * DESCONTOVLR) FROM PEDIDOI WHERE CODEMPRESA = :E AND "
                              "TIPOPEDIDO = '55' AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}
