#pragma once

#include <QString>

class TColPedidoIRelacionado;
class TSQLConnection;

// The links between the items of a simple-delivery document and the items
// of the simple-billing invoice they deliver (PEDIDOIRELACIONADO): what was
// delivered of a billed item, the links of a delivery item saved and
// removed, whether a billing may be cancelled and whether a delivery item
// fits in what is left of its billed item. Every operation runs on the
// shared connection in the caller's transaction: none starts, commits or
// rolls back one (a failed read raises, leaving the caller's transaction to
// the caller). Main thread only.
class TPedidoIRelacionadoController {
public:
    enum TTipoRelacionado { trEntregaFutura };

    static TPedidoIRelacionadoController* get();

    // The quantity delivered of a billed item (see
    // TPedidoIRelacionadoDAO::RetornaQuantidadeRelacionada). A failure is
    // raised as "Falha ao buscar a quantidade do item do pedido
    // relacionado.\r" and its text.
    double FRetornaQuantidadeRelacionada(TTipoRelacionado Tipo, const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CompDoctoOrigem,
                                         const QString& DoctoOrigem, const QString& CodProd, const QString& CodGrade,
                                         const QString& CodEstoque, int IdItemOrigem, int IdItem,
                                         bool SomenteFaturados);
    // The links of one delivery item replace those stored for it (same
    // kind, item keys and billed item); an empty list writes nothing.
    bool FIncluiRelacionados(TTipoRelacionado Tipo, const TColPedidoIRelacionado* Lista);
    // The links of the keys given (an empty text or a number not above 0
    // leaves its key out).
    bool FExcluiRelacionados(TTipoRelacionado Tipo, const QString& CodEmpresa, const QString& TipoPedido,
                             const QString& CodPedido, const QString& CodProd, const QString& CodGrade, int Sequencia,
                             int IdItem);
    // False, with a warning listing them, when delivery orders are linked
    // to the invoice of the order.
    bool FPermiteCancelarFaturamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Whether Quantidade of the delivery item fits in what is left of its
    // billed item (its quantity less what billed deliveries took and what
    // was returned), 0.001 of tolerance.
    bool FValidaSaldoEntrega(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const QString& CodProd, const QString& CodGrade, int Sequencia, int IdItem,
                             double Quantidade);

private:
    TPedidoIRelacionadoController() = default;
    static int FRetornaTipoRelacionado(TTipoRelacionado) { return 0; }
    static TSQLConnection* conexao();
};
