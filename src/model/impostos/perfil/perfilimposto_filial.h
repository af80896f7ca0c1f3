#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// A branch a tax profile applies to (a PERFILIMPOSTO_FILIAL row).
class TPerfilimposto_filial {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(int, Id_perfilimposto, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
};

// The branch rows of a profile; the list owns them.
class TColPerfilimposto_filial : public TListaDe<TPerfilimposto_filial> {
public:
    TColPerfilimposto_filial() : TListaDe<TPerfilimposto_filial>(true) {}
    int Adiciona(TPerfilimposto_filial* Linha) { return Adicionar(Linha); }
};
