#include "core/texto/decimal_exato.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace decimalExato {

namespace {

// Adds one to the last digit of a run of decimal digits; answers true when
// the carry runs out of the front ("999" becomes "000").
bool somarUmDigito(QByteArray& digitos)
{
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        if (digitos[i] == '9') {
            digitos[i] = '0';
        } else {
            digitos[i] = char(digitos[i] + 1);
            return false;
        }
    }
    return true;
}

bool soZeros(const QByteArray& digitos)
{
    for (char c : digitos)
        if (c != '0')
            return false;
    return true;
}

// The value rounded at `casas` digits from a short text. The text at a
// finer digit is the exact value rounded there, and every half-way point of
// `casas` digits is a value of that finer text, so the text lies on the same
// side of each point as the exact value, unless it falls on a point itself
// ("5" and zeros after the kept digits): only the full expansion tells that
// case, and the answer is false.
bool fixoCurto(double absoluto, int casas, Fixo& r)
{
    constexpr int kDigitosAMais = 24;
    if (casas > 40 || !(absoluto < 1e17))
        return false;
    char buf[128];
    const auto [fim, erro] =
        std::to_chars(buf, buf + sizeof buf, absoluto, std::chars_format::fixed, casas + kDigitosAMais);
    if (erro != std::errc())
        return false;
    const char* const fimTexto = fim;
    const char* ponto = std::find(static_cast<const char*>(buf), fimTexto, '.');
    if (fimTexto - ponto != 1 + casas + kDigitosAMais)
        return false;
    const char* resto = ponto + 1 + casas;
    if (*resto == '5' && std::all_of(resto + 1, fimTexto, [](char c) { return c == '0'; }))
        return false;
    r.inteiro = QByteArray(buf, ponto - buf);
    r.fracao = QByteArray(ponto + 1, casas);
    if (*resto >= '5') {
        if (somarUmDigito(r.fracao) && somarUmDigito(r.inteiro))
            r.inteiro.prepend('1');
    }
    return true;
}

}  // namespace

bool Fixo::zero() const
{
    return soZeros(inteiro) && soZeros(fracao);
}

Fixo fixo(double valor, int casas)
{
    Fixo r;
    if (casas < 0)
        casas = 0;
    if (!std::isfinite(valor)) {
        r.inteiro = "0";
        r.fracao = QByteArray(casas, '0');
        return r;
    }
    const double absoluto = std::fabs(valor);
    if (fixoCurto(absoluto, casas, r)) {
        r.negativo = valor < 0 && !r.zero();
        return r;
    }
    // glibc writes the exact binary value; 1074 fraction digits hold any double.
    std::vector<char> buf(1500);
    const int n = std::snprintf(buf.data(), buf.size(), "%.1100f", absoluto);
    const QByteArray texto(buf.data(), n);
    const qsizetype ponto = texto.indexOf('.');
    r.inteiro = texto.left(ponto);
    const QByteArray resto = texto.mid(ponto + 1);
    r.fracao = resto.left(casas);
    // The first dropped digit decides: 5 or more is a half or more of the
    // exact value, so the magnitude goes up.
    if (resto.size() > casas && resto[casas] >= '5') {
        if (somarUmDigito(r.fracao) && somarUmDigito(r.inteiro))
            r.inteiro.prepend('1');
    }
    r.negativo = valor < 0 && !r.zero();
    return r;
}

namespace {

// The digits and exponent of a "%.Ne" text ("d.ddd...e+XX").
void lerCientifico(const char* texto, int n, QByteArray& todos, int& expoente)
{
    const QByteArray t(texto, n);
    const qsizetype e = t.indexOf('e');
    todos = t.left(1) + t.mid(2, e - 2);
    expoente = t.mid(e + 1).toInt() + 1;
}

// The value rounded half up to Digitos significant digits, when that can be
// told from short texts: the C library rounds the exact binary value to
// nearest, which differs from half up only on an exact tie, and a tie shows
// as "50" in the two digits after the kept ones. Answers false for a
// possible tie, which the full expansion then settles.
bool significativosCurto(double valor, int digitos, QByteArray& r, int& expoente)
{
    if (digitos < 1 || digitos > 30)
        return false;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.*e", digitos + 1, valor);
    QByteArray mais;
    int e = 0;
    lerCientifico(buf, n, mais, e);
    if (mais.mid(digitos, 2) == "50")
        return false;
    n = std::snprintf(buf, sizeof buf, "%.*e", digitos - 1, valor);
    lerCientifico(buf, n, r, expoente);
    return true;
}

}  // namespace

Significativos significativos(double valor, int digitos)
{
    Significativos r;
    if (!std::isfinite(valor) || valor == 0)
        return r;
    int curtoExpoente = 0;
    if (significativosCurto(std::fabs(valor), digitos, r.digitos, curtoExpoente)) {
        while (r.digitos.endsWith('0'))
            r.digitos.chop(1);
        r.negativo = valor < 0;
        r.expoente = curtoExpoente;
        return r;
    }
    std::vector<char> buf(900);
    const int n = std::snprintf(buf.data(), buf.size(), "%.800e", std::fabs(valor));
    const QByteArray texto(buf.data(), n);  // d.ddd...e+XX
    const qsizetype e = texto.indexOf('e');
    QByteArray todos = texto.left(1) + texto.mid(2, e - 2);
    int expoente = texto.mid(e + 1).toInt() + 1;
    r.digitos = todos.left(digitos);
    if (todos.size() > digitos && todos[digitos] >= '5') {
        if (somarUmDigito(r.digitos)) {
            r.digitos.prepend('1');
            r.digitos.chop(1);
            ++expoente;
        }
    }
    while (r.digitos.endsWith('0'))
        r.digitos.chop(1);
    r.negativo = valor < 0;
    r.expoente = expoente;
    return r;
}

bool geral15(double valor, QByteArray& texto)
{
    const Significativos s = significativos(valor, 15);
    if (s.digitos.isEmpty()) {
        texto = "0";
        return true;
    }
    if (s.expoente > 15 || s.expoente < -4)
        return false;
    QByteArray t;
    if (s.expoente <= 0) {
        t = "0." + QByteArray(-s.expoente, '0') + s.digitos;
    } else if (s.digitos.size() <= s.expoente) {
        t = s.digitos + QByteArray(s.expoente - s.digitos.size(), '0');
    } else {
        t = s.digitos.left(s.expoente) + '.' + s.digitos.mid(s.expoente);
    }
    if (s.negativo)
        t.prepend('-');
    texto = t;
    return true;
}

}  // namespace decimalExato
