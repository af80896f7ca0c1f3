#pragma once

#include <QString>
#include <functional>

// The user's identification card: a random code from 0 to 99 (0 also when
// no card was ever made) that the card carries with the login, and the
// card's page size and margins in centimetres, kept installation-wide as
// PARADIV keys of type "F" (absent keys read as 0).
namespace cartaoIdentificacao {

struct TConfiguracao {
    double Largura = 0;
    double Altura = 0;
    double MargemSup = 0;
    double MargemInf = 0;
    double MargemEsq = 0;
    double MargemDir = 0;
};

TConfiguracao Carrega();
// Writes width, height, top, bottom, left and right, in that order.
void Grava(const TConfiguracao& Configuracao);

// The card's content: the code with two digits, "$" and the login, in
// standard Base64.
QString TextoCartao(int Codigo, const QString& Login);
// A new code from 0 to 99 that differs from the current one; Sorteio draws
// one (the program's random generator when empty).
int NovoCodigo(int Atual, const std::function<int()>& Sorteio = {});

}  // namespace cartaoIdentificacao
