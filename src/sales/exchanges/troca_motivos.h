#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// An exchange reason (TROCA_MOTIVOS): every exchanged item carries one. The
// number is given by the database when the reason is inserted.
class TTroca_motivos {
    Q_GADGET
    MOVANTA_COLUNA_F(int, Idmotivo, 0, "leitura")
    MOVANTA_COLUNA(QString, Motivo, {})
};

class TColTroca_motivos : public TListaDe<TTroca_motivos> {
    Q_GADGET
public:
    TColTroca_motivos() : TListaDe<TTroca_motivos>(true) {}
    int Add(TTroca_motivos* Motivo) { return Adicionar(Motivo); }
};
