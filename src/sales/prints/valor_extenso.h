#pragma once

#include <QString>
#include <array>

// The order total in words on the three lines "Extenso 1" to "Extenso 3" of
// a pre-printed order or exit authorisation, each at most Largura
// characters and no word cut between two lines.
namespace valorExtenso {

// The line width the layout gives the rows: TAMANHO of its "Extenso 1" row,
// this one when it has none.
inline constexpr int LarguraPadrao = 35;

// The amount in words of Valor (upper case, "Real"/"Reais") on three lines;
// all empty for a value of 0 or less.
std::array<QString, 3> PValorExtenso(double Valor, int Largura);
// Texto on three lines of Largura characters: a word that would cross a
// line's end starts the next line; the blank between two lines is dropped;
// what does not fit in three lines is left out.
std::array<QString, 3> DivideLinhas(const QString& Texto, int Largura);

}  // namespace valorExtenso
