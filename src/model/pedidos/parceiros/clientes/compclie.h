#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/mapeamento.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TCidades;

// A customer's complement (one COMPCLIE row): commercial and bank
// references and the address printed on the customer's NF-e, with the city
// of that address, which it owns. The NF-e district, state, city and postal
// code came with a later upgrade: an older database leaves them empty.
class TCompclie {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA_F(QString, Refcomerciais, {}, "blob")
    MOVANTA_COLUNA_F(QString, Refbancarias, {}, "blob")
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA_F(QDateTime, Data_lib, {}, "dia")
    MOVANTA_COLUNA(QString, Endereconfe, {})
    MOVANTA_COLUNA(QString, Numeronfe, {})
    MOVANTA_COLUNA(QString, Complementonfe, {})
    MOVANTA_COLUNA(QString, Importadoportoseguro, {})
    MOVANTA_COLUNA_F(QString, Bairronfe, {}, "nova")
    MOVANTA_COLUNA_F(QString, Estadonfe, {}, "nova")
    MOVANTA_COLUNA_F(QString, Codcidadenfe, {}, "nova")
    MOVANTA_COLUNA_F(QString, Cepnfe, {}, "nova")
public:
    TCompclie();
    TCompclie(const TCompclie&) = delete;
    TCompclie& operator=(const TCompclie&) = delete;
    ~TCompclie();

    std::unique_ptr<TCidades> Cidadenfe;
};
