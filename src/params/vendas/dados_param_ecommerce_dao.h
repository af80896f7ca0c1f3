#pragma once

#include <QString>
#include <memory>

class TParamECommerce;
class TSQLConnection;

// Reads the store integration's settings (PARAECOM and its three satellite
// tables) into a TParamECommerce, on the connection given (not owned), in
// whatever transaction the caller holds there.
//
// Of PARAECOM, which keeps a row per branch, the row of the logged branch
// is read, else the row of the lowest branch code: the settings do not
// depend on the order the server happens to return the rows in.
class TDadosParamECommerce {
public:
    explicit TDadosParamECommerce(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // A new object of the caller's, filled by CarregaParametros.
    std::unique_ptr<TParamECommerce> RetornaParametros();
    // Fills Param: the PARAECOM row (none: both switches off,
    // FilialSincronizacao "00", the other texts and the groups empty), the
    // agreements, the operation types by payment form and the delivery
    // services in code order. A delivery service of a fixed code stops the
    // load with its refusal, what was read before staying in Param; database
    // errors pass unchanged.
    void CarregaParametros(TParamECommerce& Param);

private:
    TSQLConnection* conexao_;
};
