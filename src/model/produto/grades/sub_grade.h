#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

namespace classproduto {

// A sub-grade a product's composite grades are made of: its two-character
// code, description and division (1 the first, 2 the second half of a
// composite grade code).
class TSubGrade {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodSubGrade, {})
    MOVANTA_COLUNA(QString, DescSubGrade, {})
    MOVANTA_COLUNA(int, TipoDivisao, 0)
};

// Sub-grades in the order read; the list owns them.
class TColSubGrade : public TListaDe<TSubGrade> {
    Q_GADGET
public:
    TColSubGrade() : TListaDe<TSubGrade>(true) {}
    void Add(TSubGrade* SubGrade) { Adicionar(SubGrade); }
};

}  // namespace classproduto
