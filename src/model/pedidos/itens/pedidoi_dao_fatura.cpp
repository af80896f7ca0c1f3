// The reads and writes of the order items that the issuing form asks for.
#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/itens/pedidoi_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Queries PEDIDOI in three styles: some methods return a plain value, ItensParaEstoque returns
// mapped objects, and the Abre methods leave an open cursor in a query that the caller passes in
// and then walks. The Abre methods replace that query's SQL and rows, so a caller must finish with
// the old result first. Where cancelled items are filtered out, a null CANCELADO counts as not
// cancelled. ZeraQuantidadeSemReceber is the one that writes, and the totals read after it see its
// zeroed quantities.
int TPedidoiDaoImpl::ContaItensNaoCancelados(const QString& Codempresa, const QString& Codpedido,
                                             const QString& Tipopedido, const QString& Codcliente, ItensContados Quais)
{
    // The text ends in a complete condition, so each case below can add one more AND without
    // touching the parameters, which are the same for all of them.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE CODEMPRESA = :PCodEmpresa AND CODPEDIDO = "
                                 ":PCodPedido AND TIPOPEDIDO = :PTipoPedido AND CODCLIENTE = :PCodCliente AND "
                                 "COALESCE(CANCELADO, 'N') = 'N'");
    switch (Quais) {
    case ItensContados::Todos:
        break;
    // A null ISS rate counts as zero. With rates null, 0 and 5, two items are counted.
    case ItensContados::SemIss:
        sql += QStringLiteral(" AND COALESCE(ALIQISS, 0) = 0");
        break;
    case ItensContados::Produtos:
        sql += QStringLiteral(" AND CODPROD STARTING WITH 'P'");
        break;
    case ItensContados::Servicos:
        sql += QStringLiteral(" AND CODPROD STARTING WITH 'S'");
        break;
    }
    return db::PrimeiroValor(conexao_, sql,
                             {{QStringLiteral("PCodEmpresa"), Codempresa},
                              {QStringLiteral("PCodPedido"), Codpedido},
                              {QStringLiteral("PTipoPedido"), Tipopedido},
                              {QStringLiteral("PCodCliente"), Codcliente}})
        .toInt();
}

double TPedidoiDaoImpl::MaiorAliquotaIcms(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT MAX(ALIQICM) AS MAIORALIQUOTA FROM PEDIDOI WHERE CODEMPRESA = "
                                            ":PCodEmpresa AND TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = :PCodPedido AND "
                                            "COALESCE(CANCELADO, 'N') = 'N'"),
                             {{QStringLiteral("PCodEmpresa"), Codempresa},
                              {QStringLiteral("PTipoPedido"), Tipopedido},
                              {QStringLiteral("PCodPedido"), Codpedido}})
        .toDouble();
}

// Leaves all columns of the matching items in Query. The filter doesn't include ID_ITEM or
// SEQUENCIA, so a product entered twice with the same grade gives two rows, and cancelled items
// come along too.
void TPedidoiDaoImpl::AbreItemDoCliente(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codgrade, const QString& Codprod, const QString& Codpedido, const QString& Codcliente)
{
    Query.Close();
    // The << operator appends to the SQL text, so without this clear the new select would follow
    // whatever statement the query held before. The other Abre methods do the same for the same
    // reason.
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODGRADE = :G "
                                  "AND CODPROD = :P AND CODPEDIDO = :C AND CODCLIENTE = :CL");
    Query.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("G")).SetAsString(Codgrade);
    Query.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
    Query.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    Query.ParamByName(QStringLiteral("CL")).SetAsString(Codcliente);
    Query.Open();
}

// Lists which items belong to a group, as pairs of item id and group code. Items whose group code
// is null or empty are left out, and cancelled ones are kept, whereas AbreItensAgrupados drops
// them.
void TPedidoiDaoImpl::AbreAgrupamentos(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT ID_ITEM, CODPRODAGRUPADO FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA "
                                  "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                  "AND COALESCE(CODPRODAGRUPADO, '') <> ''");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    Query.Open();
}

// Gives complete rows with no ORDER BY, so a caller mustn't rely on the sequence in which the
// items arrive.
void TPedidoiDaoImpl::AbreItensNaoCancelados(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                  "AND CODPEDIDO = :CODPEDIDO AND COALESCE(CANCELADO, 'N') = 'N'");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    Query.Open();
}

// Builds the item list with grouped products merged: the first half of the union gives one line
// per group, the second passes ungrouped items through as they are. Items share a line only if
// they agree on all the GROUP BY columns, so two items with the same group code but different
// CFOPs give two lines.
void TPedidoiDaoImpl::AbreItensAgrupados(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    Query.Close();
    Query.SQL().clear();
    // The group price is the average net price weighted by quantity: 2 at 10 with 1 off and 3 at
    // 12 give (18 + 36) / 5 = 10.80. NULLIF makes the price null instead of failing with a
    // division by zero when the quantities add up to 0. ORDER BY 5 sorts on the item id, the
    // lowest one for a group, so a merged line stands where its first item stood. Both halves must
    // keep the same columns in the same order, since the names come from the first and the sort
    // goes by position.
    Query.SQL() << QStringLiteral("SELECT CAST(CODPRODAGRUPADO AS VARCHAR(6)) AS CODPROD, CODPRODAGRUPADO AS CODAGRUP, "
                                  "SUM(QUANTIDADE) AS QUANTIDADE, "
                                  "CAST(SUM(QUANTIDADE * (PRECOUNIT - COALESCE(DESCONTOVLR, 0))) AS DOUBLE PRECISION) / "
                                  "NULLIF(SUM(QUANTIDADE), 0) AS PRECOUNIT, MIN(ID_ITEM) AS ORDEM "
                                  "FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                  "AND COALESCE(CANCELADO, 'N') = 'N' AND COALESCE(CODPRODAGRUPADO, '') <> '' "
                                  "GROUP BY CODPRODAGRUPADO, CODGRADE, CODTRIBUT, UNIDADESAIDA, MENSAGEMTRIB, CFOP, CODCSOSN, "
                                  "LINHAPEDIDOCOMPRA, CSTPIS, ALIQPIS, CSTCOFINS, ALIQCOFINS "
                                  "UNION ALL "
                                  "SELECT CAST(CODPROD AS VARCHAR(6)), CAST('' AS VARCHAR(6)), QUANTIDADE, "
                                  "CAST(PRECOUNIT - COALESCE(DESCONTOVLR, 0) AS DOUBLE PRECISION), ID_ITEM "
                                  "FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                  "AND COALESCE(CANCELADO, 'N') = 'N' AND COALESCE(CODPRODAGRUPADO, '') = '' "
                                  "ORDER BY 5");
    // Each name occurs in both halves of the union and is set once here for both.
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    Query.Open();
}

// Returns one row per live item with its total and IPI rate, with nothing summed; working out the
// tax is left to the caller.
void TPedidoiDaoImpl::AbreTotaisIpi(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT TOTALITEM, ALIQIPI FROM PEDIDOI WHERE CODEMPRESA = :PEmpresa AND TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = :PPedido "
                                  "AND COALESCE(CANCELADO, 'N') = 'N'");
    Query.ParamByName(QStringLiteral("PEmpresa")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("PTipoPedido")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("PPedido")).SetAsString(Codpedido);
    Query.Open();
}

// With no GROUP BY there is one row even for an order without live items, and MAIORALIQUOTA is
// then null. Eof therefore can't show that the order is empty.
void TPedidoiDaoImpl::AbreMaiorAliquotaIcms(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT MAX(ALIQICM) AS MAIORALIQUOTA FROM PEDIDOI WHERE CODEMPRESA = :PEmpresa AND TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = :PPedido "
                                  "AND COALESCE(CANCELADO, 'N') = 'N'");
    Query.ParamByName(QStringLiteral("PEmpresa")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("PTipoPedido")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("PPedido")).SetAsString(Codpedido);
    Query.Open();
}

// Reads type '51' orders only. Sorting by rate puts equal rates next to each other, so a caller
// can total per rate and close the total when the rate changes: 5, 0, 5 arrive as 0, 5, 5.
void TPedidoiDaoImpl::AbreItensPorAliquotaIpi(TSQLQuery& Query, const QString& Codpedido, const QString& Codcliente, const QString& Codempresa)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALRATEADO, ALIQIPI FROM PEDIDOI "
                                  "WHERE CODPEDIDO = :PED AND TIPOPEDIDO = '51' AND CODCLIENTE = :CLI AND CODEMPRESA = :EMP "
                                  "AND COALESCE(CANCELADO, 'N') = 'N' ORDER BY ALIQIPI");
    Query.ParamByName(QStringLiteral("PED")).SetAsString(Codpedido);
    Query.ParamByName(QStringLiteral("CLI")).SetAsString(Codcliente);
    Query.ParamByName(QStringLiteral("EMP")).SetAsString(Codempresa);
    Query.Open();
}

// Loads the customer's items as objects in SEQUENCIA order. The filter is <> 'S' and not = 'N', so
// an item whose CANCELADO holds some other mark is included here while ContaItensNaoCancelados
// leaves it out.
QList<TPedidoi> TPedidoiDaoImpl::ItensParaEstoque(const QString& Codempresa, const QString& Tipopedido,
                                                  const QString& Codpedido, const QString& Codcliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, "
        "PRECOUNIT, DESCONTOVLR, UNIDADESAIDA, CANCELADO FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND "
        "TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND "
        "COALESCE(CANCELADO, 'N') <> 'S' ORDER BY SEQUENCIA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    QList<TPedidoi> itens;
    if (q.IsEmpty())
        return itens;
    // The select names only some of the table's columns, so the reader is told to ignore absent
    // ones. A field that callers come to need must first be added to the select. The reader is
    // built once and serves all rows.
    const db::TLeitorModelo leitor(db::TMapeamento::De(TPedidoi::staticMetaObject), q, db::ColunaAusente::Ignorar);
    for (; !q.Eof(); q.Next()) {
        // The object is appended first and filled in place, which saves copying a filled item into
        // the list.
        itens.append(TPedidoi());
        leitor.Ler(&itens.back());
    }
    return itens;
}

// Descending order with FIRST 1 picks the highest item id: of ids 3, 7 and 12 the row with 12 is
// returned. The order type isn't part of the filter, and a cancelled item can be the one found.
void TPedidoiDaoImpl::AbreUltimoItemDoProduto(TSQLQuery& Query, const QString& Codpedido, const QString& Codprod,
                                              const QString& Codempresa, const QString& Codgrade)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral(
        "SELECT FIRST 1 CODPROD, CODGRADE, ID_ITEM, PRECOUNIT FROM PEDIDOI WHERE CODPEDIDO = :CODPEDIDO AND "
        "CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND CODGRADE = :CODGRADE ORDER BY ID_ITEM DESC");
    Query.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    Query.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("CODGRADE")).SetAsString(Codgrade);
    Query.Open();
}

// Reads the price of a product in a type '51' order, either from one given item or, without
// IdItem, from a matching row. IdItemLido tells the caller which row supplied the price. On false
// both output arguments keep the values they had, so the result must be tested before they are
// used.
bool TPedidoiDaoImpl::LePrecoDoItem(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                                    std::optional<int> IdItem, double& Preco, int& IdItemLido)
{
    TSQLQuery item(conexao_);
    item.SQL() << QStringLiteral("SELECT FIRST 1 PRECOUNIT, ID_ITEM FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND "
                                 "TIPOPEDIDO = '51' AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD");
    // This test and the one at the binding below must stay alike: the parameter exists only if
    // this condition was added. The text needs no leading space because each << puts its piece on
    // a line of its own.
    if (IdItem)
        item.SQL() << QStringLiteral("AND ID_ITEM = :ID_ITEM");
    item.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    item.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    item.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    if (IdItem)
        item.ParamByName(QStringLiteral("ID_ITEM")).SetAsInteger(*IdItem);
    item.Open();
    if (item.IsEmpty())
        return false;
    Preco = item.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat();
    IdItemLido = item.FieldByName(QStringLiteral("ID_ITEM")).AsInteger();
    return true;
}

// Gives the gross total, without subtracting DESCONTOVLR: 2 at 10 with 1 off count as 20, where
// ValorLiquidoItensCliente gives 18. It covers live items of type '51' orders.
double TPedidoiDaoImpl::TotalItensDoCliente(const QString& Codpedido, const QString& Codempresa,
                                            const QString& Codcliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT SUM(QUANTIDADE * PRECOUNIT) AS TOTAL FROM PEDIDOI WHERE CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = '51' "
        "AND CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND COALESCE(CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
}

// Sets aside the quantity of items whose CFOP generates no receivable: QUANTIDADE moves to
// QTAUXRECPORCFOP and becomes 0, so sums over QUANTIDADE no longer include them. Cancelled items
// are left as they are, and so are items whose CFOP isn't in the CFOP table or has a null flag
// there.
void TPedidoiDaoImpl::ZeraQuantidadeSemReceber(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    // The test for a quantity other than 0 protects the saved value when this runs twice. The
    // first run turns 5 into 0 with 5 saved; a second run skips the row, where without the test it
    // would overwrite the saved 5 with 0.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOI SET QTAUXRECPORCFOP = QUANTIDADE, QUANTIDADE = 0 "
                                   "WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
                                   ":PCODPEDIDO AND COALESCE(CANCELADO, 'N') <> 'S' AND COALESCE(QUANTIDADE, 0) <> 0 "
                                   "AND CFOP IN (SELECT CFOP FROM CFOP WHERE GERARECEBERCFOP = 'N')"),
                    {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                     {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                     {QStringLiteral("PCODPEDIDO"), CodPedido}});
}
