#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// A product line of the register of lines (a CADLINHA row).
class TLinhaProduto {
    Q_GADGET
    MOVANTA_COLUNA(int, Codlinha, 0)
    MOVANTA_COLUNA(QString, Descricao, {})
};

// The lines a read gives, in its order; the list owns them.
class TColLinhasProduto : public TListaDe<TLinhaProduto> {
    Q_GADGET
public:
    TColLinhasProduto() : TListaDe<TLinhaProduto>(true) {}
    TLinhaProduto* GetItem(int Indice) const { return TListaDe<TLinhaProduto>::GetItem(Indice); }
};
