#pragma once

#include "core/db/dao_tabela.h"
#include "model/estoque/lotes/lotes.h"

#include <QDateTime>
#include <QString>
#include <memory>

// What the lot dialog of the invoice entry reads besides the grouped lots
// (TLotesDaoImpl): the lots other items of the order take, the lots an order
// being returned wrote off, the product's fractional flag and the sale
// units' conversion. Read only, on the connection it is given (not owned),
// in whatever transaction it holds.
class TLancaLoteDao : public db::TDaoModelo<TLotes> {
public:
    explicit TLancaLoteDao(TCustomConnection* Conexao);

    // Σ MVLOTES.QUANTIDADE of the lot in the order's exit lot rows (kind
    // "51") of the other items (ID_ITEM not IdItem); 0 when none.
    double QtdeLoteOutrosItens(const QString& CodEmpresa, const QString& CodPedido, const QString& CodProd,
                               const QString& CodLote, int IdItem);
    // PRODUTO.FRACIONADO is "S"; false for an unknown product.
    bool ProdutoFracionado(const QString& CodProd);
    // The quantity the returned order's lot movement (first row) took of the
    // lot, when the lot has written-off entries; 0 when none or CodLote is
    // blank.
    double QtdeLotePedidoDevolvido(const QString& CodEmpresa, const QString& CodProd, const QString& TipoPedido,
                                   const QString& CodPedido, const QString& CodLote);
    // The lots the returned order wrote off of the product (one element per
    // lot, dates, quantity and origin document; Quantidade the movement's
    // quantity, nothing written off or reserved); nullptr when none.
    std::unique_ptr<TColLotes> LotesDoPedidoDevolvido(const QString& CodEmpresa, const QString& CodProd,
                                                      const QString& TipoPedido, const QString& CodPedido);
    // The first entry of the lot with something written off; when the order
    // type and code are both given, only when that order has a lot movement
    // of the lot. nullptr when none.
    std::unique_ptr<TLotes> LoteBaixado(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote,
                                        const QString& TipoPedido, const QString& CodPedido);
    // The document already brought an entry of the lot.
    bool LoteNoDocumento(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote,
                         const QString& Documento);
    // UNIDADES.MULTDIVIDE and FATORCONVERSAO of the unit; false (blank and 0)
    // when the unit has no row.
    bool FatorUnidade(const QString& Unidade, QString& MultDivide, double& Fator);
};
