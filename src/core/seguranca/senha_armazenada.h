#pragma once

#include <QString>

// The stored form of passwords kept by the program (three decimal digits per
// character): the groups form of the installation-keyed credential scrambler
// (core/seguranca/criptografia.h), so a stored password reads back only with the
// installation's key. Raises Exception when no key is configured.
QString FCodificaSenha(const QString& Senha);
QString FDecodificaSenha(const QString& Texto);
