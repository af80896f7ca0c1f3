#pragma once

#include "core/db/dao_tabela.h"
#include "sales/dialogs/confleitor.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The cheque reader's account position per bank (CONFLEITOR), on the
// caller's connection (not owned) and in whatever transaction it holds.
// Database errors reach the caller unchanged, with their codes.
class TConfleitorDao : public db::TDaoModelo<TConfleitor> {
public:
    explicit TConfleitorDao(TCustomConnection* Conexao);

    // The row of the bank (its four-character code), or nullptr.
    std::unique_ptr<TConfleitor> RetornaBanco(const QString& Banco);
    // Writes the bank's row: added when the bank has none, replaced otherwise.
    void Gravar(const TConfleitor& Configuracao);
};
