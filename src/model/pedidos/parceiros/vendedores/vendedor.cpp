/*
 * Builds sellers with an empty branch, or with none under db::SemConstrutor.
 */
#include "model/pedidos/parceiros/vendedores/vendedor.h"

#include "refdata/filiais/filiais.h"

TVendedor::TVendedor() : filial_(std::make_shared<TFiliais>()) {}

TVendedor::TVendedor(db::SemConstrutor) {}

TVendedor::~TVendedor() = default;
