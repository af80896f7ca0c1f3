#pragma once

#include <QString>
#include <QtGlobal>

class TSQLConnection;

// The bank slips' reads of the number generators of the banks' ranges, on
// the connection given (not owned), in whatever transaction it holds. The
// generator's name carries a branch code the caller has checked.
class TConsultasBoletosFatura {
public:
    explicit TConsultasBoletosFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The value of the branch's HSBC generator (G_NNUMEROHSBC and the
    // branch), read without drawing a number; 0 for none. A generator that
    // does not exist raises the database's error.
    qint64 GeradorNossoNumeroHSBC(const QString& Filial);
    // Whether the generator of that name exists.
    bool ExisteGerador(const QString& Nome);
    // The value of the generator of that name, read without drawing a number.
    qint64 ValorGerador(const QString& Nome);

private:
    TSQLConnection* conexao_;
};
