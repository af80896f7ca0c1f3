#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// An operation type a tax profile applies to (a PERFILIMPOSTO_OPERACAO row).
// The CST, CSOSN and CFOP kept with the link are shown and edited by the
// register; the tax engine takes those codes from the per-state rows.
class TPerfilimposto_operacao {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(int, Id_perfilimposto, 0)
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Cst, {})
    MOVANTA_COLUNA(QString, Csosn, {})
    MOVANTA_COLUNA(QString, Cfop, {})
};

// The operation rows of a profile; the list owns them.
class TColPerfilimposto_operacao : public TListaDe<TPerfilimposto_operacao> {
public:
    TColPerfilimposto_operacao() : TListaDe<TPerfilimposto_operacao>(true) {}
    int Adiciona(TPerfilimposto_operacao* Linha) { return Adicionar(Linha); }
};
