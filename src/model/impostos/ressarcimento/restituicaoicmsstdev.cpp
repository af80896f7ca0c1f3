/*
 * Defines here the members that create, replace or destroy the entry list, since they need its
 * complete type.
 */
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"

#include "model/impostos/ressarcimento/restituicaoicmsstentdev.h"

TRestituicaoicmsstdev::TRestituicaoicmsstdev() : entradas_(std::make_unique<TColRestituicaoicmsstentdev>()) {}

TRestituicaoicmsstdev::~TRestituicaoicmsstdev() = default;

void TRestituicaoicmsstdev::SetEntradas(std::unique_ptr<TColRestituicaoicmsstentdev> Valor)
{
    entradas_ = std::move(Valor);
}
