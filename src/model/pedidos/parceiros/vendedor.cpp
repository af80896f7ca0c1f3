/*
 * Builds a seller with a new, blank branch object, or without creating one when db::SemConstrutor
 * is passed.
 */
#include "model/pedidos/parceiros/vendedor.h"

#include "refdata/filiais/filiais.h"

TVendedor::TVendedor() : filial_(std::make_shared<TFiliais>()) {}

TVendedor::TVendedor(db::SemConstrutor) {}

TVendedor::~TVendedor() = default;
