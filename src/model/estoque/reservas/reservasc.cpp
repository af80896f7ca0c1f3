/*
 * Keeps the header's branch, seller and customer codes inside the objects that represent them, so
 * a code and its object cannot disagree. The accessors pass straight through to those objects.
 */
#include "model/estoque/reservas/reservasc.h"

#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "refdata/filiais/filiais.h"

TReservasc::TReservasc()
    : filial_(std::make_shared<TFiliais>()),
      vendedor_(std::make_shared<TVendedor>()),
      cliente_(std::make_shared<TCliente>()),
      itens_(std::make_unique<TColReservasi>(true))
{
}

TReservasc::~TReservasc() = default;

QString TReservasc::GetCodempresa() const
{
    return filial_->GetCodempresa();
}

void TReservasc::SetCodempresa(const QString& Valor)
{
    filial_->SetCodempresa(Valor);
}

QString TReservasc::GetCodvendedor() const
{
    return vendedor_->GetCodvendedor();
}

void TReservasc::SetCodvendedor(const QString& Valor)
{
    vendedor_->SetCodvendedor(Valor);
}

QString TReservasc::GetCodcliente() const
{
    // SetCliente may have left no customer, which reads as an empty code.
    return cliente_ ? cliente_->GetCodcliente() : QString();
}

void TReservasc::SetCodcliente(const QString& Valor)
{
    // Makes a customer again after SetCliente cleared it, so that a code can still be stored.
    if (!cliente_)
        cliente_ = std::make_shared<TCliente>();
    cliente_->SetCodcliente(Valor);
}
