#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/cartoes/cartcon.h"

#include <memory>

// Reads the card administrators and covenants (CARTCON) with their branch
// rates on the connection given (not owned), in the caller's transaction.
// Nothing here writes the tables; database errors reach the caller
// unchanged.
class TCartconDao : public db::TDaoModelo<TCartcon> {
public:
    explicit TCartconDao(TCustomConnection* Conexao);

    // The administrator or covenant of that code with its rates; nullptr
    // when the code does not exist.
    std::unique_ptr<TCartcon> RetornarCartcon(const QString& Codigo);
    // The rates of that code; an empty list when it has none (never
    // nullptr).
    std::unique_ptr<TColCartconcompl> RetornarComplementos(const QString& Codigo);
};
