#pragma once

#include <QByteArray>
#include <QString>

// Users' passwords are kept only as salted one-way hashes: PBKDF2 over
// HMAC-SHA-256 with a random 16-byte salt and many iterations, written as
// "$pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>" (at most 100
// characters). Nothing turns a stored form back into the password; a typed
// password is checked by hashing it again with the stored salt.
namespace senha {

// A new stored form of the password (a fresh salt every call).
QString gerarHashSenha(const QString& senha);
// True when the password hashes to the stored form. An empty, malformed or
// foreign stored form matches no password.
bool conferirSenha(const QString& senha, const QString& hash);
// Whether two secrets are equal, compared in a time that does not depend on
// where they differ (only on their length).
bool iguaisTempoConstante(const QByteArray& a, const QByteArray& b);

}  // namespace senha
