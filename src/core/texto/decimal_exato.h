#pragma once

#include <QByteArray>

// The exact decimal value of a double, rounded half away from zero at a
// chosen digit. Money is rounded on these digits, never through printf (it
// rounds exact ties to even) nor through the machine's locale.
namespace decimalExato {

// |valor| with `casas` digits after the point: the integer digits (at least
// "0") and exactly `casas` fraction digits.
struct Fixo {
    bool negativo = false;  // false when the rounded value is zero
    QByteArray inteiro;
    QByteArray fracao;
    bool zero() const;
};
Fixo fixo(double valor, int casas);

// |valor| with `digitos` significant digits: valor = 0.d1d2...dn x 10^expoente.
// Trailing zeros are removed; zero gives empty digits.
struct Significativos {
    bool negativo = false;
    QByteArray digitos;
    int expoente = 0;
};
Significativos significativos(double valor, int digitos);

// The general form of the run time's float-to-text with 15 significant
// digits: fixed notation when 1e-5 <= |valor| and the integer part has at
// most 15 digits, else an exponent. The decimal point is '.'; nothing when
// the value needs an exponent.
bool geral15(double valor, QByteArray& texto);

}  // namespace decimalExato
