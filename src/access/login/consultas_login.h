#pragma once

#include <QString>

class TSQLConnection;

// The login's checks over other registers, on the connection given (not
// owned); database errors reach the caller.
class TConsultasLogin {
public:
    // How many opening cash balances (SALDOST, SALDOINICIAL "S") the branch
    // has.
    static int SaldosIniciaisCaixa(TSQLConnection* Conexao, const QString& CodEmpresa);
};
