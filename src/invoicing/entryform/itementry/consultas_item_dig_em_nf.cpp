/*
 * Answers the item section's questions about documents, products, serials and kits by building SQL
 * text with named placeholders, binding the values beside it and converting the rows found into
 * small structs, lists or plain numbers. The methods do not call one another and share just the
 * connection pointer, so they can be called in any order and each result reflects the database at
 * that moment. Where a statement skips cancelled items it reads a NULL CANCELADO as "N", so rows
 * without the flag still count. The statements use Firebird syntax such as FIRST and STARTING
 * WITH. Finding nothing shows as an empty optional, a zero or an empty list, depending on the
 * method.
 */
#include "invoicing/entryform/itementry/consultas_item_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"

#include <QVariantHash>


namespace {

// The order, product and grade of the exchange and return sums.
db::ValoresSql chaveProdutoDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                    const QString& CodProd, const QString& CodGrade)
{
    // These names must match the placeholders of the statements that use this list, namely :E, :T,
    // :P, :PROD and :G. What T and P are compared with differs from one statement to the next, so
    // renaming or reusing one here affects three methods.
    return {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido}, {QStringLiteral("P"), CodPedido},
            {QStringLiteral("PROD"), CodProd}, {QStringLiteral("G"), CodGrade}};
}

}  // namespace

// The database does the search: NOT EXISTS drops the codes already on the order and FIRST 1 over
// the sorted rest gives the lowest. With P01 and P02 on the order and P03 in the product table,
// P03 comes back. Nothing is reserved by this read, so a second call before the item is stored
// gives the same code again.
std::optional<std::pair<QString, QString>> TConsultasItemDigEmNf::PrimeiroProdutoAvulsoLivre(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodCliente, const QString& CodPedido)
{
    // The inner conditions decide when a code counts as used. A cancelled item frees its code, and
    // an item of the same code in a grade other than "0000" does not block it.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT FIRST 1 P.CODPROD, P.UNIDADESAIDA FROM PRODUTO P "
                       "WHERE (P.CODPROD STARTING WITH 'P' OR P.CODPROD STARTING WITH 'S') AND NOT EXISTS ("
                       "SELECT 1 FROM PEDIDOI I WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODCLIENTE = :C "
                       "AND I.CODPEDIDO = :P AND I.CODPROD = P.CODPROD AND I.CODGRADE = '0000' "
                       "AND COALESCE(I.CANCELADO, 'N') = 'N') ORDER BY P.CODPROD"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido}, {QStringLiteral("C"), CodCliente},
         {QStringLiteral("P"), CodPedido}});
    if (l.isEmpty())
        return std::nullopt;
    return std::make_pair(db::TextoDaLinha(l, QStringLiteral("CODPROD")), db::TextoDaLinha(l, QStringLiteral("UNIDADESAIDA")));
}

std::optional<TConsultasItemDigEmNf::TItemPedidoDevolvido> TConsultasItemDigEmNf::ItemDoPedidoDevolvido(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodProd,
    const QString& CodGrade, const QString& Unidade, int IdItem)
{
    db::ValoresSql valores = chaveProdutoDoPedido(CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade);
    valores.append({QStringLiteral("U"), Unidade});
    QString sql = QStringLiteral(
        "SELECT FIRST 1 I.ID_ITEM, I.QUANTIDADE, I.QTAUXRECPORCFOP, I.TOTALRATEADO, I.PRECOUNIT FROM PEDIDOI I "
        "WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND I.CODPROD = :PROD AND "
        "I.CODGRADE = :G AND I.UNIDADESAIDA = :U AND COALESCE(I.CANCELADO, 'N') = 'N'");
    // The condition and its value are added together, so the statement never has a placeholder
    // without a value or the reverse. This has to come before the ORDER BY, which closes the
    // statement.
    if (IdItem > 0) {
        sql += QStringLiteral(" AND I.ID_ITEM = :ID");
        valores.append({QStringLiteral("ID"), IdItem});
    }
    sql += QStringLiteral(" ORDER BY I.ID_ITEM");
    const QVariantHash l = db::PrimeiraLinha(conexao_, sql, valores);
    if (l.isEmpty())
        return std::nullopt;
    // The struct is filled by position, so these values must stay in the order its fields are
    // declared, whatever the order of the columns in the SELECT.
    return TItemPedidoDevolvido{l.value(QStringLiteral("ID_ITEM")).toInt(),
                                db::comoReal(l.value(QStringLiteral("QUANTIDADE"))),
                                db::comoReal(l.value(QStringLiteral("QTAUXRECPORCFOP"))),
                                db::comoReal(l.value(QStringLiteral("TOTALRATEADO"))),
                                db::comoReal(l.value(QStringLiteral("PRECOUNIT")))};
}

int TConsultasItemDigEmNf::SeriaisDoPedidoDevolvido(const QString& CodEmpresa, const QString& CodProd,
                                                    const QString& CodPedido)
{
    // The serials are matched by branch, product and document number; neither the order type nor
    // the item takes part. COUNT gives a row even when nothing matches, so the result is then 0.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COUNT(*) FROM CONTSER S WHERE S.CODEMPRESA = :E AND S.CODPROD = "
                                            ":PROD AND S.TIPOMOV > '50' AND S.MOVATUAL = 'S' AND S.DOCUMENTO = :P"),
                             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("PROD"), CodProd},
                              {QStringLiteral("P"), CodPedido}})
        .toInt();
}

bool TConsultasItemDigEmNf::TemTrocaDoProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& CodProd,
                                              const QString& CodGrade)
{
    // SUM is left without COALESCE on purpose of the test below: over no rows it gives NULL, while
    // items of 2 and 3 give 5. Wrapping it as the returns query does would make the answer true
    // for every product. Here :T is the type of the exchange order itself, and :P is looked up in
    // its CODPEDIDOORIGINAL.
    const QVariant quantidade = db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT SUM(I.QUANTIDADE) AS QUANTIDADE FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = "
                       "C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO WHERE C.CODEMPRESA = "
                       ":E AND C.TIPOPEDIDO = :T AND C.CODPEDIDOORIGINAL = :P AND COALESCE(C.FATURADO, '') <> 'X' AND "
                       "I.CODPROD = :PROD AND I.CODGRADE = :G AND COALESCE(I.CANCELADO, 'N') = 'N'"),
        chaveProdutoDoPedido(CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade));
    // The test is for NULL and not for zero, so a matching item with quantity 0 still counts as an
    // exchange.
    return !quantidade.isNull();
}

double TConsultasItemDigEmNf::QuantidadeDevolvidaDoProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                                           const QString& CodPedido, const QString& CodProd,
                                                           const QString& CodGrade)
{
    // Here :T and :P identify the origin order through the return header's TIPOPEDIDODEVOLUCAO and
    // CODPEDIDODEVOLUCAO; the return's own type is not filtered. The COALESCE on FATURADO keeps
    // headers where it is NULL, since NULL <> 'X' is not true in SQL and would drop them.
    return db::comoReal(db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT COALESCE(SUM(I.QUANTIDADE), 0) AS QUANTIDADE FROM PEDIDOC C JOIN PEDIDOI I ON "
                       "I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO "
                       "WHERE C.CODEMPRESA = :E AND C.CODPEDIDODEVOLUCAO = :P AND C.TIPOPEDIDODEVOLUCAO = :T AND "
                       "COALESCE(C.FATURADO, '') <> 'X' AND I.CODPROD = :PROD AND I.CODGRADE = :G AND "
                       "COALESCE(I.CANCELADO, 'N') = 'N'"),
        chaveProdutoDoPedido(CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade)));
}

// Collects the lines that draw on one base product, whether sold directly or through a product
// whose CODPRODBAIXA points to it. For base B1, a line of B1 and a line of B2 with CODPRODBAIXA B1
// both come back. Quantities are as stored on the line: the factor and its MULTDIVBAIXA are handed
// over unapplied, so the caller must convert before adding them up.
QList<TConsultasItemDigEmNf::TItemBaixa> TConsultasItemDigEmNf::ItensQueBaixamNoProduto(
    const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente, const QString& CodProdBaixa,
    bool GradeComum, const QString& CodGrade, const std::optional<QString>& SemProdutoItem)
{
    QString sql = QStringLiteral(
        "SELECT PEDIDOI.CODPROD, PEDIDOI.QUANTIDADE, PRODUTO.FATORCONVBAIXA, PRODUTO.MULTDIVBAIXA "
        "FROM PEDIDOI JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO "
        "AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO "
        "WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.TIPOPEDIDO = '51' AND PEDIDOI.CODPEDIDO = :CODPEDIDO "
        "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' "
        "AND COALESCE(PEDIDOC.FATURADO, ' ') <> 'X' "
        "AND (PEDIDOI.CODPROD = :CODPRODBAIXA OR PRODUTO.CODPRODBAIXA = :CODPRODBAIXA) ");
    db::ValoresSql valores{{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPEDIDO"), CodPedido},
                           {QStringLiteral("CODCLIENTE"), CodCliente}, {QStringLiteral("CODPRODBAIXA"), CodProdBaixa}};
    // With GradeComum both filters are skipped, so SemProdutoItem has no effect then even if
    // given. When it does apply, it leaves out every line of that product, not just one item. Each
    // piece ends in a space because the next is joined straight on.
    if (!GradeComum) {
        sql += QStringLiteral("AND PEDIDOI.CODGRADE = :CODGRADE ");
        valores.append({QStringLiteral("CODGRADE"), CodGrade});
        if (SemProdutoItem) {
            sql += QStringLiteral("AND PEDIDOI.CODPROD <> :CODPRODITEM ");
            valores.append({QStringLiteral("CODPRODITEM"), *SemProdutoItem});
        }
    }
    QList<TItemBaixa> itens;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql + QStringLiteral("ORDER BY PEDIDOI.CODPROD"), valores))
        itens.append({db::TextoDaLinha(l, QStringLiteral("CODPROD")), db::RealDaLinha(l, QStringLiteral("QUANTIDADE")),
                      db::RealDaLinha(l, QStringLiteral("FATORCONVBAIXA")), db::TextoDaLinha(l, QStringLiteral("MULTDIVBAIXA"))});
    return itens;
}

// The IN subquery yields one row per product however many items repeat it. Cancelled items are not
// filtered out, so their products have a description here too. A code missing from PRODUTO gets no
// entry in the hash.
QHash<QString, QString> TConsultasItemDigEmNf::DescricoesDosProdutosDoPedido(const QString& CodEmpresa,
                                                                            const QString& TipoPedido,
                                                                            const QString& CodPedido)
{
    QHash<QString, QString> descricoes;
    const QList<QVariantHash> linhas =
        db::TodasLinhas(conexao_,
                        QStringLiteral("SELECT P.CODPROD, P.DESCRICAO FROM PRODUTO P WHERE P.CODPROD IN (SELECT "
                                       "I.CODPROD FROM PEDIDOI I WHERE I.CODEMPRESA = :PCODEMPRESA AND I.TIPOPEDIDO = "
                                       ":PTIPOPEDIDO AND I.CODPEDIDO = :PCODPEDIDO)"),
                        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("PCODPEDIDO"), CodPedido}});
    for (const QVariantHash& l : linhas)
        descricoes.insert(db::TextoDaLinha(l, QStringLiteral("CODPROD")), db::TextoDaLinha(l, QStringLiteral("DESCRICAO")));
    return descricoes;
}

// Reservations are counted in a subquery tied to the item id, so two lines of the same product
// keep separate counts and an item without reservations still appears, with 0. A line of quantity
// 3 with two serials reserved gives 3 and 2; comparing them is left to the caller.
QList<TConsultasItemDigEmNf::TReservaSerieItem> TConsultasItemDigEmNf::ReservasDeSerieDosItens(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT I.CODPROD, I.ID_ITEM, I.QUANTIDADE, P.DESCRICAO, (SELECT COUNT(*) FROM CONTSER S WHERE "
                       "S.CODEMPRESA = I.CODEMPRESA AND S.CODPROD = I.CODPROD AND S.DOCTORESERVA = I.CODPEDIDO AND "
                       "S.TIPODOCRESERVA = I.TIPOPEDIDO AND S.ID_ITEM_RESERVA = I.ID_ITEM) AS RESERVADOS "
                       "FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND "
                       "I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND COALESCE(I.CANCELADO, 'N') = 'N' AND "
                       "P.CONTROLESERIE = 'S' AND NOT (I.CODPROD STARTING WITH 'P' OR I.CODPROD STARTING WITH 'S') "
                       "ORDER BY I.ID_ITEM"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido}, {QStringLiteral("P"), CodPedido}});
    QList<TReservaSerieItem> itens;
    for (const QVariantHash& l : linhas)
        itens.append({db::TextoDaLinha(l, QStringLiteral("CODPROD")), db::TextoDaLinha(l, QStringLiteral("DESCRICAO")),
                      db::RealDaLinha(l, QStringLiteral("QUANTIDADE")),
                      db::InteiroDaLinha(l, QStringLiteral("RESERVADOS"))});
    return itens;
}

// Counts by document number and item id, with the supplier condition joined on when a customer is
// given. If that customer has no CODFORNEC, the comparison is with NULL and the count is 0.
int TConsultasItemDigEmNf::QuantidadeSeriesDoItem(const QString& CodEmpresa, const QString& Documento,
                                                  const QString& CodProd, int IdItem, const QString& TipoMov,
                                                  const std::optional<QString>& DoFornecedorDe)
{
    // The statement's two lines, the second empty without the supplier.
    const QString sql =
        QStringLiteral("SELECT COUNT(*) AS QTDE FROM CONTSER S WHERE S.CODEMPRESA = :E AND S.DOCUMENTO = :D "
                       "AND S.CODPROD = :P AND S.ID_ITEM = :I AND S.TIPOMOV = :T\n")
        + (DoFornecedorDe
               ? QStringLiteral("AND S.CODIGOAGENTE = (SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :C)")
               : QString());
    db::ValoresSql valores{{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("D"), Documento},
                           {QStringLiteral("P"), CodProd}, {QStringLiteral("I"), IdItem},
                           {QStringLiteral("T"), TipoMov}};
    // Bound under the same test that adds :C to the statement; the two must change together.
    if (DoFornecedorDe)
        valores.append({QStringLiteral("C"), *DoFornecedorDe});
    return static_cast<int>(db::comoInteiro(db::PrimeiroValor(conexao_, sql, valores)));
}

QList<QVariant> TConsultasItemDigEmNf::TiposDosComponentesDoKit(const QString& CodKit)
{
    // The LEFT JOIN keeps a component whose product is not found, as a NULL in the list. Types are
    // not made distinct, so a kit with three components of one type gives that type three times.
    return db::ValoresColuna(
        conexao_,
        QStringLiteral("SELECT PRODUTO.TIPOPROD FROM KITCAB JOIN KITITEM ON KITITEM.ID_KIT = KITCAB.ID_KIT"
                       " LEFT JOIN PRODUTO ON PRODUTO.CODPROD = KITITEM.CODPROD WHERE KITCAB.CODPROD = :P"),
        {{QStringLiteral("P"), CodKit}});
}

QList<QVariant> TConsultasItemDigEmNf::TiposProdutoDoKitPadrao(const QString& CodKit)
{
    // Unlike the kit query above, the code is matched directly in KITPADRAO and the inner JOIN
    // leaves out components whose product does not exist. Repeated types stay repeated, and no
    // order is set.
    return db::ValoresColuna(conexao_,
                             QStringLiteral("SELECT PRODUTO.CODTIPOPRODUTO FROM KITPADRAO JOIN PRODUTO ON "
                                            "PRODUTO.CODPROD = KITPADRAO.CODPROD WHERE KITPADRAO.CODKIT = :K"),
                             {{QStringLiteral("K"), CodKit}});
}
