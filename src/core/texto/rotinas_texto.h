#pragma once

#include <QFlags>
#include <QString>

// Text routines of the shared library: cleaning what users type, searching
// and replacing, and the checks of texts that go into generated files. Texts
// are Windows-1252 characters, one QChar each; positions count from 1 in the
// comments, as the callers think of them.

// Blanks and control characters (codes 0 to 32) removed from both ends.
QString Aparar(const QString& Texto);

// A yes/no mark of the older columns: yes only when its trimmed text is
// exactly "S".
bool MarcaSim(const QString& Marca);

// True when Procurado occurs in Texto (exact case). An empty Procurado is
// found in any non-empty Texto; an empty Texto contains nothing.
bool FContemTexto(const QString& Procurado, const QString& Texto);

// Every occurrence of Procurado replaced by Novo, from the last to the
// first, until the text holds no Procurado (replacing "aa" by "a" in "aaaa"
// leaves "a"). With ManterTamanho the last occurrence keeps the text's length:
// a shorter Novo is followed by blanks, a longer one overwrites the
// characters after it. An empty Procurado leaves the text as it is; a Novo
// that contains Procurado replaces the occurrences of the original text once.
QString FSubstituiTexto(const QString& Texto, const QString& Procurado, const QString& Novo,
                        bool ManterTamanho);

QString FEsquerda(const QString& Texto, int N);       // the first N characters
QString FDireita(const QString& Texto, int N);        // the last N characters
QString FDireitaTexto(const QString& Texto, int N);   // same as FDireita

// The digits "0" to "9" of Texto, in order. FSomenteDigitos (trimmed text,
// every match of "\d") and FFiltraDigitos give the same characters.
QString FSomenteNumeros(const QString& Texto);
QString FSomenteDigitos(const QString& Texto);
QString FFiltraDigitos(const QString& Texto);
// Texto trimmed, keeping only digits and ",".
QString FRetiraNaoNumericos(const QString& Texto);
// The letters a to z and A to Z of Texto, in order.
QString FSomenteLetras(const QString& Texto);
// True when every character is a digit (true for the empty text).
bool FNumerico(const QString& Texto);
// True when Texto trimmed is empty.
bool FVazio(const QString& Texto);

// Texto trimmed, accented letters replaced by plain ones and, unless
// ManterEspeciais, the signs that break files and fiscal texts deleted.
QString FRemoveAcentos(const QString& Texto, bool ManterEspeciais);

// Every word with its first letter in upper case and the rest in lower case,
// words separated by one blank ("joão da silva" gives "João Da Silva").
QString FPrimeirasMaiusculas(const QString& Texto);

// A telephone number laid out as "(11)98765-4321", "9876-5432" or
// "021(11)9876-5432"; free numbers (0800, 0500, 0300) stay as digits.
QString FFormataTelefone(const QString& Telefone);

// The Windows-1252 code (0 to 255) of the first character; 0 for an empty text.
int FCodigoCaractere(const QString& Texto);

// The character of code 0 for "-" (refused key in quantity boxes), else Tecla.
QChar FBloqueiaSinalMenos(QChar Tecla);

// The characters of Texto that break generated XML files (tab, vertical tab,
// double and single quote, "<", ">", "|"), each once in order of first
// appearance, between double quotes and separated by ", "; empty when none.
QString FCaracteresInvalidosArquivo(const QString& Texto);
// True when Texto holds such characters; the user is then warned, naming
// the field.
bool FValidaCaracteresArquivo(const QString& Texto, const QString& NomeCampo);

// Font styles kept as text in the settings ("[fsBold,fsItalic]").
enum class TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)
// The styles named in Texto, with or without the brackets; unknown names
// are skipped.
TFontStyles FEstiloFonte(const QString& Texto);
