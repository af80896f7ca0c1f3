#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// A payment term of a B2B distributor (a PRAZOSB2B row) mapped to the
// system's term (CONDPAG.CODPRAZO), with that term's description as read.
class TPrazosb2b {
    Q_GADGET
    MOVANTA_COLUNA(int, Codigodistribuidor, 0)
    MOVANTA_COLUNA(int, Codigoprazob2b, 0)
    MOVANTA_COLUNA(QString, Descprazob2b, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA_F(QString, DescPrazoMovanta, {}, "leitura")
};

// The payment terms of a distributor; the list owns its items.
class TColPrazosb2b : public TListaDe<TPrazosb2b> {
public:
    TColPrazosb2b() : TListaDe<TPrazosb2b>(true) {}
    int Add(TPrazosb2b* Item) { return Adicionar(Item); }
};
