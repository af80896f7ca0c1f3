#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

// One ESTADOS row: a state (UF) with the ICMS figures the tax engine reads.
// The agreement 52/91 and discount flags came with a later upgrade; a flag
// is on only when its column holds 1.
class TEstados {
    Q_GADGET
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(double, Aliqicm, 0)
    Q_PROPERTY(double AliqIcmsST MEMBER AliqIcmsST)
    Q_PROPERTY(double BaseIcmsST MEMBER BaseIcmsST)
    Q_PROPERTY(double Mva MEMBER Mva)
    Q_PROPERTY(int UsaConvenioICMS5291 MEMBER UsaConvenioICMS5291)
    MOVANTA_FATOS(UsaConvenioICMS5291, "nova")
    Q_PROPERTY(bool DescBaseIcmsST MEMBER DescBaseIcmsST)
    MOVANTA_FATOS(DescBaseIcmsST, "nova")
    Q_PROPERTY(bool DescAbateIcms MEMBER DescAbateIcms)
    MOVANTA_FATOS(DescAbateIcms, "nova")
public:
    double AliqIcmsST = 0;
    double BaseIcmsST = 0;
    double Mva = 0;
    int UsaConvenioICMS5291 = 0;
    // The item discount comes off the tax-substitution base.
    bool DescBaseIcmsST = false;
    // The item discount comes off the ICMS base.
    bool DescAbateIcms = false;
};

// The states a lookup returned; the list owns them.
class TColEstados : public TListaDe<TEstados> {
    Q_GADGET
public:
    TColEstados() : TListaDe<TEstados>(true) {}
    void Adiciona(std::unique_ptr<TEstados> Item) { Adicionar(Item.release()); }
};
