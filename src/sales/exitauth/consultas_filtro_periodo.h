#pragma once

#include <QString>

class TSQLConnection;

// The code look-ups of the period filter dialog over the purchasing
// registers (requesters, sectors, buyers), read in the caller's
// transaction.
class TConsultasFiltroPeriodo {
public:
    explicit TConsultasFiltroPeriodo(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether the register Tabela has a row whose Coluna holds Codigo; its
    // ColunaNome into Nome when given. Table and column names are the
    // dialog's own constants, never input.
    bool Existe(const QString& Tabela, const QString& Coluna, const QString& Codigo, QString* Nome,
                const QString& ColunaNome) const;

private:
    TSQLConnection* conexao_;
};
