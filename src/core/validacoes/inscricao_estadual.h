#pragma once

#include <QChar>
#include <QString>

// State registration numbers (Inscrição Estadual): layout and check digits of
// each of the 27 states. "ISENTO" (exactly) is the exempt word; a state code
// the check does not know accepts any number. The punctuation ".", "-", "/"
// and "," is ignored; nothing else is (a blank fails every rule).
bool FValidaInscricaoEstadual(const QString& IE, const QString& UF);

// The value of a digit character (its code minus 48) and back.
int FValorDigito(QChar Caractere);
QChar FCaractereDigito(int Valor);

// The geographic regions of the states, for the interstate ICMS rates:
// 0 south, 1 south-east, 2 north, 3 north-east, 4 centre-west. The
// membership tests ignore case.
class TRegioesUtil {
public:
    TRegioesUtil() = delete;

    // The region of UF; 0 (as the south) for an unknown code.
    static int RetornaRegiao(const QString& UF);

    static bool EhSul(const QString& UF);
    static bool EhSudeste(const QString& UF);
    static bool EhNorte(const QString& UF);
    static bool EhNordeste(const QString& UF);
    static bool EhCentroOeste(const QString& UF);
};
