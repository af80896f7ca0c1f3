#pragma once

#include "core/db/dao_tabela.h"
#include "registers/sales/clascli.h"

#include <QString>
#include <memory>
#include <vector>

class TCustomConnection;

// Reads and writes the customer statuses, CLASCLI, on the connection given
// (not owned), in whatever transaction it runs. Database errors reach the
// caller unchanged.
class TClascliDao : public db::TDaoModelo<TClascli> {
public:
    explicit TClascliDao(TCustomConnection* Conexao);

    // The status of that code, or nullptr.
    std::unique_ptr<TClascli> Retorna(const QString& Codigo);
    // Every status, by code or by description (then code).
    std::vector<std::unique_ptr<TClascli>> Lista(bool PorDescricao);
    // The highest code in code order; empty for an empty table.
    QString MaiorCodigo();

    void Inserir(const TClascli& Status);
    // The description of the status of the model's code.
    void Alterar(const TClascli& Status);
    void Excluir(const QString& Codigo);
};
