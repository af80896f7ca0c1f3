#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/pericxa.h"

#include <memory>

class TCustomConnection;

// Reads and writes PERICXA on the connection given (not owned).
class TPericxaDao : public db::TDaoModelo<TPericxa> {
public:
    explicit TPericxaDao(TCustomConnection* Conexao);

    // The branch's window, or nullptr.
    std::unique_ptr<TPericxa> Busca(const QString& CodEmpresa);
    // Raise "Ocorreu um erro ao tentar inserir (atualizar) os dados da
    // TPericxaDao.\rMotivo: " and the reason.
    bool Insere(const TPericxa& Periodo);
    bool Altera(const TPericxa& Periodo);
};
