#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// A fiscal classification (a CLASFISC row): the program's classification
// code and the NCM of the goods, with its IPI, PIS/COFINS and revenue-nature
// data. A product carries the classification of its code.
class TClasfisc {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codclasfis, {})
    MOVANTA_COLUNA(QString, Codnbm, {})
    MOVANTA_COLUNA(int, Aliqipi, 0)
    MOVANTA_COLUNA(QString, Pisconfretido, {})
    MOVANTA_COLUNA(QString, Codigoncm, {})
    MOVANTA_COLUNA(QString, Codnatreceita, {})
    MOVANTA_COLUNA(int, Idclasfiscjava, 0)
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA(QString, Coddctf_pis, {})
    MOVANTA_COLUNA(QString, Coddctf_cofins, {})
    MOVANTA_COLUNA(int, IdNatReceita, 0)
};

// Fiscal classifications; the list owns its rows.
class TColClasfisc : public TListaDe<TClasfisc> {
public:
    TColClasfisc() : TListaDe<TClasfisc>(true) {}
    int Add(TClasfisc* Linha) { return Adicionar(Linha); }
};
