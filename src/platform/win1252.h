#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Windows-1252, the character set of the shared database and of the files the
// product line exchanges. Qt has no codec of its own for it on every build, and
// the mapping is one small table.
namespace plataforma::win1252 {

QString decodificar(const QByteArray& bytes);

// The text as Windows-1252 bytes; nothing when a character has no byte in the
// set. `posicaoInvalida` then receives the index of the first such character.
std::optional<QByteArray> codificar(const QString& texto, qsizetype* posicaoInvalida = nullptr);

// As codificar, replacing characters outside the set by '?': for log and
// report files, where a lost accent must not lose the line.
QByteArray codificarComPerda(const QString& texto);
// The same bytes appended to `destino` (for writers that reuse one buffer).
void acrescentarComPerda(QByteArray& destino, QStringView texto);

// The byte of one character, -1 when the set has none.
int byteDe(QChar c);

// Appends one byte per character of `texto`, the one `byte` gives for it:
// the shape of every single-byte encoder (this one, a printer's code page).
template <class Byte>
void acrescentarPorCaractere(QByteArray& destino, QStringView texto, Byte byte)
{
    const qsizetype inicio = destino.size();
    destino.resize(inicio + texto.size());
    char* saida = destino.data() + inicio;
    for (QChar c : texto)
        *saida++ = byte(c);
}

}  // namespace plataforma::win1252
