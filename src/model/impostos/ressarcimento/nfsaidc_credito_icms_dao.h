#pragma once

#include "core/db/generic_dao.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"

#include <memory>

// NFSAIDC_CREDITO_ICMS through the generic DAO, on the caller's connection
// (not owned): Inserir, Atualizar (the rows a condition selects) and
// Retornar.
class TNfSaidcCreditoICMSDao : public TGenericDAO {
public:
    explicit TNfSaidcCreditoICMSDao(TSQLConnection* Conexao);

    // The first row the condition selects, or nullptr.
    std::unique_ptr<TNfSaidcCreditoICMS> Retornar(const TCondicaoSQL& Where);
};
