#pragma once

class TSQLConnection;

namespace produtos {

// What the product register's layout reads of the tables other registers
// write: whether the optional registers hold rows; on the connection given
// (not owned), in its transaction; failures pass unchanged.
class TConsultasLeiauteProduto {
public:
    explicit TConsultasLeiauteProduto(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // APLICACOES has a row.
    bool TemAplicacoes();
    // VOLUMES is in the database and has a row.
    bool TemVolumes();

private:
    TSQLConnection* conexao_;
};

}  // namespace produtos
