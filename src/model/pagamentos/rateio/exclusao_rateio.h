#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class TSQLConnection;

// Removing the cost-centre apportionment (RATEIOCXACENTROCUSTO) of a
// document: of the documents of that branch, type, agent and NumOrd
// (receivables for TipoOrigem "R", payables for "P"); when no such document
// is left, of the given document number, optionally narrowed to a cost
// centre and a cash account. Runs in the caller's transaction on Conexao.
// The bank slips and accounts register answers it; while none is
// registered a caller (Registro<IExclusaoRateio>::exigido()) says "Rotina
// não implementada!" and its run is undone.
class IExclusaoRateio {
public:
    virtual ~IExclusaoRateio() = default;
    virtual void PExcluiRateio(const QString& CodEmpresa, const QString& TipoDocto, const QString& Documento,
                               const QString& CodAgente, const QString& CentroCusto, const QString& ContaCx,
                               const QString& TipoOrigem, const QString& NumOrd, TSQLConnection* Conexao) = 0;
};

