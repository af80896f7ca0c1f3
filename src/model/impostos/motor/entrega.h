#pragma once

#include <memory>

// A value holder written into its owner: the owner keeps the new one (nil
// included) and frees the one it held, unless the same one is written back.
template <class T>
void EntregarValor(std::unique_ptr<T>& Atual, T* Novo)
{
    if (Novo != Atual.get())
        Atual.reset(Novo);
}
