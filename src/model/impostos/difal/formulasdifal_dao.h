#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/difal/formulasdifal.h"

#include <memory>

class TCustomConnection;

// Reads the DIFAL formula sets, FORMULASDIFAL, on the connection given (not
// owned). Database errors reach the caller unchanged.
class TFormulasdifalDao : public db::TDaoModelo<TFormulasdifal> {
public:
    explicit TFormulasdifalDao(TCustomConnection* Conexao);

    // The set of that id, or nullptr.
    std::unique_ptr<TFormulasdifal> Retornar(int Id);
};
