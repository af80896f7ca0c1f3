#pragma once

#include <QString>

class TSQLConnection;

// The machines integrated with the head office (IGFMAQUINA), on the
// connection given (not owned); database errors reach the caller.
class TIgfmaquinaDao {
public:
    explicit TIgfmaquinaDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether the machine of that code is registered.
    bool Existe(const QString& Maquina);

private:
    TSQLConnection* conexao_;
};
