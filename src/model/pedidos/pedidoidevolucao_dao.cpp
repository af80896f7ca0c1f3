/*
 * Reads, inserts and deletes the rows that record what a return order gave back of an origin item,
 * and sums how much of that item was already returned. The reads build a condition and a query,
 * then hand the query to one shared reader that turns its rows into a list. The two public totals
 * differ only in the flags they pass to one private method. Write failures go to FalhaDeEscrita
 * with this DAO's name, and no method here opens or commits a transaction.
 */
#include "model/pedidos/pedidoidevolucao_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedidoidevolucao_sql.h"

#include <QRegularExpression>

namespace {

const char* const kDaoDevolucoes = "TPedidoidevolucaoDao";

}  // namespace

// The listed columns identify a row: seven for the return item, CODESTOQUE and TIPOESTOQUE for the
// serial number or lot, and four for the origin item. One return item can therefore have several
// rows, such as one per lot.
TPedidoidevolucaoDao::TPedidoidevolucaoDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOIDEVOLUCAO"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("SEQUENCIA"),
                  QStringLiteral("ID_ITEM"), QStringLiteral("CODESTOQUE"), QStringLiteral("TIPOESTOQUE"),
                  QStringLiteral("DOCTOORIGEM"), QStringLiteral("COMPDOCTOORIGEM"), QStringLiteral("TIPODOCTOORIGEM"),
                  QStringLiteral("ID_ITEMORIGEM")})
{
}

// Reads the whole query into a new list and answers nullptr, not an empty list, when no row came,
// so callers must test the result. ComUnidade may be true only for a query that selects
// UNIDADESAIDA; with false, Unidade keeps its empty default.
std::unique_ptr<TColPedidoidevolucao> TPedidoidevolucaoDao::ler(TSQLQuery& Query, bool ComUnidade)
{
    auto lista = std::make_unique<TColPedidoidevolucao>();
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        std::shared_ptr<TPedidoidevolucao> linha(l.Novo<TPedidoidevolucao>());
        // The unit is a column of PEDIDOI and not of this model's table, so it is copied by hand
        // from the query's current row.
        if (ComUnidade)
            linha->SetUnidade(Query.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString());
        lista->Adiciona(std::move(linha));
        return true;
    });
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TColPedidoidevolucao> TPedidoidevolucaoDao::RetornaDevolucoes(const TCondicaoSQL& Where)
{
    // The selection puts the word WHERE in front of a condition itself.
    static const QRegularExpression comeca(QStringLiteral("^\\s*WHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    // The leading word is removed from a copy, as the caller's condition is const; the parameters
    // go along unchanged. For example, "where CODPEDIDO = :P" becomes " CODPEDIDO = :P".
    TCondicaoSQL onde = Where;
    onde.Texto.remove(comeca);
    return ler(Selecao(onde, {}), false);
}

std::unique_ptr<TColPedidoidevolucao> TPedidoidevolucaoDao::RetornaDevolucoesItem(
    const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, const QString& Codprod,
    const QString& Codgrade, int Sequencia, int Id_item)
{
    // All seven values are compared as given: an empty grade or a sequence of 0 must match the
    // stored value and does not widen the read, unlike in Exclui.
    TCondicaoSQL onde;
    const QString d = QStringLiteral("D");
    pedidos::CondicaoIgual(onde, QStringLiteral("CODEMPRESA"), Codempresa, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("TIPOPEDIDO"), Tipopedido, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODPEDIDO"), Codpedido, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODPROD"), Codprod, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODGRADE"), Codgrade, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("SEQUENCIA"), Sequencia, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("ID_ITEM"), Id_item, d);
    // Both tables have columns such as CODPROD, so the conditions need the alias to be
    // unambiguous. The inner join also means that a row without its order item in PEDIDOI is not
    // read.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT D.*, P.UNIDADESAIDA FROM PEDIDOIDEVOLUCAO D "
                                           "INNER JOIN PEDIDOI P ON P.CODEMPRESA = D.CODEMPRESA "
                                           "AND P.CODPEDIDO = D.CODPEDIDO AND P.CODPROD = D.CODPROD "
                                           "AND P.CODGRADE = D.CODGRADE AND P.ID_ITEM = D.ID_ITEM WHERE ")
                                + onde.Texto,
                            onde);
    return ler(q, true);
}

bool TPedidoidevolucaoDao::Insere(const TPedidoidevolucao& Linha)
{
    try {
        // The cast is there because InserirModelo takes a pointer to a non-const model.
        InserirModelo(const_cast<TPedidoidevolucao*>(&Linha));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoDevolucoes, e);
    }
    return true;
}

// Inserts row by row in list order; an empty list answers true without any insert. Since no
// transaction is opened here, undoing the rows already inserted when a later one fails is up to
// the caller's transaction.
bool TPedidoidevolucaoDao::InsereLista(const TColPedidoidevolucao& Lista)
{
    for (const auto& linha : Lista.Itens())
        if (!Insere(*linha))
            return false;
    return true;
}

// Deletes by whichever values are filled in. An empty text or a number of 0 or less adds no
// condition, so each value left out widens the delete: with only branch, order type and order
// code, the rows of every item of that order go. The answer does not tell whether a row matched.
bool TPedidoidevolucaoDao::Exclui(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                  const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_item,
                                  const QString& CodEstoque, const QString& TipoEstoque, const QString& DoctoOrigem,
                                  const QString& CompDoctoOrigem, const QString& TipoDoctoOrigem, int Id_itemOrigem)
{
    TCondicaoSQL onde;
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODEMPRESA"), Codempresa);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("TIPOPEDIDO"), Tipopedido);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODPEDIDO"), Codpedido);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODPROD"), Codprod);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODGRADE"), Codgrade);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("SEQUENCIA"), Sequencia);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("ID_ITEM"), Id_item);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODESTOQUE"), CodEstoque);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("TIPOESTOQUE"), TipoEstoque);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("DOCTOORIGEM"), DoctoOrigem);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("COMPDOCTOORIGEM"), CompDoctoOrigem);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("TIPODOCTOORIGEM"), TipoDoctoOrigem);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("ID_ITEMORIGEM"), Id_itemOrigem);
    try {
        // With no value filled in, the delete would have no condition to limit it. The check
        // throws inside the try so that it is reported the same way as a database failure.
        if (onde.Texto.isEmpty())
            throw Exception(QStringLiteral("Condição não informada."));
        // A blank model: the values that select the rows travel in the condition, not in this
        // object.
        TPedidoidevolucao modelo;
        ExcluirModelo(&modelo, onde);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoDevolucoes, e);
    }
    return true;
}

// Sums what was already returned of an origin item, leaving out the order under edit so that its
// own stored rows do not count against it. An Id_item below 0 leaves out that whole order; 0 or
// more leaves out only that item of it. SempreSemMovimentoLote asks for the lot movement test even
// when no lot is given.
double TPedidoidevolucaoDao::totalDevolvido(bool SempreSemMovimentoLote, bool PorPedido, const QString& Codempresa,
                                            const QString& Codpedido, const QString& Tipopedido,
                                            const QString& DoctoOrigem, const QString& Codprod,
                                            const QString& Codgrade, const QString& CompDoctoOrigem,
                                            const QString& CodEstoque, int Id_itemOrigem, int Id_item)
{
    const QString d = QStringLiteral("D");
    TCondicaoSQL onde;
    pedidos::CondicaoIgual(onde, QStringLiteral("CODEMPRESA"), Codempresa, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("DOCTOORIGEM"), DoctoOrigem, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("COMPDOCTOORIGEM"), CompDoctoOrigem, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODPROD"), Codprod, d);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODGRADE"), Codgrade, d);
    // Without a lot, rows of every lot count. With one, only its rows count, and only while their
    // order has no lot movement of the product.
    if (!CodEstoque.isEmpty())
        pedidos::CondicaoIgual(onde, QStringLiteral("CODESTOQUE"), CodEstoque, d);
    if (!CodEstoque.isEmpty() || SempreSemMovimentoLote)
        pedidos::CondicaoTexto(onde, pedidos::SemMovimentoLote(d));
    // Here 0 is compared as an item id; a negative number, such as -1, counts every origin item
    // with this product and grade.
    if (Id_itemOrigem >= 0)
        pedidos::CondicaoIgual(onde, QStringLiteral("ID_ITEMORIGEM"), Id_itemOrigem, d);
    // Empty order type and code are compared as they are: they match no
    // stored row, so nothing is left out.
    pedidos::ExcluiPedidoEmEdicao(onde, d, Tipopedido, Codpedido, Id_item, true);

    QString texto = QStringLiteral("SELECT SUM(D.QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO D WHERE ") + onde.Texto;
    // Grouping gives one sum per return order, which the loop below adds up again: orders holding
    // 2 and 3 give two rows and a total of 5. When nothing matches, a grouped query has no rows
    // and the total stays 0.
    if (PorPedido)
        texto += QStringLiteral(" GROUP BY D.CODEMPRESA, D.TIPOPEDIDO, D.CODPEDIDO");
    TSQLQuery& q = Consulta(texto, onde);
    double total = 0;
    q.Open();
    for (; !q.Eof(); q.Next())
        total += q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    q.Close();
    return total;
}

// Codpedido comes before Tipopedido here, the reverse of the reads and Exclui. Both are texts, so
// swapped arguments still compile.
double TPedidoidevolucaoDao::RetornaTotalDevolvido(const QString& Codempresa, const QString& Codpedido,
                                                   const QString& Tipopedido, const QString& DoctoOrigem,
                                                   const QString& Codprod, const QString& Codgrade,
                                                   const QString& CompDoctoOrigem, const QString& CodEstoque,
                                                   int Id_itemOrigem, int Id_item)
{
    return totalDevolvido(false, true, Codempresa, Codpedido, Tipopedido, DoctoOrigem, Codprod, Codgrade,
                          CompDoctoOrigem, CodEstoque, Id_itemOrigem, Id_item);
}

// Unlike RetornaTotalDevolvido, this total skips orders with a lot movement of the product even
// when CodEstoque is empty.
double TPedidoidevolucaoDao::RetornaTotalDevolvidoSemMovimentoLote(
    const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido, const QString& DoctoOrigem,
    const QString& Codprod, const QString& Codgrade, const QString& CompDoctoOrigem, const QString& CodEstoque,
    int Id_itemOrigem, int Id_item)
{
    return totalDevolvido(true, false, Codempresa, Codpedido, Tipopedido, DoctoOrigem, Codprod, Codgrade,
                          CompDoctoOrigem, CodEstoque, Id_itemOrigem, Id_item);
}
