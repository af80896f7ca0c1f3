/*
 * Reads, writes and totals the rows that tie return order items to their origin items. Whole rows
 * go through the base class's reading and writing, while totals and look-ups run SQL written here
 * with bound values. The three public totals differ only in the flags they hand to totalDevolvido,
 * which builds its condition with the pedidos helpers, so a change to what counts as returned
 * reaches them together. No transaction is opened or ended here: what is read and written belongs
 * to the caller's.
 */
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "core/db/sql_query.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

#include "core/db/sql_query.h"
#include <QRegularExpression>

// The thirteen columns are the row's key, in the order Exclui takes its values. Quantity is not
// among them, so one return item may have several rows as long as the origin, the lot or another
// key column differs.
TPedidoidevolucaoDao::TPedidoidevolucaoDao(TCustomConnection* Conexao)
    : TDaoItemOrigem(Conexao, QStringLiteral("PEDIDOIDEVOLUCAO"),
                     {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                      QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("SEQUENCIA"),
                      QStringLiteral("ID_ITEM"), QStringLiteral("CODESTOQUE"), QStringLiteral("TIPOESTOQUE"),
                      QStringLiteral("DOCTOORIGEM"), QStringLiteral("COMPDOCTOORIGEM"),
                      QStringLiteral("TIPODOCTOORIGEM"), QStringLiteral("ID_ITEMORIGEM")},
                     "TPedidoidevolucaoDao")
{
}

std::unique_ptr<TColPedidoidevolucao> TPedidoidevolucaoDao::RetornaDevolucoes(const TCondicaoSQL& Where)
{
    // The selection puts the word WHERE in front of a condition itself.
    static const QRegularExpression comeca(QStringLiteral("^\\s*WHERE\\b"), QRegularExpression::CaseInsensitiveOption);
    // A copy, because the caller's condition is constant; its parameters travel along unchanged.
    TCondicaoSQL onde = Where;
    // Only a leading WHERE goes, in either case: "where CODPROD = :P" becomes " CODPROD = :P",
    // while one inside a subquery stays. Left in, it would double the word the selection adds.
    onde.Texto.remove(comeca);
    return LerLista(Selecao(onde, {}), false);
}

std::unique_ptr<TColPedidoidevolucao> TPedidoidevolucaoDao::RetornaDevolucoesItem(
    const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, const QString& Codprod,
    const QString& Codgrade, int Sequencia, int Id_item)
{
    // These seven values are only part of the key, so an item given back from two origin items or
    // in two lots yields two rows.
    return LerDoItem({}, Codempresa, Tipopedido, Codpedido, Codprod, Codgrade, Sequencia, Id_item);
}

bool TPedidoidevolucaoDao::Insere(const TPedidoidevolucao& Linha)
{
    return InserirLinha(Linha);
}

bool TPedidoidevolucaoDao::InsereLista(const TColPedidoidevolucao& Lista)
{
    return InserirTodas(Lista);
}

bool TPedidoidevolucaoDao::Exclui(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                  const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_item,
                                  const QString& CodEstoque, const QString& TipoEstoque, const QString& DoctoOrigem,
                                  const QString& CompDoctoOrigem, const QString& TipoDoctoOrigem, int Id_itemOrigem)
{
    // Values not given put no limit on the delete: with only branch "1" and order "50" it removes
    // the rows of that order in each order type. An Id_itemOrigem of 0 counts as not given here,
    // whereas in the totals 0 selects origin item 0.
    const TCondicaoSQL onde =
        pedidos::CondicaoDosInformados(Codempresa, Tipopedido, Codpedido, Codprod, Codgrade, Sequencia, Id_item,
                                       CodEstoque, TipoEstoque, DoctoOrigem, CompDoctoOrigem, TipoDoctoOrigem,
                                       Id_itemOrigem);
    // The flag tells the base that no value was given, the case that must be refused rather than
    // run as a delete without condition.
    return ExcluirOnde(onde, onde.Texto.isEmpty());
}

// Shared by the three public totals. Say lot L1 of an origin item has 4 returned by order 10,
// which already has a lot movement of the product, and 3 by order 11, which has none. Asked for
// L1, RetornaTotalDevolvido gives 3, RetornaTotalDevolvidoSemMovimentoLote 3 and
// RetornaTotalDevolvidoLote 7; asked without a lot, the first gives 7 and the second still 3.
double TPedidoidevolucaoDao::totalDevolvido(bool SempreSemMovimentoLote, bool ComMovimentoLote, bool PorPedido, const QString& Codempresa,
                                            const QString& Codpedido, const QString& Tipopedido,
                                            const QString& DoctoOrigem, const QString& Codprod,
                                            const QString& Codgrade, const QString& CompDoctoOrigem,
                                            const QString& CodEstoque, int Id_itemOrigem, int Id_item)
{
    const QString d = QStringLiteral("D");
    TCondicaoSQL onde;
    // CondicaoDaOrigem adds the lot movement test whenever it gets a lot. With ComMovimentoLote
    // the lot is therefore held back here and compared on its own below, which keeps the rows of
    // orders that already have a movement.
    pedidos::CondicaoDaOrigem(onde, d, Codempresa, DoctoOrigem, CompDoctoOrigem, Codprod, Codgrade,
                              ComMovimentoLote ? QString() : CodEstoque, SempreSemMovimentoLote, Id_itemOrigem);
    if (ComMovimentoLote && !CodEstoque.isEmpty())
        pedidos::CondicaoIgual(onde, QStringLiteral("CODESTOQUE"), CodEstoque, d);
    // Empty order type and code are compared as they are: they match no
    // stored row, so nothing is left out.
    pedidos::ExcluiPedidoEmEdicao(onde, d, Tipopedido, Codpedido, Id_item, true);

    // The alias D must match the one given to the condition helpers, since their text names its
    // columns through it.
    QString texto = QStringLiteral("SELECT SUM(D.QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO D WHERE ") + onde.Texto;
    // Grouping changes the number of rows read, not the total: orders with 4 and 3 come as two
    // rows that the loop adds to 7. With grouping and no match there is no row, and the total
    // stays 0.
    if (PorPedido)
        texto += QStringLiteral(" GROUP BY D.CODEMPRESA, D.TIPOPEDIDO, D.CODPEDIDO");
    TSQLQuery& q = Consulta(texto, onde);
    double total = 0;
    q.Open();
    for (; !q.Eof(); q.Next())
        total += q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    // The query is a reference obtained from Consulta, not a local object, so leaving this method
    // does not destroy it; it is closed explicitly.
    q.Close();
    return total;
}

// The order code comes before the order type here and in the two totals below, the reverse of
// Exclui and RetornaDevolucoesItem. Both are texts, so swapped arguments compile and merely fail
// to leave out the order under edit.
double TPedidoidevolucaoDao::RetornaTotalDevolvido(const QString& Codempresa, const QString& Codpedido,
                                                   const QString& Tipopedido, const QString& DoctoOrigem,
                                                   const QString& Codprod, const QString& Codgrade,
                                                   const QString& CompDoctoOrigem, const QString& CodEstoque,
                                                   int Id_itemOrigem, int Id_item)
{
    return totalDevolvido(false, false, true, Codempresa, Codpedido, Tipopedido, DoctoOrigem, Codprod, Codgrade,
                          CompDoctoOrigem, CodEstoque, Id_itemOrigem, Id_item);
}

double TPedidoidevolucaoDao::RetornaTotalDevolvidoSemMovimentoLote(
    const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido, const QString& DoctoOrigem,
    const QString& Codprod, const QString& Codgrade, const QString& CompDoctoOrigem, const QString& CodEstoque,
    int Id_itemOrigem, int Id_item)
{
    // The first flag asks for the lot movement test even when CodEstoque is empty; a lot that is
    // given still narrows the rows.
    return totalDevolvido(true, false, false, Codempresa, Codpedido, Tipopedido, DoctoOrigem, Codprod, Codgrade,
                          CompDoctoOrigem, CodEstoque, Id_itemOrigem, Id_item);
}

double TPedidoidevolucaoDao::RetornaTotalDevolvidoLote(const QString& Codempresa, const QString& Codpedido,
                                                       const QString& Tipopedido, const QString& DoctoOrigem,
                                                       const QString& Codprod, const QString& Codgrade,
                                                       const QString& CompDoctoOrigem, const QString& CodEstoque,
                                                       int Id_itemOrigem, int Id_item)
{
    // With CodEstoque empty no lot is compared, and the result covers the whole origin item,
    // movements or not.
    return totalDevolvido(false, true, true, Codempresa, Codpedido, Tipopedido, DoctoOrigem, Codprod, Codgrade,
                          CompDoctoOrigem, CodEstoque, Id_itemOrigem, Id_item);
}

// The numbers come back without trailing blanks, so a caller must trim its own before looking them
// up in the set. An empty list runs no query and gives an empty set.
QSet<QString> TPedidoidevolucaoDao::DocumentosComDevolucao(const QString& Codempresa, const QStringList& Documentos)
{
    constexpr int kLote = 100;
    QSet<QString> achados;
    // 250 documents make three queries, of 100, 100 and 50. The set merges their answers, so a
    // document repeated across batches is found twice but kept once.
    for (int inicio = 0; inicio < Documentos.size(); inicio += kLote) {
        // Started anew for each batch with the branch alone; the batch's document values join it,
        // and the loop below binds them together. Kept across batches, it would still hold the
        // values of the previous one.
        TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), Codempresa}});
        const QString lista = ListaEmParametros(QStringLiteral("DOCTO"), Documentos.mid(inicio, kLote), valores);
        TSQLQuery q(Conexao());
        q.SQL() << QStringLiteral("SELECT DISTINCT TRIM(TRAILING FROM DOCTOORIGEM) FROM PEDIDOIDEVOLUCAO "
                                  "WHERE CODEMPRESA = :CODEMPRESA AND DOCTOORIGEM IN ") + lista;
        for (const auto& [nome, valor] : valores.Parametros)
            q.ParamByName(nome).Value = valor;
        for (q.Open(); !q.Eof(); q.Next())
            achados.insert(q.Fields(0).AsString());
        q.Close();
    }
    return achados;
}

// The cash register is compared with the origin complement and the coupon number with the origin
// document. An empty optional means that no return row names the coupon.
std::optional<QString> TPedidoidevolucaoDao::PrimeiroPedidoDoCupom(const QString& Caixa, const QString& Cupom)
{
    TSQLQuery devolucao(Conexao());
    devolucao.SQL() << QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOIDEVOLUCAO WHERE COMPDOCTOORIGEM = :CAIXA AND "
                                      "DOCTOORIGEM = :CUPOM");
    devolucao.ParamByName(QStringLiteral("CAIXA")).SetAsString(Caixa);
    devolucao.ParamByName(QStringLiteral("CUPOM")).SetAsString(Cupom);
    devolucao.Open();
    if (devolucao.Eof())
        return std::nullopt;
    return devolucao.Fields(0).AsString().trimmed();
}

// Only the order code is compared; QuantidadeDevolvidaPedido also takes branch and order type.
double TPedidoidevolucaoDao::QuantidadeDevolvida(const QString& Codpedido)
{
    TSQLQuery devolvido(Conexao());
    // SUM over no rows is NULL, which COALESCE turns into 0. An aggregate without GROUP BY yields
    // exactly one row, so the field is read without testing for the end.
    devolvido.SQL() << QStringLiteral("SELECT COALESCE(SUM(QUANTIDADE), 0) FROM PEDIDOIDEVOLUCAO WHERE CODPEDIDO = :CODPEDIDO");
    devolvido.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    devolvido.Open();
    return devolvido.Fields(0).AsFloat();
}

// The number is matched to the origin document and the series to its complement. Rows of 2 and 3
// in order 10 and of 1 in order 12 give (10, 5) and (12, 1). Order codes are trimmed, which
// DevolucoesNFCe does not do.
QList<QPair<QString, double>> TPedidoidevolucaoDao::DevolucoesDaNFCe(const QString& Codempresa, const QString& NumNf,
                                                                    const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODPEDIDO, SUM(QUANTIDADE) FROM PEDIDOIDEVOLUCAO WHERE CODEMPRESA = "
                              ":CODEMPRESA AND DOCTOORIGEM = :NUMNF AND COMPDOCTOORIGEM = :SERIE AND "
                              "TIPODOCTOORIGEM = 'NC' GROUP BY CODPEDIDO ORDER BY CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    QList<QPair<QString, double>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString().trimmed(), q.Fields(1).AsFloat()});
    return r;
}

// One entry per returned row, not per exchange: an exchanged item given back in two lots appears
// twice.
QList<TPedidoidevolucaoDao::TTrocaDevolvida> TPedidoidevolucaoDao::RetornaTrocasDevolvidas(
    const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    QList<TTrocaDevolvida> trocas;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT IDTROCA, IDITEMTROCA, COMPDOCTOORIGEM, DOCTOORIGEM "
                              "FROM PEDIDOIDEVOLUCAO WHERE CODEMPRESA = :E AND "
                              "TIPOPEDIDO = :T AND CODPEDIDO = :C AND "
                              "COALESCE(IDTROCA, '') <> ''");
    q.ParamByName(QStringLiteral("E")).Value = Codempresa;
    q.ParamByName(QStringLiteral("T")).Value = Tipopedido;
    q.ParamByName(QStringLiteral("C")).Value = Codpedido;
    for (q.Open(); !q.Eof(); q.Next())
        trocas << TTrocaDevolvida{q.FieldByName(QStringLiteral("IDTROCA")).AsString(),
                                  q.FieldByName(QStringLiteral("IDITEMTROCA")).AsInteger(),
                                  q.FieldByName(QStringLiteral("COMPDOCTOORIGEM")).AsString(),
                                  q.FieldByName(QStringLiteral("DOCTOORIGEM")).AsString()};
    q.Close();
    return trocas;
}


// DISTINCT works on the four origin columns together, so three items returned from one invoice
// give one origin, while the same number under another series is a second one.
QList<TOrigemDevolucao> TPedidoidevolucaoDao::RetornaOrigensPedido(const QString& CodEmpresa,
                                                                   const QString& TipoPedido,
                                                                   const QString& CodPedido)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DISTINCT CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM FROM "
                              "PEDIDOIDEVOLUCAO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.Open();
    QList<TOrigemDevolucao> origens;
    // Reads from the row the cursor stands on, as it holds the query by reference. The calls below
    // must keep the field order of TOrigemDevolucao, which is filled by position.
    const auto texto = [&q](const char* C) { return q.FieldByName(QString::fromLatin1(C)).AsString().trimmed(); };
    for (; !q.Eof(); q.Next())
        origens.append({texto("CODEMPRESA"), texto("DOCTOORIGEM"), texto("COMPDOCTOORIGEM"), texto("TIPODOCTOORIGEM")});
    q.Close();
    return origens;
}
