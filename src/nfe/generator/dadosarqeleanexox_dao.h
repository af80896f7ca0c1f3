#pragma once

#include <QStringList>

class TCustomConnection;

// The lines of the electronic file of Annex X (DADOSARQELEANEXOX), read on
// the connection given (not owned), in its transaction.
class TDadosarqeleanexoxDao {
public:
    explicit TDadosarqeleanexoxDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // REGISTRO of every row, as stored, in the table's order.
    QStringList RetornaRegistros();

private:
    TCustomConnection* conexao_;
};
