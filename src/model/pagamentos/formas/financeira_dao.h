#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/formas/financeira.h"

#include <memory>

class TSQLQuery;

// Reads the financing companies (FINANCEIRA) on the connection given (not
// owned); database failures pass unchanged.
class TFinanceiraDaoImpl : public db::TDaoModelo<TFinanceira> {
public:
    explicit TFinanceiraDaoImpl(TCustomConnection* Conexao);

    // The financing company of that code, or nullptr.
    std::unique_ptr<TFinanceira> RetornarFinanceira(const QString& CodFinanceira);
    // The current row of an open query of FINANCEIRA as a new company.
    std::unique_ptr<TFinanceira> CriarFinanceira(TSQLQuery& Query);
};
