#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class TSQLConnection;

// One cash account as its register keeps it: the code of 2, 4 or 7 digits
// without separators, the nature "D" or "C", the general accounts report
// flag "S"/"N", the expense type "F" fixed or "V" variable and the reduced
// code of the linked analytic chart account (empty: none).
struct TContaCaixa {
    QString Contacx;
    QString Descricao;
    QString Dc;
    QString Confrelgeralsaldo;
    QString Fixovariavel;
    QString Contaredu;
};

// The cash accounts (PCONTAS): what the issuing form's money topics check
// and what the cash accounts register reads and writes, on the connection
// given (not owned), in whatever transaction it holds. A first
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

    // The register's reads and writes. Every account in code order.
    QList<TContaCaixa> Contas();
    void Insere(const TContaCaixa& Conta);
    // Changes everything but the code of the account of that code.
    void Altera(const TContaCaixa& Conta);
    void Exclui(const QString& ContaCx);

private:
    TSQLConnection* conexao_;
};
