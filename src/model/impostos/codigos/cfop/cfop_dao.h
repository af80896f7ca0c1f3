#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/cfop/cfop.h"

#include <memory>

class TCustomConnection;

// Reads and writes the CFOP register on the connection given (not owned),
// in whatever transaction it holds. Database errors reach the caller
// unchanged.
class TCfopDao : public db::TDaoModelo<TCfop> {
public:
    explicit TCfopDao(TCustomConnection* Conexao);

    // The row of that code, or nullptr when the code is not registered.
    std::unique_ptr<TCfop> RetornarCfop(const QString& CFOP);
    // Every row at once (an owning list, empty when the register is), for a
    // run that looks many codes up.
    std::unique_ptr<TColCfop> RetornarLista();
    // Every row in code order (an owning list).
    std::unique_ptr<TColCfop> ListaPorCodigo();

    // The writes of the register's screen: every column of the model (the
    // default entry CFOP only where the table has it), the row keyed by its
    // code.
    void Inserir(const TCfop& Cfop);
    void Alterar(const TCfop& Cfop);
    void Excluir(const QString& CFOP);
};
