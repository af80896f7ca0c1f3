#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// One user's exchange permissions (PERMISSAOUSUARIOTROCA): a permission is
// granted when its column holds 1. They belong to the user, not to a
// branch. ALTERARDATADATROCA is a newer column, read only where present;
// ID is numbered by the database and never written.
class TPermissaousuariotroca {
    Q_GADGET
    MOVANTA_COLUNA_F(int, Id, 0, "leitura")
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(int, Semdocumentodeorigem, 0)
    MOVANTA_COLUNA(int, Trocaprecopromocional, 0)
    MOVANTA_COLUNA(int, Alterarcreditodoitem, 0)
    MOVANTA_COLUNA(int, Reimprimircomprovante, 0)
    MOVANTA_COLUNA_F(int, Alterardatadatroca, 0, "nova")
};

class TColPermissaousuariotroca : public TListaDe<TPermissaousuariotroca> {
    Q_GADGET
public:
    TColPermissaousuariotroca() : TListaDe<TPermissaousuariotroca>(true) {}
    int Add(TPermissaousuariotroca* Permissao) { return Adicionar(Permissao); }
};
