#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/localidades/municipios.h"

#include <memory>

class TCustomConnection;

// Reads MUNICIPIOS on the connection given (not owned). Database errors
// reach the caller unchanged.
class TMunicipiosDao : public db::TDaoModelo<TMunicipios> {
public:
    explicit TMunicipiosDao(TCustomConnection* Conexao);

    // The municipalities whose code, name and state (upper-cased) begin with
    // the texts given (each trimmed; an empty one asks nothing), by name and
    // state.
    std::unique_ptr<TColMunicipios> Pesquisa(const QString& Codigo, const QString& Cidade, const QString& Estado);
    // The municipality of exactly that name and state, or nullptr.
    std::unique_ptr<TMunicipios> BuscaPorNome(const QString& Cidade, const QString& Estado);
    void Inclui(const TMunicipios& Municipio);
    void Exclui(const QString& Codmunicipio);
};
