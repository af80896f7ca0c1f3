#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// A Simples Nacional code (a CSOSN row): the origin digit followed by the
// three-digit CSOSN ("0101" to "2900"), with its description.
class TCsosn {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codcsosn, {})
    MOVANTA_COLUNA(QString, Descricao, {})
};

// The CSOSN register; the list owns its rows.
class TColCsosn : public TListaDe<TCsosn> {
public:
    TColCsosn() : TListaDe<TCsosn>(true) {}
    int Add(TCsosn* Linha) { return Adicionar(Linha); }
    // The first row whose code equals Codcsosn exactly (case included), or
    // nullptr.
    TCsosn* Localizar(const QString& Codcsosn) const;
};
