/*
 * Gives each new item its own default-built product, customer and branch, so the getters hold no
 * null until a setter replaces them.
 */
#include "model/fiscal/pdv/vendpdv.h"

#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"

TVendpdv::TVendpdv()
    : produto_(std::make_shared<TProduto>()),
      cliente_(std::make_shared<TCliente>()),
      filial_(std::make_shared<TFiliais>())
{
}

TVendpdv::~TVendpdv() = default;

