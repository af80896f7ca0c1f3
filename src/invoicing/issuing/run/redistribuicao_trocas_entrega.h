#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class TColDadosTrocaControleEntrega;
class TColEntregai;

// "Redistribuição de Trocas na Entrega": how much of each exchanged (or
// returned) product comes off each pending delivery item of its origin
// orders. The changed and new delivery items are appended to Entregas,
// which the caller owns and writes; true only when the user accepted the
// redistribution (Entregas emptied otherwise). Identificador is the
// exchange number, or in return mode (Devolucao) the return order's type
// and number; Modo the caller's mode letter ("C" consult: read only). The
// exchange screens register it at start-up.
class IRedistribuicaoTrocasEntrega {
public:
    virtual ~IRedistribuicaoTrocasEntrega() = default;
    virtual bool Redistribuir(const TColDadosTrocaControleEntrega& Dados, TColEntregai& Entregas,
                              const QString& Identificador, const QString& Modo, bool Devolucao) = 0;
};
