#pragma once

#include <QString>

// The stored-credential scrambler shared with the product line's
// configuration tools: database logins and passwords in "Caminho.ini",
// "Movanta.ini" and "MovantaCheckout.ini", the launcher's command line, the
// e-mail account's password and a payment provider's access key are kept
// scrambled and turned back into plain text here.
//
// The scheme
//   Plain text is handled as Windows-1252 bytes. A running 16-bit state S
//   starts at the installation's key (setting ChaveCredenciais of
//   MovantaInstalacao.ini, 0..65535; no key is built into the program). Each
//   plain byte P becomes the scrambled byte C = P xor (S >> 8), and the state
//   then moves on with the scrambled byte:
//       S = ((S + C) * 40693 + 15471) mod 65536
//   so every byte depends on the key and on all the bytes before it, and the
//   reader, who sees the same scrambled bytes, follows the same states.
//   Scrambled bytes are written in one of two forms:
//     pairs   two characters of 0-9A-Z each: C as a two-digit base-36
//             number, high digit first ("00" to "73"); Descriptografar,
//             FDescriptografa and FCriptografa;
//     groups  three decimal digits each: C as "000" to "255";
//             DescriptografarNumerico and CriptografarNumerico.
//   FCriptografa appends NUL characters up to the given length before
//   scrambling, and the pairs form is read up to its first NUL character,
//   so a stored value does not give away the length of the credential.
//
// Failures (class Exception, with a Portuguese message that never quotes the
// credential): no key configured when there is something to read or write;
// pairs text of odd length, with a character outside 0-9A-Z or a pair above
// "73"; a numeric group missing, not three digits, or above 255; a plain
// character with no Windows-1252 byte. An empty text always gives an empty
// text, with or without a key.

// Created for one use and freed; the key is read when a text is worked on.
class TCriptografia {
public:
    // Pairs form to plain text, cut before the first NUL character.
    QString Descriptografar(const QString& texto) const;
    // Groups form to plain text: the first `quantidade` groups of three
    // digits, one character each (the text's own length divided by 3 for a
    // whole stored value). Characters after those groups are not read.
    QString DescriptografarNumerico(const QString& texto, int quantidade) const;
    // The groups form of a plain text (what the configuration tool writes
    // into "MovantaCheckout.ini").
    QString CriptografarNumerico(const QString& texto) const;
};

// The shared routine library's own entry points to the same scheme.
// The plain text of a scrambled credential (the pairs form).
void FDescriptografa(const QString& Texto, QString& Result);
QString FDescriptografa(const QString& Texto);
// The pairs form of Texto after NUL characters are appended up to Tamanho
// characters (a longer Texto is scrambled whole).
void FCriptografa(const QString& Texto, int Tamanho, QString& Result);
QString FCriptografa(const QString& Texto, int Tamanho);
