#pragma once

#include <QString>

class TSQLConnection;

// The integration settings (PARAINT), on the connection given (not owned);
// database errors reach the caller.
class TParaintDao {
public:
    explicit TParaintDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether the first row's switch Campo (one of this program's names) is
    // "S"; false without a row.
    bool Marcado(const QString& Campo);

private:
    TSQLConnection* conexao_;
};
