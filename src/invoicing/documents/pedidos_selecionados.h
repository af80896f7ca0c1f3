#pragma once

#include <QString>

// The per-user selection lock of orders that the several-orders billing
// takes. That screen registers its implementation; while none is
// registered the check and the registration raise "Rotina não
// implementada!" and the clean-up is skipped.
class IPedidosSelecionados {
public:
    virtual ~IPedidosSelecionados() = default;
    virtual void LimpaPedidosSelecionados(const QString& Usuario) = 0;
    virtual bool PedidoSelecionadoOutroUsuario(const QString& Usuario, const QString& CodEmpresa,
                                               const QString& TipoPedido, const QString& CodPedido) = 0;
    virtual void RegistraPedidoSelecionado(const QString& Usuario, const QString& CodEmpresa,
                                           const QString& TipoPedido, const QString& CodPedido) = 0;
};
