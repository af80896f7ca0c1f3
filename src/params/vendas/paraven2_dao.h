#pragma once

class TSQLConnection;

// The second sales settings (PARAVEN2), on the connection given (not
// owned); database errors reach the caller.
class TParaven2Dao {
public:
    explicit TParaven2Dao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether RASTREASERIE of the first row is "S"; false without a row.
    bool RastreiaSerie();

private:
    TSQLConnection* conexao_;
};
