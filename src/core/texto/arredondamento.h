#pragma once

// Rounding of money and quantities. Each routine keeps its own rule, and
// stored totals depend on it: do not swap one for another.

// Half away from zero after removing the binary noise of Valor x 10^Casas
// (1.005 with 2 places gives 1.01).
double FArredonda(int Casas, double Valor);

// Half to the even neighbour after removing the binary noise of Valor x
// 10^Casas, as the sale's receivable line splits its total (0.125 with 2
// places gives 0.12, 0.135 gives 0.14, 50.005 gives 50.00).
double FArredondaPar(int Casas, double Valor);

// What the number pattern "########0.00" shows, read back: half away from
// zero on the exact binary value (1.005 with 2 places gives 1.00, because the
// double nearest 1.005 lies just below it). Casas below 0 count as 0.
double FArredondaFormato(int Casas, double Valor);

// Cuts the decimal text of Valor (15 significant digits) after Casas places,
// towards zero. Values written with an exponent come back unchanged.
double FTruncaDecimais(int Casas, double Valor);

// One monetary value with the places it must have, given back cut or rounded
// to them (a station setting chooses which).
class TValor {
public:
    TValor(int Casas, double Valor) : Casas(Casas), Valor(Valor) {}

    double Truncado() const { return FTruncaDecimais(Casas, Valor); }
    double Arredondado() const { return FArredonda(Casas, Valor); }

    int Casas;
    double Valor;
};
