#pragma once

#include "core/db/dao_tabela.h"
#include "registers/partners/tipofor.h"

#include <QString>
#include <memory>
#include <vector>

class TCustomConnection;

// Reads and writes the supplier types, TIPOFOR, on the connection given (not
// owned), in whatever transaction it runs. Database errors reach the caller
// unchanged.
class TTipoforDao : public db::TDaoModelo<TTipofor> {
public:
    explicit TTipoforDao(TCustomConnection* Conexao);

    // The type of a code (nullptr when none); every type by code or by
    // description (then code); the highest code in code order (empty for an
    // empty table).
    std::unique_ptr<TTipofor> Retorna(const QString& Codigo);
    std::vector<std::unique_ptr<TTipofor>> Lista(bool PorDescricao);
    QString MaiorCodigo();
    void Inserir(const TTipofor& Tipo);
    // The description of the type of the model's code; the columns the
    // register does not show are kept.
    void Alterar(const TTipofor& Tipo);
    void Excluir(const QString& Codigo);
};
