#pragma once

#include <QString>
#include <QStringList>

class TSQLConnection;

// The payment terms each sale type allows (PRAZOSTIPOVENDA), on the
// connection given (not owned), in whatever transaction it holds.
class TPrazostipovendaDao {
public:
    explicit TPrazostipovendaDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The terms of the sale type as stored; empty when it names none.
    QStringList PrazosDoTipoVenda(const QString& CodTVenda);

private:
    TSQLConnection* conexao_;
};
