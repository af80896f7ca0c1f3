#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// One MUNICIPIOS row: a municipality of the official IBGE list.
class TMunicipios {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codmunicipio, {})
    MOVANTA_COLUNA(QString, Cidade, {})
    MOVANTA_COLUNA(QString, Estado, {})
};

class TColMunicipios : public TListaDe<TMunicipios> {
    Q_GADGET
public:
    TColMunicipios() : TListaDe<TMunicipios>(true) {}
};
