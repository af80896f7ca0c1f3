#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/fiscal/regime_especial.h"

#include <memory>

class TCustomConnection;

// Reads and writes REGIMEESPECIAL on the connection given (not owned), in
// whatever transaction it runs. Reads let database errors through and give
// nullptr when nothing matches; writes raise "Ocorreu um erro ao tentar
// inserir|atualizar|apagar os dados da TRegimeEspecialDao.\rMotivo: " and
// the reason.
class TRegimeEspecialDao : public db::TDaoModelo<TRegimeEspecial> {
public:
    explicit TRegimeEspecialDao(TCustomConnection* Conexao);

    std::unique_ptr<TColRegimeEspecial> ListaPorEmpresa(const QString& CodEmpresa);
    std::unique_ptr<TRegimeEspecial> BuscaPorId(int Id);
    // A credit-reversal regime (Tipo 1) of the branch in force on the day
    // Data ("dd/mm/yyyy"); any of them when Data is empty or not a valid
    // date.
    std::unique_ptr<TRegimeEspecial> BuscaVigente(const QString& CodEmpresa, const QString& Data);
    bool Insere(const TRegimeEspecial& Regime);
    // Rewrites the regime of that Id; true when a row changed.
    bool Altera(const TRegimeEspecial& Regime);
    // Deletes every regime of the branch; true when at least one went.
    bool ExcluiPorEmpresa(const QString& CodEmpresa);
    // A new regime Id from GEN_REGIMEESPECIAL; on a database without that
    // generator, creates it and gives 1.
    int GeraId();
};
