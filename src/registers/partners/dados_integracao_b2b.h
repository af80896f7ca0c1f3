#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// One key/value of a B2B distributor's integration data (a
// DADOSINTEGRACAOB2B row).
class TDadosintegracaob2b {
    Q_GADGET
    MOVANTA_COLUNA(int, Codigodistribuidor, 0)
    MOVANTA_COLUNA(QString, Chave, {})
    MOVANTA_COLUNA_F(QString, Valor, {}, "blob")
};

// The integration data of a distributor; the list owns its items.
class TColDadosintegracaob2b : public TListaDe<TDadosintegracaob2b> {
public:
    TColDadosintegracaob2b() : TListaDe<TDadosintegracaob2b>(true) {}
    int Add(TDadosintegracaob2b* Item) { return Adicionar(Item); }
};
