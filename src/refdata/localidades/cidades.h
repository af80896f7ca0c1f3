#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>
#include <memory>

// One CIDADES row: a city by its five-digit code, with its IBGE code. The
// IRRF rates came with a later upgrade of the table.
class TCidades {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codcidade, {})
    MOVANTA_COLUNA(QString, Cidade, {})
    MOVANTA_COLUNA(QString, Estado, {})
    MOVANTA_COLUNA(QString, Codmunicipio, {})
    MOVANTA_COLUNA(QString, Codsiafi, {})
    Q_PROPERTY(double AliqIRRF MEMBER AliqIRRF)
    MOVANTA_FATOS(AliqIRRF, "nova")
    Q_PROPERTY(double AliqIRRFProd MEMBER AliqIRRFProd)
    MOVANTA_FATOS(AliqIRRFProd, "nova")
public:
    // IRRF withholding rates (percent) on services and on products.
    double AliqIRRF = 0;
    double AliqIRRFProd = 0;
};

// The cities a lookup returned; the list owns them.
class TColCidades : public TListaDe<TCidades> {
    Q_GADGET
public:
    TColCidades() : TListaDe<TCidades>(true) {}
    void Adiciona(std::unique_ptr<TCidades> Item) { Adicionar(Item.release()); }
};
