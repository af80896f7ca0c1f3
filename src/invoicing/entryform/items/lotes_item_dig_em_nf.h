#pragma once

#include <QString>
#include <functional>
#include <memory>

class TClientDataSet;
class TColMvlotes;
class TMotorDigEmNf;
namespace lotesSelecionados {
class TColProdsLotes;
}

// The lot rows of an item: the lots chosen for the item being edited live
// in the engine's MvLotesTmp and are stored as MVLOTES rows keyed by
// branch, lot movement type (TipoMovSerieOperacao), document, product and
// item id. Every write joins the transaction the caller runs (or runs in
// one of its own when there is none).
class TLotesItemDigEmNf {
public:
    explicit TLotesItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // Replaces the item's MVLOTES rows by the rows of MvLotesTmp (only those
    // of the imported item IdItemImportado, when above 0, each given
    // IdItem), equal lots summed. Failures raise "Erro ao gravar lotes.\r"
    // followed by the cause.
    void PGravaLotes(const QString& CodProd, int IdItem, int IdItemImportado);
    // The rows of Origem summed by branch, movement type, document, product,
    // lot, origin document and item id, in their first order.
    static std::unique_ptr<TColMvlotes> PAgrupaLotes(TClientDataSet& Origem, int IdItemImportado = 0);
    // The lots chosen for the items of an imported document, per product:
    // each product's MVLOTES rows of the item IdItemDoProduto answers are
    // replaced by its lots, all in one run.
    void PGravaLotesImportados(const lotesSelecionados::TColProdsLotes& Lotes,
                               const std::function<int(const QString& CodProd)>& IdItemDoProduto);
    // Deletes the item's MVLOTES rows and empties MvLotesTmp.
    void PExcluiLotes(const QString& CodProd, int IdItem);
    // MvLotesTmp takes the stored lots of the item shown.
    void PMostraLotes();
    // The lot check of the item being confirmed: its lots add up exactly to
    // its quantity in the product's output unit.
    bool FVerificaLote();
    // The lot check of one stored item: its lots agree with Quantidade
    // within a thousandth and, by PARATLM.ACAONFSEMESTOQUE, have the stock.
    bool FVerificaLotePedidoI(const QString& CodEmpresa, const QString& DocPreVenda, int IdItem, double Quantidade,
                              const QString& CodProd, const QString& CodPedido);
    // The lot check of every item of a document before billing.
    bool FVerificaLotesPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& DocPreVenda);
    // The item has stored lot movements.
    bool FLocConsig(const QString& CodEmpresa, const QString& CodPedido, const QString& CodProd, int IdItem);

private:
    bool lotesCompletadosFora();
    std::unique_ptr<TColMvlotes> lotesGravados(const QString& CodEmpresa, const QString& Documento, const QString& CodProd,
                              int IdItem);

    TMotorDigEmNf& m_;
};
