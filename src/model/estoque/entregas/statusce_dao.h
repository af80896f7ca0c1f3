#pragma once

#include <QString>

class TCustomConnection;

// The delivery statuses' settings (STATUSCE): the grid colour of each
// event. Statements run on the connection given, in its transaction;
// failures pass unchanged.
class TStatusceDao {
public:
    explicit TStatusceDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The grid colour of the event; false when it has no row.
    bool RetornaCorGrid(const QString& Evento, QString& Cor);

private:
    TCustomConnection* conexao_;
};
