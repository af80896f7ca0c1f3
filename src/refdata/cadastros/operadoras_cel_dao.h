#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/cadastros/operadoras_cel.h"

#include <memory>

class TCustomConnection;

// Reads and writes OPERADORASCEL on the connection given (not owned), in its
// running transaction if any. Database errors reach the caller unchanged.
class TOperadorasCelDao : public db::TDaoModelo<TOperadorascel> {
public:
    explicit TOperadorasCelDao(TCustomConnection* Conexao);

    // Every operator in code order (an empty list for an empty table).
    std::unique_ptr<TColOperadorascel> Lista();
    void Inclui(const TOperadorascel& Operadora);
    void Altera(const TOperadorascel& Operadora);
    void Exclui(const QString& CodOpCel);
    // Whether a customer's mobile number names the operator.
    bool UsadaEmClientes(const QString& CodOpCel);
};
