#pragma once

#include <QString>
#include <memory>

class TFormaPagamentoMovanta;
class TNfsaidc;
class TSQLConnection;

// What the invoicing screens fetch of the documents an invoice is built
// from, and the release of a billed order's stock reservations. Keeps no
// data between calls; each call works through DAOs of its own on the
// connection it names or, when it names none, on the shared one.
class TDocumentoBO {
public:
    static TDocumentoBO* getInstancia();

    TDocumentoBO(const TDocumentoBO&) = delete;
    TDocumentoBO& operator=(const TDocumentoBO&) = delete;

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
};
