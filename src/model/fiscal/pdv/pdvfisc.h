#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

// A fiscal printer of a point-of-sale machine of a branch (one PDVFISC
// row, kept by the counter program). Marca, Modelo and Serie (the readable
// serial number) read empty when null.
class TPdvfisc {
    Q_GADGET
    MOVANTA_COLUNA(QString, Maquina, {})
    MOVANTA_COLUNA(QString, Numserie, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Geraintegracao, {})
    MOVANTA_COLUNA(QString, Numeroordemecf, {})
    MOVANTA_COLUNA(QString, Marca, {})
    MOVANTA_COLUNA(QString, Modelo, {})
    MOVANTA_COLUNA(QString, Codigonacional, {})
    MOVANTA_COLUNA(QString, Tipoecf, {})
    MOVANTA_COLUNA(QString, Versaosb, {})
    MOVANTA_COLUNA(QString, Datainstalacaosb, {})
    MOVANTA_COLUNA(QString, Horainstalacaosb, {})
    MOVANTA_COLUNA(QString, Mfadicional, {})
    MOVANTA_COLUNA(QString, Numeromaquina, {})
    MOVANTA_COLUNA(QString, Espelhoempresaecf, {})
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Numeroregistrosefaz, {})
};

class TColPdvfisc : public TListaDe<TPdvfisc> {
    Q_GADGET
public:
    TColPdvfisc() : TListaDe<TPdvfisc>(true) {}
    TPdvfisc* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TPdvfisc> Item) { return Adicionar(Item.release()); }
};
