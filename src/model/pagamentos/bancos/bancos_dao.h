#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/bancos/bancos.h"

#include <memory>

// Reads the bank register (BANCOS) on the connection given (not owned), in
// whatever transaction it holds; database failures pass unchanged.
class TBancosDao : public db::TDaoModelo<TBancos> {
public:
    explicit TBancosDao(TCustomConnection* Conexao);

    // The bank of that code, or nullptr.
    std::unique_ptr<TBancos> RetornarBanco(const QString& CodBanco);
};
