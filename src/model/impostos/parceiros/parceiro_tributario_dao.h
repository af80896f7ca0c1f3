#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/parceiros/parceiro_tributario.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The tax-data partner of each company, PARCEIROTRIBUTARIO, on the
// connection given (not owned). Database errors reach the caller unchanged.
class TParceiroTributarioDao : public db::TDaoModelo<TParceiroTributario> {
public:
    explicit TParceiroTributarioDao(TCustomConnection* Conexao);

    // The company's row; never nullptr: a company without one gets a row
    // with empty texts and partner 0.
    std::unique_ptr<TParceiroTributario> RetornarPorEmpresa(const QString& CodEmpresa);
};
