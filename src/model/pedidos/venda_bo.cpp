/*
 * Builds the sale business object around the connection it merely stores.
 */
#include "model/pedidos/venda_bo.h"

#include "model/pedidos/espelho_pedido_bo.h"
#include "model/pedidos/registros_dav_bo.h"

TVendaBO::TVendaBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

TVendaBO::~TVendaBO() = default;
