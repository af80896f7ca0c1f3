#pragma once

#include <QString>

class TCustomConnection;

// The IPI framing codes (CODENQUADRAMENTOIPI) on the caller's connection (not
// owned), in its transaction. Database errors reach the caller.
class TCodenquadramentoipiDao {
public:
    explicit TCodenquadramentoipiDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    bool Existe(const QString& Codigo);

private:
    TCustomConnection* conexao_;
};
