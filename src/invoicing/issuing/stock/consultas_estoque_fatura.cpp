/*
 * Reads the joined stock data that the invoice's stock steps need: products, reservations, the
 * demand of an order, kits, exchanged goods and consignment lots. Some methods prepare or open a
 * TSQLQuery that belongs to the caller, who then walks it; the others run their statement on
 * conexao_ and return plain values, with 0, an empty list or nullopt when nothing is found. The
 * key of an order comes from chavePedido, whose names E, T and C stand for branch, type and code
 * in the statements. Nothing is remembered between calls except the text left in a caller's Query,
 * on which PreparaProdutosDaLista relies.
 */
#include "invoicing/issuing/stock/consultas_estoque_fatura.h"

#include "core/db/condicao_sql.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

namespace consultasEstoqueDetalhe {

// The entry form's selection of the product (the same rows found), with the
// stock steps' columns in place of the register's whole row.
QString selecaoProdutos(const QString& PrecoPorFilial)
{
    // FMontaSQLProduto fills selecao with a whole statement, of which the part beginning at From
    // is kept. The search looks for the newline before From in any letter case, and the + 1 steps
    // over it because the column list here already ends in one. From must therefore start a line:
    // without a match the index is -1, mid starts at 0 and the text would hold two Select lists. A
    // product field newly read by the stock steps has to be added to these columns.
    QString selecao;
    FMontaSQLProduto(PrecoPorFilial, selecao);
    return QStringLiteral("Select PRODUTO.CODPROD, PRODUTO.TIPOPROD, PRODUTO.GRADE, PRODUTO.CONTROLESERIE, "
                          "PRODUTO.CONTROLELOTE, PRODUTO.CODPRODBAIXA, PRODUTO.FATORCONVBAIXA, "
                          "PRODUTO.MULTDIVBAIXA, PRODUTO.PESO, PRODUTO.UNIDADESAIDA, PRODUTO.SEGMENTOICMLUCRO, "
                          "PRODUTO.PERCICMMARGEMLUCRO, PRODUTO.ALIQINTERNAICMLUCRO, PRODUTO.DESCRICAO, "
                          "PRODUTO.CODFABRIC, PRODUTO.CODTIPOPRODUTO\n")
           + selecao.mid(selecao.indexOf(QLatin1String("\nFrom "), 0, Qt::CaseInsensitive) + 1);
}

}  // namespace consultasEstoqueDetalhe

using namespace consultasEstoqueDetalhe;

// The condition is joined on with "and", so the selection has to end inside its Where. The order's
// items are matched by a subquery and not by a join, so a product sold on several items adds no
// repeated rows.
void TConsultasEstoqueFatura::PreparaProdutosDoPedido(TSQLQuery& Query, const QString& PrecoPorFilial,
                                                      const QString& CodEmpresa, const QString& TipoPedido,
                                                      const QString& CodPedido, const QString& CodCliente)
{
    Query.SQL().append(selecaoProdutos(PrecoPorFilial)
                       + QStringLiteral(" and (PRODUTO.CODPROD IN (SELECT PEDIDOI.CODPROD FROM PEDIDOI WHERE "
                                        "PEDIDOI.CODEMPRESA = :ITCODEMPRESA AND PEDIDOI.TIPOPEDIDO = :ITTIPOPEDIDO AND "
                                        "PEDIDOI.CODPEDIDO = :ITCODPEDIDO AND PEDIDOI.CODCLIENTE = :ITCODCLIENTE))"));
    Query.ParamByName(QStringLiteral("ITCODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("ITTIPOPEDIDO")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("ITCODPEDIDO")).SetAsString(CodPedido);
    Query.ParamByName(QStringLiteral("ITCODCLIENTE")).SetAsString(CodCliente);
}

// The first call builds the text and later calls with the same Query just bind new codes. This
// holds while Lote has the same number of codes in each call, since the first list fixes how many
// parameters the statement has; carregaProdutos pads its lists to kLoteProdutos for that reason.
void TConsultasEstoqueFatura::PreparaProdutosDaLista(TSQLQuery& Query, const QString& PrecoPorFilial,
                                                     const QStringList& Lote)
{
    TCondicaoSQL onde;
    // Runs even when the text is already in Query, because it also leaves in onde the parameter
    // names and values bound below.
    const QString lista = ListaEmParametros(QStringLiteral("PCODPROD"), Lote, onde);
    if (Query.SQL().isEmpty())
        Query.SQL().append(selecaoProdutos(PrecoPorFilial) + QStringLiteral(" and (PRODUTO.CODPROD IN ") + lista
                           + QLatin1Char(')'));
    for (const auto& [nome, valor] : onde.Parametros)
        Query.ParamByName(nome).SetAsString(valor.toString());
}

// Adds up the reservation rows under the order's code. The order type takes no part in the filter,
// unlike in QuantidadeReservadaImportada, so reservations of the branch with the same order code
// count whatever their type. The grade is compared as given; FQuantidadeReservada replaces a blank
// one before calling.
double TConsultasEstoqueFatura::QuantidadeReservadaDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                            const QString& CodProd, const QString& CodGrade)
{
    return db::comoReal(db::PrimeiroValor(
        conexao_,
        QStringLiteral(
            "SELECT SUM(RESERVASI.QUANTIDADE) AS QUANTIDADE FROM RESERVASI JOIN RESERVASC ON "
            "RESERVASC.CODRESERVA = RESERVASI.CODRESERVA WHERE RESERVASC.CODEMPRESA = :CODEMPRESA AND "
            "RESERVASC.CODPEDIDO = :CODPEDIDO AND RESERVASI.CODPROD = :CODPROD AND RESERVASI.CODGRADE = :CODGRADE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODPEDIDO"), CodPedido},
         {QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("CODGRADE"), CodGrade}}));
}

// PEDIDOC is joined to itself: P is the order asked for and IMP the one its CODPEDIDOIMPORTADO and
// TIPOPEDIDOIMPORTADO point to, in the same branch. The join is an inner one, so the result is
// also empty when the order names an imported one that has no row.
std::optional<TConsultasEstoqueFatura::TPedidoImportado>
TConsultasEstoqueFatura::PedidoImportado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    const db::TLinhaLida o = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT IMP.CODPEDIDO, IMP.TIPOPEDIDO, IMP.SISTEMAORIGEM FROM PEDIDOC P JOIN PEDIDOC IMP ON "
                       "IMP.CODEMPRESA = P.CODEMPRESA AND IMP.CODPEDIDO = P.CODPEDIDOIMPORTADO AND "
                       "IMP.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = :T "
                       "AND P.CODPEDIDO = :C"),
        consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
    if (o.Vazia())
        return std::nullopt;
    return TPedidoImportado{o.Texto("CODPEDIDO"), o.Texto("TIPOPEDIDO"), o.Texto("SISTEMAORIGEM")};
}

// The parameters here are order code, then type, while chavePedido takes type, then code. Both are
// QString, so the compiler would not notice a swap. One row is read and nothing is summed:
// reservation rows of 5 and 3 give the quantity of one of them, not 8.
double TConsultasEstoqueFatura::QuantidadeReservadaImportada(const QString& CodEmpresa, const QString& CodPedido,
                                                             const QString& TipoPedido, const QString& CodProd,
                                                             const QString& CodGrade)
{
    db::ValoresSql valores = consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido);
    valores << qMakePair(QStringLiteral("CODPROD"), QVariant(CodProd))
            << qMakePair(QStringLiteral("CODGRADE"), QVariant(CodGrade));
    return db::comoReal(db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT FIRST 1 RESERVASI.QUANTIDADE FROM RESERVASC JOIN RESERVASI ON RESERVASI.CODRESERVA = "
                       "RESERVASC.CODRESERVA WHERE RESERVASC.CODEMPRESA = :E AND RESERVASC.CODPEDIDO = :C AND "
                       "RESERVASC.TIPOPEDIDO = :T AND RESERVASI.CODPROD = :CODPROD AND RESERVASI.CODGRADE = :CODGRADE"),
        valores));
}

// Query may come from an earlier use, so it is closed and its text cleared first. It is left open
// for the caller to walk.
void TConsultasEstoqueFatura::AbreDemandaDoPedido(TSQLQuery& Query, const QString& CodEmpresa,
                                                  const QString& CodPedido, const QString& CodCliente,
                                                  const QString& CodProdEstoque,
                                                  const std::optional<QString>& CodProdItem)
{
    Query.Close();
    Query.SQL().clear();
    // The LEFT JOIN keeps an item whose product has no PRODUTO row, which still counts when its
    // own code is the stock product. COALESCE is needed because a comparison with null is not true
    // in SQL: without it, items with a null CANCELADO or orders with a null FATURADO would drop
    // out of the demand. The name ESTOQUE stands twice in the text and is bound once.
    Query.SQL() << QStringLiteral(
        "SELECT PEDIDOI.CODPROD, PEDIDOI.QUANTIDADE, PRODUTO.FATORCONVBAIXA, PRODUTO.MULTDIVBAIXA FROM PEDIDOI "
        "JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND "
        "PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.CODPEDIDO = :CODPEDIDO AND PEDIDOI.TIPOPEDIDO = '51' "
        "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND PEDIDOI.CODGRADE = '0000' AND "
        "COALESCE(PEDIDOI.CANCELADO, 'N') <> 'S' AND COALESCE(PEDIDOC.FATURADO, '') <> 'X' AND "
        "(PEDIDOI.CODPROD = :ESTOQUE OR PRODUTO.CODPRODBAIXA = :ESTOQUE)");
    // The condition has to come before the ORDER BY line, and its parameter is bound further down
    // under the same test, so that ITEM is bound just when the text contains it.
    if (CodProdItem)
        Query.SQL() << QStringLiteral("AND PEDIDOI.CODPROD <> :ITEM");
    Query.SQL() << QStringLiteral("ORDER BY PEDIDOI.CODPROD");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    Query.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    Query.ParamByName(QStringLiteral("ESTOQUE")).SetAsString(CodProdEstoque);
    if (CodProdItem)
        Query.ParamByName(QStringLiteral("ITEM")).SetAsString(*CodProdItem);
    Query.Open();
}

// UNION drops duplicates, so a kit found both in the write-off rows and among the order's items is
// listed once. The second half keeps the ordered products that have a composition in KITPADRAO.
QStringList TConsultasEstoqueFatura::KitsDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido)
{
    return consultaFatura::textos(db::ValoresColuna(
        conexao_,
        QStringLiteral("SELECT CODKIT FROM BAIXANF WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = "
                       ":C UNION SELECT CODKIT FROM KITPADRAO WHERE CODKIT IN (SELECT CODPROD FROM PEDIDOI WHERE "
                       "CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :C)"),
        consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido)));
}

// RDB$DATABASE is Firebird's one-row system table, used to get the sum of the two counts as one
// row. The KITPADRAO count does not depend on the order: with 2 write-off rows and a standard kit
// of 3 components the result is 5, and 0 means that neither table knows the kit.
int TConsultasEstoqueFatura::ContaKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      const QString& CodKit)
{
    db::ValoresSql valores = consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido);
    valores << qMakePair(QStringLiteral("CODKIT"), QVariant(CodKit));
    return static_cast<int>(db::comoInteiro(db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT (SELECT COUNT(*) FROM BAIXANF WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                       "CODPEDIDO = :C AND CODKIT = :CODKIT) + (SELECT COUNT(*) FROM KITPADRAO WHERE CODKIT = :CODKIT) "
                       "AS N FROM RDB$DATABASE"),
        valores)));
}

// The LEFT JOIN keeps a component whose product has no register row, so it is not silently left
// out of the kit; its kind then comes from a null column. The values are appended by position and
// must follow the order of the members of TComponenteKit.
QList<TConsultasEstoqueFatura::TComponenteKit>
TConsultasEstoqueFatura::ComponentesBaixaNf(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido, const QString& CodKit)
{
    db::ValoresSql valores = consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido);
    valores << qMakePair(QStringLiteral("CODKIT"), QVariant(CodKit));
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT BAIXANF.CODPROD, BAIXANF.QUANTIDADE, BAIXANF.PRECOVENDA, BAIXANF.UNIDADESAIDA, PRODUTO.TIPOPROD "
        "FROM BAIXANF LEFT JOIN PRODUTO ON PRODUTO.CODPROD = BAIXANF.CODPROD WHERE BAIXANF.CODEMPRESA = :E AND "
        "BAIXANF.TIPOPEDIDO = :T AND BAIXANF.CODPEDIDO = :C AND BAIXANF.CODKIT = :CODKIT");
    consultaFatura::vincula(q, valores);
    q.Open();
    QList<TComponenteKit> componentes;
    for (; !q.Eof(); q.Next())
        componentes.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                            q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                            q.FieldByName(QStringLiteral("PRECOVENDA")).AsFloat(),
                            q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString(),
                            q.FieldByName(QStringLiteral("TIPOPROD")).AsString()});
    return componentes;
}

// Needs no order key, since the composition belongs to the kit itself. This query reads no price,
// so the literal 0 fills PrecoVenda in its position between quantity and sale unit.
QList<TConsultasEstoqueFatura::TComponenteKit> TConsultasEstoqueFatura::ComponentesKitPadrao(const QString& CodKit)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT KITPADRAO.CODPROD, KITPADRAO.QUANTIDADE, PRODUTO.UNIDADESAIDA, PRODUTO.TIPOPROD FROM KITPADRAO "
        "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = KITPADRAO.CODPROD WHERE KITPADRAO.CODKIT = :PCODKIT "
        "ORDER BY KITPADRAO.CODPROD");
    q.ParamByName(QStringLiteral("PCODKIT")).SetAsString(CodKit);
    q.Open();
    QList<TComponenteKit> componentes;
    for (; !q.Eof(); q.Next())
        componentes.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                            q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 0,
                            q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString(),
                            q.FieldByName(QStringLiteral("TIPOPROD")).AsString()});
    return componentes;
}

// COUNT over NUMSERIE skips rows with a null serial, so 3 exchange rows of which one has no serial
// give 2. COALESCE keeps used products whose kind is null, which a bare comparison with 'S' would
// drop, while the inner join leaves out those without a PRODUTO row.
void TConsultasEstoqueFatura::AbrePermutasDoItem(TSQLQuery& Query, const QString& CodEmpresa,
                                                 const QString& TipoPedido, const QString& CodPedido,
                                                 const QString& CodProdNovo)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral(
        "SELECT CTPERMU.CODPRODUSADO, COUNT(CTPERMU.NUMSERIE) AS QUANTIDADE FROM CTPERMU JOIN PRODUTO ON "
        "PRODUTO.CODPROD = CTPERMU.CODPRODUSADO WHERE CTPERMU.CODEMPRESA = :E AND CTPERMU.TIPOPEDIDO = "
        ":T AND CTPERMU.CODPEDIDO = :C AND CTPERMU.CODPRODNOVO = :CODPRODNOVO AND "
        "COALESCE(PRODUTO.TIPOPROD, '') <> 'S' GROUP BY CTPERMU.CODPRODUSADO");
    consultaFatura::vincula(Query, consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
    Query.ParamByName(QStringLiteral("CODPRODNOVO")).SetAsString(CodProdNovo);
    Query.Open();
}

double TConsultasEstoqueFatura::SaldoConsignacaoLote(int IdConsignacao, const QString& CodProd, const QString& CodLote)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT SUM(CASE WHEN M.TIPOMOV IN ('01', '05') THEN L.QUANTIDADE ELSE "
                                            "-L.QUANTIDADE END) FROM MVCONSIGNACAO M INNER JOIN MVCONSIGNACAOLOTE L ON "
                                            "(L.IDMVCONSIGNACAO = M.IDMVCONSIGNACAO) INNER JOIN CONSIGNACAO C ON "
                                            "(C.IDCONSIGNACAO = M.IDCONSIGNACAO) WHERE M.IDCONSIGNACAO = :I "
                                            "AND C.CODPROD = :P AND L.CODLOTE = :L"),
                             {{QStringLiteral("I"), IdConsignacao},
                              {QStringLiteral("P"), CodProd},
                              {QStringLiteral("L"), CodLote}})
        .toDouble();
}
