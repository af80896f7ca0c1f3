#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// The chart accounts linked to a cash account for its manual cash entries
// (PCONTAS_CONTACT), on the connection given (not owned), in whatever
// transaction it holds. Database errors reach the caller unchanged.
class TPcontasContactDao {
public:
    explicit TPcontasContactDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The reduced codes linked to the cash account, as stored (text).
    QStringList Contas(const QString& PContaCxa);
    void Insere(const QString& PContaCxa, const QString& PContaRedu);
    // Every link of the cash account.
    void Exclui(const QString& PContaCxa);

private:
    TCustomConnection* conexao_;
};
