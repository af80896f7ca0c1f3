#pragma once

#include <QList>
#include <QString>
#include <optional>

class TCustomConnection;

// A delivery-control row of an order.
struct TControleEntregaPedido {
    QString CodContEntrega;
    QString CodRota;
};

// A link between an invoice and an order (NFEPEDI).
struct TVinculoNotaPedido {
    QString CodEmpresa;
    QString NumNf;
    QString Serie;
    QString CodEmpresaPedido;
    QString TipoPedido;
    QString CodPedido;
};

// The reads of the billing cancellation over the delivery controls and the
// links between invoices and orders, one statement per call on the
// connection given, in whatever transaction it holds.
class TConsultasCancelamentoEntrega {
public:
    explicit TConsultasCancelamentoEntrega(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The order's CONTROLEENTREGA rows (CODCONTENTREGA, CODROTA).
    QList<TControleEntregaPedido> ControlesDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                    const QString& TipoPedido);
    // How many rows of that order type the control still holds.
    int PedidosNoControle(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodContEntrega);
    // The invoice's first link; none when it has none.
    std::optional<TVinculoNotaPedido> PrimeiroVinculo(const QString& CodEmpresa, const QString& NumNf,
                                                      const QString& Serie);
    // Every link of the invoice and every link, of any invoice, of the
    // order of Vinculo (its order branch, type and code concatenated).
    QList<TVinculoNotaPedido> VinculosDaNotaEDoPedido(const QString& CodEmpresa, const QString& NumNf,
                                                      const QString& Serie, const TVinculoNotaPedido& Vinculo);

private:
    TCustomConnection* conexao_;
};
