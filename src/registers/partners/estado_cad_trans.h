#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

// What the carrier register keeps while it is open: the mode letter ("",
// "I", "A", "E", "C", "P"), whether the row on screen was reached by a
// search or a consultation, the last key pressed (0 after each release) and
// the carriers it moves through ("Transpt": every carrier in code order, or
// a search's result), each row by its upper-case column names, with the
// current one.
struct TEstadoCadTrans {
    QString Opcao;
    bool RegistroNaTela = false;
    int UltimaTecla = 0;

    QList<QVariantHash> Linhas;
    int Atual = -1;
    // The rows are a search's result (rather than every carrier).
    bool ResultadoPesquisa = false;

    bool Vazio() const { return Linhas.isEmpty(); }
    const QVariantHash* LinhaAtual() const
    {
        return Atual >= 0 && Atual < Linhas.size() ? &Linhas[Atual] : nullptr;
    }
};
