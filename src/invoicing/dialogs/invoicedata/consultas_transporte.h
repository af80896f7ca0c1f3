#pragma once

#include <QString>

class TCustomConnection;

// The transport block's reads over the vehicle register and the cities, in
// the caller's transaction.
class TConsultasTransporte {
public:
    explicit TConsultasTransporte(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The state of the registered vehicle's city, without trailing blanks;
    // empty when the plate is not registered.
    QString EstadoDoVeiculo(const QString& Placa);

private:
    TCustomConnection* conexao_;
};
