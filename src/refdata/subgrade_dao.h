#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/subgrade.h"

#include <QString>
#include <memory>

class TCustomConnection;

namespace grades {

// Reads SUBGRADE on the caller's connection (not owned). A missing row gives
// nothing; database errors reach the caller unchanged. Returned objects
// belong to the caller.
class TSubgradeDaoImpl : public db::TDaoModelo<TSubgrade> {
public:
    explicit TSubgradeDaoImpl(TCustomConnection* Conexao);

    // The first row of the code, of either division (which one, when the
    // code exists in both, is the database's choice); nullptr when none.
    std::unique_ptr<TSubgrade> Busca(const QString& CodSubgrade);
    // The row of the code in that division, or nullptr.
    std::unique_ptr<TSubgrade> BuscaPorDivisao(const QString& CodSubgrade, int TipoDivisao);
    // The text by which screens and documents show a grade: the code, " - "
    // and the description of its division-1 subgrade (characters 1-2), then
    // " " and that of its division-2 subgrade (characters 3-4). A subgrade
    // that does not exist is left out; empty when neither exists.
    void DescricaoCompleta(const QString& CodGrade, QString& Descricao);
};

}  // namespace grades
