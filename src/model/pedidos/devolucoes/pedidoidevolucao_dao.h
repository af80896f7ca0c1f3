#pragma once

#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_item_origem_dao.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include <optional>

// An origin document of a return order: its branch, number, complement and
// kind, trimmed.
struct TOrigemDevolucao {
    QString CodEmpresa, DoctoOrigem, CompDoctoOrigem, TipoDoctoOrigem;
};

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
    // The coupon import's look-ups of what returns took of a coupon or an
    // NFC-e.
    // The first return order of the coupon (cash register, coupon number),
    // without trailing blanks; none without one.
    std::optional<QString> PrimeiroPedidoDoCupom(const QString& Caixa, const QString& Cupom);
    // The quantity the return order took back (0 without items).
    double QuantidadeDevolvida(const QString& Codpedido);
    // The branch's return orders of the NFC-e (kind "NC") by code, each with
    // its quantity taken back.
    QList<QPair<QString, double>> DevolucoesDaNFCe(const QString& Codempresa, const QString& NumNf,
                                                   const QString& Serie);

    // --- the several-orders billing's return checks ---------------------
    // The return orders of an NFC-e (branch, number, series), each with the
    // quantity it returned, by order code.
    struct TDevolucaoPedido {
        QString CodPedido;
        double Quantidade = 0;
    };
    std::vector<TDevolucaoPedido> DevolucoesNFCe(const QString& CodEmpresa, const QString& Numero,
                                                 const QString& Serie);
    // The first returned row of a fiscal-printer coupon (its origin and
    // document); none when nothing of it was returned.
    struct TChaveDevolucao {
        QString CodEmpresa;
        QString TipoPedido;
        QString CodPedido;
    };
    std::optional<TChaveDevolucao> PrimeiraDevolucaoCupom(const QString& Origem, const QString& Documento);
    // The quantity the return order holds (0 for none).
    double QuantidadeDevolvidaPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The exchanged items a return order's rows name (IDTROCA not empty),
    // with the origin document each row returns.
    struct TTrocaDevolvida {
        QString Idtroca;
        int Iditemtroca = 0;
        QString Compdoctoorigem;
        QString Doctoorigem;
    };
    QList<TTrocaDevolvida> RetornaTrocasDevolvidas(const QString& Codempresa, const QString& Tipopedido,
                                                   const QString& Codpedido);

    // The distinct origin documents of the order's returned items, in the
    // database's order.
    QList<TOrigemDevolucao> RetornaOrigensPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido);

private:
    double totalDevolvido(bool SempreSemMovimentoLote, bool ComMovimentoLote, bool PorPedido, const QString& Codempresa,
                          const QString& Codpedido, const QString& Tipopedido, const QString& DoctoOrigem,
                          const QString& Codprod, const QString& Codgrade, const QString& CompDoctoOrigem,
                          const QString& CodEstoque, int Id_itemOrigem, int Id_item);
};
