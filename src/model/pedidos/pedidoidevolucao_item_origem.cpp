/*
 * Creates and frees the item's tax values where TImposto is complete.
 */
#include "model/pedidos/pedidoidevolucao_item_origem.h"

#include "model/impostos/imposto.h"

TItemDocumentoOrigem::TItemDocumentoOrigem() : impostos_(std::make_unique<TImposto>()) {}

TItemDocumentoOrigem::~TItemDocumentoOrigem() = default;
