#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/cartoes/cartconcompl.h"

#include <memory>

// Reads the branch contract rates of the card administrators and covenants
// (CARTCONCOMPL) on the connection given (not owned), in the caller's
// transaction. Nothing here writes the table; database errors reach the
// caller unchanged.
class TCartconcomplDao : public db::TDaoModelo<TCartconcompl> {
public:
    explicit TCartconcomplDao(TCustomConnection* Conexao);

    // The rates of that code in every branch, in the server's order;
    // nullptr when there is none.
    std::unique_ptr<TColCartconcompl> RetornarLista(const QString& Codigo);
};
