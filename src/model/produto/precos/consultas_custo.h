#pragma once

#include <QString>

class TSQLConnection;

// What the cost calculation asks of the users' register. Statements run on
// the connection given, in its transaction; failures pass unchanged.
class TConsultasCusto {
public:
    explicit TConsultasCusto(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The user's PRECOSAALTERAR, empty when the user is not registered.
    QString RetornaPrecosAAlterar(const QString& Usuario);

private:
    TSQLConnection* conexao_;
};
