#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "refdata/movlog.h"

#include <memory>

class TCustomConnection;

// Writes and reads the audit journal MOVLOG on the connection given (not
// owned), inside whatever transaction is open on it.
class TMovlogDao : public db::TDaoModelo<TMovlog> {
public:
    explicit TMovlogDao(TCustomConnection* Conexao);

    // Inserts the row, each text cut to what its column keeps (the key to 50
    // characters). Raises "Ocorreu um erro ao tentar inserir os dados da
    // TMovlogDao.\rMotivo: " and the reason.
    bool Insere(const TMovlog& Log);
    // The first row matching the condition, or nullptr. Database errors
    // reach the caller unchanged.
    std::unique_ptr<TMovlog> Busca(const TCondicaoSQL& Filtro);
};
