#pragma once

#include "core/validacoes/validacoes.h"

#include <QList>
#include <QString>

class TCustomConnection;

// The receivables the customer checks read (DOCUREC), on the connection
// given (not owned); database errors reach the caller.
class TConsultasTitulos {
public:
    // The customer's open receivables (situations 1, 3 and 5) of the
    // branches between the two codes; the customer's code cut to 8.
    static QList<TTituloAberto> TitulosAbertosCliente(TCustomConnection* Conexao, const QString& CodEmpresaInicial,
                                                      const QString& CodEmpresaFinal, const QString& CodCliente);
};
