/*
 * Starts a complement with four separate empty objects, so a newly built one can be asked for its
 * codes without meeting a null pointer.
 */
#include "model/pedidos/pedido/comppedidoc.h"

#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/profissional.h"
#include "refdata/filiais/filiais.h"

TComppedidoc::TComppedidoc()
    : filial_(std::make_shared<TFiliais>()),
      cliente_(std::make_shared<TCliente>()),
      profissional_(std::make_shared<TProfissional>()),
      filialProfissional_(std::make_shared<TFiliais>())
{
}

TComppedidoc::~TComppedidoc() = default;
