/*
 * Builds and destroys the tie where TImposto is complete, as unique_ptr's deletion requires.
 */
#include "model/pedidos/devolucoes/pedidoidevolucao_item_origem.h"

#include "model/impostos/tributos/imposto.h"

TItemDocumentoOrigem::TItemDocumentoOrigem() : impostos_(std::make_unique<TImposto>()) {}

TItemDocumentoOrigem::~TItemDocumentoOrigem() = default;
