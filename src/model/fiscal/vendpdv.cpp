#include "model/fiscal/vendpdv.h"

#include "model/pedidos/cliente.h"
#include "model/pedidos/vendedor.h"
#include "model/produto/produto.h"
#include "refdata/filiais.h"

TVendpdv::TVendpdv()
    : produto_(std::make_shared<TProduto>()),
      cliente_(std::make_shared<TCliente>()),
      filial_(std::make_shared<TFiliais>())
{
}

TVendpdv::~TVendpdv() = default;

