#pragma once

class TSQLConnection;

// The currencies (IDENMOE) the form's set-up counts, on the connection
// given (not owned), in whatever transaction it holds.
class TIdenmoeDao {
public:
    explicit TIdenmoeDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // How many currencies are registered.
    int ContaMoedas();

private:
    TSQLConnection* conexao_;
};
