#pragma once

#include <QString>

// The code a register proposes for a new row: one more than its highest
// code, or, when that code is not a number, no code and the warning that
// names it.
struct TProximoCodigo {
    QString Codigo;
    QString Aviso;

    bool Proposto() const { return !Codigo.isEmpty(); }

    // From the highest code in code order (empty for an empty table, which
    // gives 1), zero-filled to Largura; past the widest code the right-most
    // Largura digits are kept ("999" gives "000" for 3).
    static TProximoCodigo DoMaior(const QString& Maior, int Largura);
};
