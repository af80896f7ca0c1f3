/*
 * Forwards an item's product code to its own TProduto, created and destroyed here, where that type
 * is complete.
 */
#include "model/estoque/reservas/reservasi.h"

#include "model/produto/cadastro/produto.h"

TReservasi::TReservasi() : produto_(std::make_unique<TProduto>()) {}

TReservasi::~TReservasi() = default;

QString TReservasi::GetCodprod() const
{
    return produto_->GetCodprod();
}

void TReservasi::SetCodprod(const QString& Valor)
{
    produto_->SetCodprod(Valor);
}
