#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <QStringList>
#include <memory>

// One serial number or lot typed by the user to find the document the goods
// came from; a list of them narrows an origin search to the documents that
// moved one of them.
class TFiltroSerieLoteDoctoOrigem {
    Q_GADGET
    MOVANTA_COLUNA(QString, SerieLote, {})
};

// The serial numbers or lots typed, in the order typed; the list owns them.
class TColFiltroSerieLoteDoctoOrigem : public TListaDe<TFiltroSerieLoteDoctoOrigem> {
    Q_GADGET
public:
    TColFiltroSerieLoteDoctoOrigem() : TListaDe<TFiltroSerieLoteDoctoOrigem>(true) {}
    int Add(std::unique_ptr<TFiltroSerieLoteDoctoOrigem> Filtro) { return Adicionar(Filtro.release()); }
    // The codes typed, each trimmed, in the order typed.
    QStringList Codigos() const;
};
