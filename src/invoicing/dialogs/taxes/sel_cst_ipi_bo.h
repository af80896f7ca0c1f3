#pragma once

#include <QStringList>

class TSQLConnection;

// The IPI tax situations the clerk chooses from, as "code - description"
// in code order; none when the register is empty.
class TSelCstIpiBO {
public:
    static QStringList Entradas(TSQLConnection* Conexao);
    // The code of an entry: its first two characters.
    static QString CodigoDaEntrada(const QString& Entrada) { return Entrada.left(2); }
};
