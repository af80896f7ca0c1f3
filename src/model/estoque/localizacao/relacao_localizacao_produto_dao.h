#pragma once

#include "core/db/generic_dao.h"
#include "model/estoque/localizacao/relacao_localizacao_produto.h"

#include <memory>

class TSQLConnection;

// The products placed at stock locations through the generic DAO, on the
// connection given (not owned).
class TRelacaoLocalizacaoProdutoDao : public TGenericDAO {
public:
    explicit TRelacaoLocalizacaoProdutoDao(TSQLConnection* Conexao);

    // The first relation that matches, or nullptr.
    std::unique_ptr<TRelacaoLocalizacaoProduto> Retornar(const TCondicaoSQL& Where);
};
