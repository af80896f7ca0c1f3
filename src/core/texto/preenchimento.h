#pragma once

#include <QChar>
#include <QString>

// Fixed-width texts: zero-padded codes (branch 2, product 6, customer 8,
// seller 4 characters), columns of text printouts and files. Stored keys
// depend on the exact cutting and trimming of these routines.

// Texto trimmed, cut to its last Tamanho characters and "0" prepended up to
// Tamanho; a Tamanho of 0 or less keeps the trimmed text. Letters are padded too.
QString FStrZero(const QString& Texto, int Tamanho);

// Caractere (whole, even of several characters) added (Tamanho - length)
// times, in front when Esquerda; a Texto as long as Tamanho or longer is
// never cut.
QString FPreenche(const QString& Texto, const QString& Caractere, int Tamanho, bool Esquerda);

// Blanks in front of Texto up to Tamanho; a longer Texto is unchanged.
QString FAlinhaDireita(int Tamanho, const QString& Texto);

QString FEspacos(int N);                           // N blanks
QString FReplica(const QString& Texto, int N);     // Texto N times

// The letters of an installment: 1 "A", 26 "Z", 27 "AA", 53 "BA", 676 "YZ",
// 677 "ZA"; empty below 1.
QString FLetrasParcela(int Numero);

// Caractere prepended up to Tamanho; a longer text gives its rightmost
// Tamanho characters.
QString FCompletaEsquerda(const QString& Texto, int Tamanho, QChar Caractere);
// The first Tamanho characters, trimmed, then blanks appended up to Tamanho.
QString FAlinhaEsquerda(const QString& Texto, int Tamanho);
// The rightmost Tamanho characters, blanks prepended up to Tamanho.
QString FDireitaPreenchida(const QString& Texto, int Tamanho);
// Texto centred in Tamanho characters: one blank on each side at a time
// until it is wide enough, then its first Tamanho characters.
QString FCentraliza(const QString& Texto, int Tamanho);
