/*
 * Creates a restitution with an empty entry list, which SetEntradas replaces with the list it
 * takes over.
 */
#include "model/impostos/restituicaoicmsstdev.h"

#include "model/impostos/restituicaoicmsstentdev.h"

TRestituicaoicmsstdev::TRestituicaoicmsstdev() : entradas_(std::make_unique<TColRestituicaoicmsstentdev>()) {}

TRestituicaoicmsstdev::~TRestituicaoicmsstdev() = default;

void TRestituicaoicmsstdev::SetEntradas(std::unique_ptr<TColRestituicaoicmsstentdev> Valor)
{
    entradas_ = std::move(Valor);
}
