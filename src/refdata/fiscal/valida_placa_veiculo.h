#pragma once

#include <QString>

// The check of a vehicle plate against the national pattern: seven
// characters, the first three letters, then four digits, or fewer digits
// with a digit at the end (the newer plates carry a letter among them). An
// empty plate is valid. A refusal is told in an information box.
class TValidaPlacaVeiculo {
public:
    explicit TValidaPlacaVeiculo(const QString& Placa = {}) : placa_(Placa) {}

    // Raises "Erro ao realizar a validação da Placa do Veículo." + line
    // break + the cause on an unexpected failure.
    bool FValidaPlaca(const QString& Placa);
    bool FValidaPlaca() { return FValidaPlaca(placa_); }

private:
    QString placa_;
};
