#pragma once

#include <QString>
#include <QStringList>

// Text rules shared by the printers that print by a layout table.
namespace formatoTabulacao {

// The width rule of a layout row: Tamanho above 0 keeps the first Tamanho
// characters, below 0 the last -Tamanho, 0 the whole text.
QString CortaTamanho(const QString& Texto, int Tamanho);

// "###,###,##0." followed by Decimais zeros.
QString MascaraDecimais(int Decimais);

// The three lines of an amount in words cut at Largura characters: a line
// that would split a word is cut back to its last blank (a line without a
// blank stays whole), and no line keeps a trailing blank.
QStringList LinhasExtenso(const QString& Texto, int Largura);

// Every line longer than Largura cut into pieces of Largura characters,
// each trimmed; shorter lines stay as they are, and a Largura of 0 or less
// keeps every line whole.
QStringList QuebraLinhas(const QStringList& Linhas, int Largura);

// The text's lines wrapped at Largura columns, breaking at blanks, tabs
// and hyphens: a break keeps its hyphen on the line it ends and drops a
// blank or tab; a word longer than the line is cut at Largura.
QStringList QuebraTexto(const QString& Texto, int Largura);

// Largura 0: the text; above 0: padded on the right with blanks and cut to
// Largura; below 0: padded on the left and cut to its last -Largura
// characters (right-aligned).
QString AjustaTamanho(const QString& Texto, int Largura);

}  // namespace formatoTabulacao
