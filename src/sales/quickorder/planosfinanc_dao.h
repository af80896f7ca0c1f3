#pragma once

class TSQLConnection;

// The financing plans (PLANOSFINANC), read in the caller's transaction.
class TPlanosfinancDao {
public:
    explicit TPlanosfinancDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether there is at least one plan.
    bool ExistePlano();

private:
    TSQLConnection* conexao_;
};
