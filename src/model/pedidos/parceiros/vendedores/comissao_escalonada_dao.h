#pragma once

#include "core/db/generic_dao.h"
#include "model/pedidos/parceiros/vendedores/comissao_escalonada.h"

#include <memory>

// CAD_COMISSAO_ESCALONADA through the generic DAO, on the caller's
// connection (not owned).
class TComissaoEscalonadaDao : public TGenericDAO {
public:
    explicit TComissaoEscalonadaDao(TSQLConnection* Conexao);

    // The ranges of the condition in the table's order; nullptr when none.
    std::unique_ptr<TColComissaoEscalonada> RetornaLista(const TCondicaoSQL& Where);
};
