#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// An address of the postal-code register (a CEP row) as the CEP search
// shows it; the city and state are names, not codes.
class TCepEndereco {
    Q_GADGET
    MOVANTA_COLUNA(QString, Rua, {})
    MOVANTA_COLUNA(QString, Bairro1, {})
    MOVANTA_COLUNA(QString, Cidade, {})
    MOVANTA_COLUNA(QString, Uf, {})
    MOVANTA_COLUNA(QString, Cep, {})
};

class TColCepEndereco : public TListaDe<TCepEndereco> {
    Q_GADGET
public:
    TColCepEndereco() : TListaDe<TCepEndereco>(true) {}
};
