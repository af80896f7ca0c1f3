#include "core/texto/decimal_exato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace teste_core_texto_decimal_exato_test {

namespace {

// The value rounded half away from zero at Casas digits, read from all the
// digits of its exact binary value.
QByteArray pelaExpansaoInteira(double Valor, int Casas)
{
    std::vector<char> buf(1500);
    const int n = std::snprintf(buf.data(), buf.size(), "%.1100f", std::fabs(Valor));
    QByteArray texto(buf.data(), n);
    const qsizetype ponto = texto.indexOf('.');
    QByteArray digitos = texto.left(ponto) + texto.mid(ponto + 1, Casas);
    if (texto[ponto + 1 + Casas] >= '5') {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0 && digitos[i] == '9'; --i)
            digitos[i] = '0';
        if (i < 0)
            digitos.prepend('1');
        else
            digitos[i] = char(digitos[i] + 1);
    }
    QByteArray r = digitos.left(digitos.size() - Casas);
    if (Casas > 0)
        r += '.' + digitos.right(Casas);
    if (Valor < 0 && r.count('0') + r.count('.') != r.size())
        r.prepend('-');
    return r;
}

QByteArray comoTexto(const decimalExato::Fixo& F)
{
    QByteArray r = F.inteiro;
    if (!F.fracao.isEmpty())
        r += '.' + F.fracao;
    if (F.negativo)
        r.prepend('-');
    return r;
}

// Amounts of every size, amounts a hair off a half-way point, exact halves
// of the binary scale and amounts past the short text's range all round as
// their exact binary value does.
TEST(DecimalExato, FixoArredondaComoAExpansaoExataDoValor)
{
    std::vector<std::pair<double, int>> casos;
    std::mt19937_64 sorteio(20261221);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const int escala = int(sorteio() % 16) - 4;
        casos.emplace_back(mantissa(sorteio) * std::pow(10.0, escala), int(sorteio() % 7));
    }
    for (int centavos = 0; centavos < 2000; ++centavos) {
        const double meio = (centavos + 0.5) / 100.0;
        casos.emplace_back(meio, 2);
        casos.emplace_back(std::nextafter(meio, 0.0), 2);
        casos.emplace_back(std::nextafter(meio, 1e9), 2);
        casos.emplace_back(-meio, 2);
        casos.emplace_back(centavos / 8.0, 2);  // 0.125, 0.375 ...: exact ties
        casos.emplace_back(centavos / 2.0, 0);
    }
    for (const double grande : {1e16 + 2, 9.999999999999998e16, 1e17, 1.5e17, 1e300, 5e-324, 0.0, -0.0})
        casos.emplace_back(grande, 2);
    casos.emplace_back(0.5, 41);
    casos.emplace_back(1.0 / 3.0, 40);
    for (const auto& [valor, casas] : casos)
        ASSERT_EQ(comoTexto(decimalExato::fixo(valor, casas)), pelaExpansaoInteira(valor, casas))
            << "valor " << valor << " casas " << casas;
}

}  // namespace

}  // namespace teste_core_texto_decimal_exato_test
