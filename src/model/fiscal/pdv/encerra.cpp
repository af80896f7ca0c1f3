/*
 * Builds a closing with its seller, customer, branches and item list already in place but empty,
 * here because make_shared needs the complete types.
 */
#include "model/fiscal/pdv/encerra.h"

#include "model/fiscal/pdv/vendpdv.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "refdata/filiais/filiais.h"

TEncerra::TEncerra()
    : vendedor_(std::make_shared<TVendedor>()),
      cliente_(std::make_shared<TCliente>()),
      filial_(std::make_shared<TFiliais>()),
      filialDav_(std::make_shared<TFiliais>()),
      itens_(std::make_shared<TColVendpdv>())
{
}

TEncerra::~TEncerra() = default;
