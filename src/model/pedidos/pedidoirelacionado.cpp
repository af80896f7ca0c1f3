/*
 * Creates and frees a link's tax values where TImposto is complete.
 */
#include "model/pedidos/pedidoirelacionado.h"

#include "model/impostos/imposto.h"

TPedidoIRelacionado::TPedidoIRelacionado() : impostos_(std::make_unique<TImposto>()) {}

TPedidoIRelacionado::~TPedidoIRelacionado() = default;
