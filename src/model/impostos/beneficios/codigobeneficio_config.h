#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

// Whether a state's tax code takes a benefit code at all (Habilitado: the
// register screens offer a column for it) and whether one is mandatory (a
// CODIGOBENEFICIO_CONFIG row; the flags are stored as 1 and 0).
class TCodigobeneficio_config {
    Q_GADGET
    MOVANTA_COLUNA(QString, UF, {})
    MOVANTA_COLUNA(QString, Codigotributario, {})
    MOVANTA_COLUNA(int, Tipocodtributario, 0)
    MOVANTA_COLUNA(bool, Habilitado, false)
    MOVANTA_COLUNA(bool, Obrigatorio, false)
};

class TColCodigobeneficio_config : public TListaDe<TCodigobeneficio_config> {
    Q_GADGET
public:
    TColCodigobeneficio_config() : TListaDe<TCodigobeneficio_config>(true) {}
    int Add(std::unique_ptr<TCodigobeneficio_config> Config) { return Adicionar(Config.release()); }
};
