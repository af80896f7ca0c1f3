#pragma once

#include "core/db/condicao_sql.h"
#include "refdata/filiais/filiais.h"

#include <memory>

// Loads branches for the session and the other business objects, on the
// main connection. Failures come back as the program's prefixed messages;
// a branch that does not exist, or a list without rows, gives nullptr.
class TFilialBO {
public:
    static TFilialBO* getInstancia();

    TFilialBO(const TFilialBO&) = delete;
    TFilialBO& operator=(const TFilialBO&) = delete;

    // The branch of that code, or nullptr. Raises "Falha ao buscar dados da
    // Filial "<código>".\r" and the reason.
    std::unique_ptr<TFiliais> BuscaFilial(const QString& CodEmpresa);
    // The branches matching the condition (none: all) in the order given
    // (empty: by code), or nullptr. Raises "Falha ao buscar lista de
    // filiais.\r" and the reason.
    std::unique_ptr<TColFiliais> ListaFiliais(const TCondicaoSQL& Filtro = {}, const QString& Ordem = {});

private:
    TFilialBO() = default;
};
