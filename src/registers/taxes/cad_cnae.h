#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>
#include <memory>
#include <vector>

// A CNAE code (a CNAE row): the seven-digit code of an economic activity and
// its description.
class TCadCNAE {
    Q_GADGET
    MOVANTA_COLUNA_F(QString, Codigo, {}, "coluna=CODIGOCNAE")
    MOVANTA_COLUNA(QString, Descricao, {})
};

// An owning list of CNAE codes.
class TColCadCNAE {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    TCadCNAE* Item(int Indice) const { return itens_.at(Indice).get(); }
    void Add(std::unique_ptr<TCadCNAE> Cnae) { itens_.push_back(std::move(Cnae)); }

private:
    std::vector<std::unique_ptr<TCadCNAE>> itens_;
};
