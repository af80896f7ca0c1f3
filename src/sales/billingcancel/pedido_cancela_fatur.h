#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The billed order brought back to not billed.
class TPedidoCancelaFatur {
public:
    explicit TPedidoCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TPedidoCancelaFatur();
    TPedidoCancelaFatur(const TPedidoCancelaFatur&) = delete;
    TPedidoCancelaFatur& operator=(const TPedidoCancelaFatur&) = delete;

    void PRestauraPedido(bool Excluir);
    double FTotalItensPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                             const QString& CodCliente);
    bool FPedidoTemKitProdutoBaixa(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FExcluiPreVendaAoCancelar(const QString& CodEmpresa);

private:
    TContextoCancelaFatur& c_;
};
