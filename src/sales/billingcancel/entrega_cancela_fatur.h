#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "sales/billingcancel/consultas_cancelamento_entrega.h"

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// Delivery control and the links between invoices and orders.
class TEntregaCancelaFatur {
public:
    explicit TEntregaCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TEntregaCancelaFatur();
    TEntregaCancelaFatur(const TEntregaCancelaFatur&) = delete;
    TEntregaCancelaFatur& operator=(const TEntregaCancelaFatur&) = delete;

    void PRetiraControleEntrega();
    bool FExisteControleEntrega(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
    void PExcluiVinculosNF(bool Flag);
    bool FImportaOSPortoSeguro(const QString& CodEmpresa);
    void PMarcaPreVendaExcluida(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TContextoCancelaFatur& c_;
    // The order's delivery-control rows FExisteControleEntrega found; the
    // first one names the control and route the order leaves.
    QList<TControleEntregaPedido> controlesEntrega_;
};
