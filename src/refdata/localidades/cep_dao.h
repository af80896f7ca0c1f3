#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/localidades/cep_endereco.h"

#include <memory>
#include <optional>

class TCustomConnection;

// A row of the postal-code register with the code of its city.
struct TCep {
    QString Rua, Cidade, Bairro1, Bairro2, Cep, Uf, Tipoloc;
    QString CodCidade;
};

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

    // Whether the register holds that code; false without a query for a
    // blank one. Failures raise the operation's sentence, the cause and its
    // class name, each on its own line.
    bool CepCadastrado(const QString& Cep);
    // The first row of that code, with the code of the city of its name in
    // its state; none for a blank or unknown code. Failures as above.
    std::optional<TCep> RetornarCep(const QString& Cep);
};
