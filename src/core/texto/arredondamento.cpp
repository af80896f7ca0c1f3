#include "core/texto/arredondamento.h"

#include "core/texto/decimal_exato.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

double lerDecimalC(const QByteArray& texto)
{
    return std::strtod(texto.constData(), nullptr);
}

// Valor as the 15-significant-digit decimal text and back: 100.49999999999999
// (1.005 x 100) comes back as 100.5.
double semRuidoBinario(double valor)
{
    const decimalExato::Significativos s = decimalExato::significativos(valor, 15);
    if (s.digitos.isEmpty())
        return 0.0;
    QByteArray texto = "0." + s.digitos + 'e' + QByteArray::number(s.expoente);
    if (s.negativo)
        texto.prepend('-');
    return lerDecimalC(texto);
}

// Valor x 10^Casas without its binary noise, as its whole part and the
// fraction left over (of the same sign).
struct Escalado {
    double fator;
    double inteiro;
    double fracao;
};

Escalado escalar(int Casas, double Valor)
{
    // The powers of ten a rounding asks for, exact as pow gives them.
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double fator = Casas >= 0 && Casas <= 22 ? kPotencias[Casas] : std::pow(10.0, Casas);
    double x = Valor * fator;
    double inteiro = std::trunc(x);
    // The noise is far below the 15th significant digit: it can only move a
    // fraction that lies next to one half, so only such a value is read back
    // through its decimal text (the slow part, on every amount of a note).
    const double limite = 1e-12 * std::max(1.0, std::fabs(x));
    if (std::fabs(std::fabs(x - inteiro) - 0.5) <= limite) {
        x = semRuidoBinario(x);
        inteiro = std::trunc(x);
    }
    return {fator, inteiro, x - inteiro};
}

}  // namespace

double FArredonda(int Casas, double Valor)
{
    if (!std::isfinite(Valor))
        return Valor;
    Escalado e = escalar(Casas, Valor);
    if (e.fracao >= 0.5)
        e.inteiro += 1;
    else if (e.fracao <= -0.5)
        e.inteiro -= 1;
    return e.inteiro / e.fator + 0.0;
}

double FArredondaPar(int Casas, double Valor)
{
    if (!std::isfinite(Valor))
        return Valor;
    Escalado e = escalar(Casas, Valor);
    const bool impar = std::fmod(e.inteiro, 2.0) != 0;
    if (std::fabs(e.fracao) > 0.5 || (std::fabs(e.fracao) == 0.5 && impar))
        e.inteiro += e.fracao < 0 ? -1 : 1;
    return e.inteiro / e.fator + 0.0;
}

double FArredondaFormato(int Casas, double Valor)
{
    if (!std::isfinite(Valor))
        return Valor;
    // A zero of either sign comes out as the digits of zero, read back as
    // +0: the shares of a nothing (a discount or freight not given) are
    // many.
    if (Valor == 0)
        return 0.0;
    const decimalExato::Fixo f = decimalExato::fixo(Valor, Casas);
    QByteArray texto = f.inteiro;
    if (!f.fracao.isEmpty())
        texto += '.' + f.fracao;
    if (f.negativo)
        texto.prepend('-');
    return lerDecimalC(texto) + 0.0;
}

double FTruncaDecimais(int Casas, double Valor)
{
    QByteArray texto;
    if (!std::isfinite(Valor) || !decimalExato::geral15(Valor, texto))
        return Valor;
    const qsizetype ponto = texto.indexOf('.');
    if (ponto >= 0)
        texto.truncate(ponto + 1 + qMax(Casas, 0));
    return lerDecimalC(texto) + 0.0;
}
