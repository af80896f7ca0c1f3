#pragma once

#include <QString>

class TCustomConnection;

// The vehicles of the carriers (VEICULOS), read on the connection given (not
// owned), in its transaction.
class TVeiculosDao {
public:
    explicit TVeiculosDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The vehicle's RNTC, as stored; empty without the vehicle.
    QString RetornaRNTC(const QString& Placa);

    // RNTC of the vehicle as stored; none when there is no such vehicle.
    bool LeRntc(const QString& Placa, QString& Rntc);

private:
    TCustomConnection* conexao_;
};
