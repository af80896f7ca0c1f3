#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/localidades/cep_endereco.h"

#include <memory>

class TCustomConnection;

// Reads the postal-code register (CEP) on the connection given (not owned).
// Database errors reach the caller unchanged.
class TCepDao : public db::TDaoModelo<TCepEndereco> {
public:
    // The orders of the CEP search, in the order of its choices.
    enum class Ordem { Rua, Bairro, Cidade, Estado, Cep };

    explicit TCepDao(TCustomConnection* Conexao);

    // The addresses whose street, neighbourhood, city, state and CEP begin
    // with the texts given, as typed (a blank text asks nothing).
    std::unique_ptr<TColCepEndereco> Pesquisa(const QString& Rua, const QString& Bairro, const QString& Cidade,
                                              const QString& Estado, const QString& Cep, Ordem Por);
};
