#pragma once

// What a smart-card (A3) signer program leaves besides its answers: the
// result file of a complete send (retorno_a3.txt: the code on the first
// line, the reason on the second) and the console output beside an answer
// file. Both are written in UTF-8 or Windows-1252.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace saidaAssinadorA3 {

// The text as UTF-8, or as Windows-1252 when it is no valid UTF-8.
QString decodificar(const QByteArray& Bytes);
// The result file's lines, without their line ends.
QStringList linhasDoResultado(const QByteArray& Bytes);
// The card's failure the console output reports on the line after "Erro
// Fatal": 1 a cancelled PIN prompt, 2 a missing card, 3 a failed signature;
// 0 for none or any other failure.
int codigoDoConsole(const QByteArray& Bytes);
// The text trimmed, its accented letters plain and blanks single.
QString normalizaTexto(const QString& Texto);

}  // namespace saidaAssinadorA3
