#pragma once

#include <QString>

class TCustomConnection;

// The code of a new supplier, drawn inside the save's transaction on the
// connection given. With codes typed (CodFornecEmp "M") nothing is drawn.
// With codes per branch ("S") the code is the branch followed by a running
// number of 4 digits kept in NFORNECE (written here, in the same
// transaction); any other setting numbers every supplier in one sequence
// of 6 digits. Codes beginning with "F" never count.
class TNumeracaoFornecedor {
public:
    explicit TNumeracaoFornecedor(TCustomConnection* Conexao);

    // The new supplier's code; empty with codes typed.
    QString ForneceAfterInsert(const QString& CodFornecEmp, const QString& Filial);

private:
    TCustomConnection* conexao_;
};
