/*
 * Starts a professional with three separate empty objects; the seller's own empty branch is not
 * the one in filialVendedor_.
 */
#include "model/pedidos/parceiros/vendedores/profissional.h"

#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "refdata/filiais/filiais.h"

TProfissional::TProfissional()
    : filial_(std::make_shared<TFiliais>()),
      vendedor_(std::make_shared<TVendedor>()),
      filialVendedor_(std::make_shared<TFiliais>())
{
}

TProfissional::~TProfissional() = default;
