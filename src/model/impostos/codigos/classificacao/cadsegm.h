#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// A customer market segment (a CADSEGM row). Retempiscofins "S": sales to
// the segment withhold PIS/COFINS.
class TCadsegm {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codsegmento, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Retempiscofins, {})
};

// The segments; the list owns its rows.
class TColCadsegm : public TListaDe<TCadsegm> {
public:
    TColCadsegm() : TListaDe<TCadsegm>(true) {}
    int Add(TCadsegm* Linha) { return Adicionar(Linha); }
};
