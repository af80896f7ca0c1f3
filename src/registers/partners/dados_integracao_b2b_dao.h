#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "registers/partners/dados_integracao_b2b.h"

#include <memory>

class TCustomConnection;

// Reads the B2B integration data, DADOSINTEGRACAOB2B, on the connection
// given (not owned). Database errors reach the caller unchanged.
class TDadosintegracaob2bDao : public db::TDaoModelo<TDadosintegracaob2b> {
public:
    explicit TDadosintegracaob2bDao(TCustomConnection* Conexao);

    // The rows that hold the condition (every row for an empty one); nullptr
    // when none does.
    std::unique_ptr<TColDadosintegracaob2b> RetornaLista(const TCondicaoSQL& Onde);
};
