#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QMetaType>
#include <QString>

// A fiscal operation code of the CFOP register. The tax engine reads only
// whether it never owes the interstate rate difference (NaoGeraDIFAL 1); the
// other columns are carried for the screens.
class TCfop {
    Q_GADGET
    MOVANTA_COLUNA(QString, Cfop, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(int, Entradasaida, 0)
    MOVANTA_COLUNA(int, Procedencia, 0)
    MOVANTA_COLUNA(QString, Coddapi, {})
    MOVANTA_COLUNA(QString, Gerarecebercfop, {})
    MOVANTA_COLUNA(int, Naocalcprecocustoentrada, 0)
    MOVANTA_COLUNA(int, NaoGeraDIFAL, 0)
    MOVANTA_COLUNA_F(QString, CFOPPadraoEntrada, {}, "nova")
};

using TColCfop = TListaDe<TCfop>;
