#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/classificacao/ncm.h"

#include <memory>

class TCustomConnection;

// Reads the official NCM table on the connection given (not owned), in
// whatever transaction it holds. Installations that never loaded the table
// may lack it. Database errors reach the caller unchanged.
class TNcmDAO : public db::TDaoModelo<TNcm> {
public:
    explicit TNcmDAO(TCustomConnection* Conexao);

    // The first row that meets the condition, or nullptr.
    std::unique_ptr<TNcm> RetornarNcm(const TCondicaoSQL& Where);
    // The database has the table and it holds some row.
    bool ExisteTabelaNcm();
};
