#pragma once

#include <QString>

class TCustomConnection;

namespace produtos {

// What the product register's layout reads of the tables other registers
// write: whether the optional registers hold rows and whether a table is in
// the database; on the connection given (not owned), in its transaction;
// failures pass unchanged.
class TConsultasLeiauteProduto {
public:
    explicit TConsultasLeiauteProduto(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // APLICACOES has a row.
    bool TemAplicacoes();
    // VOLUMES is in the database and has a row.
    bool TemVolumes();
    // The table of that name (upper case) is in the database.
    bool ExisteTabela(const QString& Tabela);

private:
    TCustomConnection* conexao_;
};

}  // namespace produtos
