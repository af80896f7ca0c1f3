#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// For an entry operation type and one product type, which of the type's own
// CFOPs a purchase XML imported with it takes for the products of that type,
// and which for those under tax substitution (one CFOP_TIPOOPER_TIPOPRODUTO
// row). Every text is empty after construction.
class TCFOPTpOperacaoTpProduto {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodOper, {})
    MOVANTA_COLUNA(QString, CodTipoProduto, {})
    MOVANTA_COLUNA(QString, Cfop, {})
    MOVANTA_COLUNA(QString, CFOP_ST, {})
};

// The list owns its items; whoever receives a list owns it.
class TColCFOPTpOperacaoTpProduto : public TListaDe<TCFOPTpOperacaoTpProduto> {
    Q_GADGET
public:
    TColCFOPTpOperacaoTpProduto() : TListaDe<TCFOPTpOperacaoTpProduto>(true) {}
    int Add(TCFOPTpOperacaoTpProduto* Item) { return Adicionar(Item); }
};
