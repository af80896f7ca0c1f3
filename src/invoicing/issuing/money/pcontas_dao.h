#pragma once

#include <QString>
#include <QVariant>

class TSQLConnection;

// The cash accounts (PCONTAS) the form's money topics check, on the
// connection given (not owned), in whatever transaction it holds. A first
// value answers an invalid QVariant when there is no such account.
class TPcontasDao {
public:
    explicit TPcontasDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // CONTACX of the account when it is an analytic one (seven characters
    // trimmed) (first value).
    QVariant ContaAnalitica(const QString& ContaCx);
    // CONTACX of the account of that nature ("D" or "C"); false when there
    // is none.
    bool LeContaDaNatureza(const QString& ContaCx, const QString& Dc, QString& Conta);

private:
    TSQLConnection* conexao_;
};
