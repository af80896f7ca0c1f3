#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/grades/subgrade_apelido.h"

#include <QString>
#include <memory>

class TCustomConnection;

namespace grades {

// SUBGRADE_APELIDO on the caller's connection (not owned).
class TSubgrade_apelidoDao : public db::TDaoModelo<TSubgrade_apelido> {
public:
    explicit TSubgrade_apelidoDao(TCustomConnection* Conexao);

    // The alias of the subgrade, or nullptr. Database errors reach the
    // caller unchanged.
    std::unique_ptr<TSubgrade_apelido> RetornaApelido(const QString& CodSubgrade);
    // Replaces the subgrade's alias, or adds it when it has none; true once
    // written. Raises "Ocorreu um erro ao tentar atualizar os dados da
    // TSubgrade_apelidoDao.\rMotivo: " and the cause.
    bool Gravar(const TSubgrade_apelido& Apelido);
};

}  // namespace grades
