#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

namespace operacoes {

// An entry of the bank-data lookups: its key and the text the list shows.
struct TItemBusca {
    QString Chave;
    QString Texto;
};

// What the operation-type register reads of the banks (BANCOS), their
// agencies (AGENCIA) and accounts (CONTAS), on the connection given (not
// owned); failures pass unchanged.
class TConsultasBancosOperacao {
public:
    explicit TConsultasBancosOperacao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every bank by code (text: its name); the agencies of a bank (their
    // name); the accounts of a bank's agency (the account number).
    QList<TItemBusca> Bancos();
    QList<TItemBusca> Agencias(const QString& CodBanco);
    QList<TItemBusca> Contas(const QString& CodBanco, const QString& CodAgen);

    bool ExisteBanco(const QString& CodBanco);
    bool ExisteAgencia(const QString& CodBanco, const QString& CodAgen);
    bool ExisteConta(const QString& CodBanco, const QString& CodAgen, const QString& Conta);

private:
    TCustomConnection* conexao_;
};

}  // namespace operacoes
