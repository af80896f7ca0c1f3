#pragma once

#include "invoicing/documents/totais.h"

#include <QString>
#include <functional>
#include <memory>

class TCdoperc;
class TColPedidoc;
class TFormaPagamentoMovanta;
class TNfsaidc;
class TPedidoc;
class TSQLConnection;
struct TFiltros;

// The invoice an order was billed in: its branch, series and number, all
// empty when none.
struct TNotaDoPedido {
    QString CodEmpresa;
    QString Serie;
    QString NumNF;
};

// What the invoicing screens fetch of the documents an invoice is built
// from, and the release of a billed order's stock reservations. Keeps no
// data between calls but the one TTotais it hands out; each call works
// through DAOs of its own on the connection it names or, when it names
// none, on the shared one. What it returns belongs to the caller.
class TDocumentoBO {
public:
    static TDocumentoBO* getInstancia();

    TDocumentoBO(const TDocumentoBO&) = delete;
    TDocumentoBO& operator=(const TDocumentoBO&) = delete;

    // The shared totaller set to these switches: a caller reads its total
    // before the next caller asks for it.
    TTotais* RetornaTotais(const TPedidoc* Pedido, bool Trunca, bool SubtraiDesconto, bool SomaIPI);
    // The order with its related objects and all its items by ID_ITEM,
    // read in the item DAO's mode Modo; nullptr when there is none.
    std::unique_ptr<TPedidoc> RetornaPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido, int Modo = 0);
    // The billable orders of the several-orders search, each with its
    // relations and items; Progresso, when given, is told the number of
    // rows and the orders loaded so far after each one. nullptr for none.
    std::unique_ptr<TColPedidoc> RetornaPedidos(const TFiltros& Filtros,
                                                const std::function<void(int, int)>& Progresso = {});
    // The invoice the first NFEPEDI link of the order names.
    TNotaDoPedido RetornaNotaPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The operation type of that code, or nullptr.
    std::unique_ptr<TCdoperc> RetornaOperacao(const QString& CodOper);
    // Whether the closing of that coupon was truncated (Truncarred "T");
    // false without a closing.
    bool CupomTruncado(const QString& CodEmpresa, const QString& PDV, const QString& Cupom);
    // The valid invoice (CANCELADO not "S") of the branch, order type,
    // order code and customer, with its items; nullptr when none.
    std::shared_ptr<TNfsaidc> RetornaNotaSaida(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido, const QString& CodCliente);
    // 1 when the DAV closing of the payment's first order gave change, 2
    // when it gave credit, 0 otherwise (no order, no DAV, no closing row,
    // or a failure reading it).
    int TipoGeracaoEncerramento(const TFormaPagamentoMovanta& FormaPagamento);
    // Drops the order's reservation (header and items), its lot
    // reservations (kept as forecasts with MantemPrevisaoLotes) and, with
    // CancelaSeries, frees the serials it reserved; nothing without a
    // reservation header. All on Conexao, in its running transaction.
    void CancelaReservas(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                         const QString& CodPedido, bool MantemPrevisaoLotes, bool CancelaSeries);

private:
    TDocumentoBO() = default;

    TTotais totais_;
};
