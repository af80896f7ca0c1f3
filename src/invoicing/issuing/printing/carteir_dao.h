#pragma once

#include <QString>
#include <QVariant>

class TSQLConnection;

// The slips' wallets (CARTEIR), on the connection given (not owned), in
// whatever transaction it holds.
class TCarteirDao {
public:
    explicit TCarteirDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // COMREGIS of the wallet (first value: an invalid QVariant when there is
    // no such wallet).
    QVariant ComRegistro(const QString& CodCart);
    // Whether the wallet is registered.
    bool ExisteCarteira(const QString& CodCart);

private:
    TSQLConnection* conexao_;
};
