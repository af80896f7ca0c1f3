#pragma once

#include "core/db/dao_tabela.h"
#include "registers/partners/meta.h"

#include <optional>
#include <vector>

// The goals (META), the table's one writer. Runs on the connection given
// (not owned), in the caller's transaction; database errors reach the
// caller unchanged.
class TMetaDao : public db::TDaoModelo<TMeta> {
public:
    explicit TMetaDao(TCustomConnection* Conexao);

    // Every goal by code.
    std::vector<TMeta> Lista();
    // The highest code plus one; 1 for an empty table.
    int ProximoCodigo();
    // The goal of that code, if any.
    std::optional<TMeta> Retorna(int CodMeta);
    // The code of a goal other than CodMeta with that maximum value.
    std::optional<int> OutraComValor(double ValorMax, int CodMeta);
    void Insere(int CodMeta, double ValorMax);
    void Altera(int CodMeta, double ValorMax);
    void Exclui(int CodMeta);
};
