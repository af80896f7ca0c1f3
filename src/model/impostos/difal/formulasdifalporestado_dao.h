#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/difal/formulasdifalporestado.h"

#include <memory>

class TCustomConnection;

// Reads which DIFAL formula set each pair of states uses,
// FORMULASDIFALPORESTADO, on the connection given (not owned). Database
// errors reach the caller unchanged.
class TFormulasdifalporestadoDao : public db::TDaoModelo<TFormulasdifalporestado> {
public:
    explicit TFormulasdifalporestadoDao(TCustomConnection* Conexao);

    // The row of that pair of states, or nullptr.
    std::unique_ptr<TFormulasdifalporestado> Retornar(const QString& UFOrigem, const QString& UFDestino);
};
