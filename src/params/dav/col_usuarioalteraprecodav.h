#pragma once

#include "core/funcoes/objeto_rtti.h"
#include "params/dav/usuarioalteraprecodav.h"

// The users who may change product prices in a branch's DAVs, in the order
// read; the list owns them.
class TColUsuarioalteraprecodav : public TListaDe<TUsuarioalteraprecodav> {
    Q_GADGET
public:
    TColUsuarioalteraprecodav() : TListaDe<TUsuarioalteraprecodav>(true) {}

    // Appends and answers the new index.
    int Add(TUsuarioalteraprecodav* Item) { return Adicionar(Item); }
    TUsuarioalteraprecodav* Get(int Indice) const { return GetItem(Indice); }

    // Whether Lista holds the user for the branch: branch code and user are
    // compared with the blanks around them trimmed, letter case included. A
    // missing list (a branch without such rows) holds nobody.
    static bool ContemUsuario(const TColUsuarioalteraprecodav* Lista, const QString& Codempresa,
                              const QString& Usuario);
};
