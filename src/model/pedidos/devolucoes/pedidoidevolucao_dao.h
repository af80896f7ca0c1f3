#pragma once

#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_item_origem_dao.h"

#include <QSet>
#include <QStringList>
#include <memory>

// The returned-item rows (PEDIDOIDEVOLUCAO), in the caller's transaction on
// the connection given (not owned): reads, writes and the quantity already
// returned of an origin item, on which every check of a returnable quantity
// rests. Writes carry the DAO's prefix on failure; reads pass failures
// unchanged.
class TPedidoidevolucaoDao : public pedidos::TDaoItemOrigem<TPedidoidevolucao, TColPedidoidevolucao> {
public:
    explicit TPedidoidevolucaoDao(TCustomConnection* Conexao);

    // The rows the condition selects (none: every row); nullptr when none
    // does. The condition may begin with the word WHERE.
    std::unique_ptr<TColPedidoidevolucao> RetornaDevolucoes(const TCondicaoSQL& Where);
    // The rows of one return order item, each with the item's sale unit;
    // nullptr when it has none.
    std::unique_ptr<TColPedidoidevolucao> RetornaDevolucoesItem(const QString& Codempresa, const QString& Tipopedido,
                                                                const QString& Codpedido, const QString& Codprod,
                                                                const QString& Codgrade, int Sequencia, int Id_item);
    bool Insere(const TPedidoidevolucao& Linha);
    // Each row inserted in list order; false at the first that is not.
    bool InsereLista(const TColPedidoidevolucao& Lista);
    // Deletes the rows that match every value given (a non-empty text, a
    // number above 0). A call that gives none is refused: it would empty
    // the table.
    bool Exclui(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_item,
                const QString& CodEstoque, const QString& TipoEstoque, const QString& DoctoOrigem,
                const QString& CompDoctoOrigem, const QString& TipoDoctoOrigem, int Id_itemOrigem);

    // Of the origin documents named, those that some returned row of the
    // branch names (without trailing blanks, as the database compares
    // them), whatever the rest of its origin key: any other has nothing
    // returned. Asked in batches of bound values.
    QSet<QString> DocumentosComDevolucao(const QString& Codempresa, const QStringList& Documentos);

    // The quantity already returned of an origin item (branch, origin
    // document and complement, product, grade):
    // - with a serial number or lot, only its rows, and none of a return
    //   order that already has a lot movement of the product;
    // - with Id_itemOrigem 0 or more, only the rows of that origin item;
    // - leaving out the return order under edit: all its rows when Id_item
    //   is negative, else only its item Id_item (empty order type and code
    //   leave nothing out).
    double RetornaTotalDevolvido(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido,
                                 const QString& DoctoOrigem, const QString& Codprod, const QString& Codgrade,
                                 const QString& CompDoctoOrigem, const QString& CodEstoque, int Id_itemOrigem,
                                 int Id_item);
    // The same, leaving out the rows of every return order that already
    // has a lot movement of the product, whether or not a serial number or
    // lot is given.
    double RetornaTotalDevolvidoSemMovimentoLote(const QString& Codempresa, const QString& Codpedido,
                                                 const QString& Tipopedido, const QString& DoctoOrigem,
                                                 const QString& Codprod, const QString& Codgrade,
                                                 const QString& CompDoctoOrigem, const QString& CodEstoque,
                                                 int Id_itemOrigem, int Id_item);

    // The quantity already returned of one lot (or serial number) of an
    // origin item, as RetornaTotalDevolvido counts it but keeping the rows of
    // return orders that already have a lot movement of the product.
    double RetornaTotalDevolvidoLote(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido,
                                     const QString& DoctoOrigem, const QString& Codprod, const QString& Codgrade,
                                     const QString& CompDoctoOrigem, const QString& CodEstoque, int Id_itemOrigem,
                                     int Id_item);

private:
    double totalDevolvido(bool SempreSemMovimentoLote, bool ComMovimentoLote, bool PorPedido, const QString& Codempresa,
                          const QString& Codpedido, const QString& Tipopedido, const QString& DoctoOrigem,
                          const QString& Codprod, const QString& Codgrade, const QString& CompDoctoOrigem,
                          const QString& CodEstoque, int Id_itemOrigem, int Id_item);
};
