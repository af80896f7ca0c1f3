/*
 * Writes and reads stored passwords through a short-lived scrambler object.
 */
#include "core/seguranca/senha_armazenada.h"

#include "core/seguranca/criptografia.h"

QString FCodificaSenha(const QString& Senha)
{
    return TCriptografia().CriptografarNumerico(Senha);
}

QString FDecodificaSenha(const QString& Texto)
{
    // Counts whole groups: 12 digits give 4 characters, and one or two leftover digits are not
    // read.
    return TCriptografia().DescriptografarNumerico(Texto, int(Texto.size() / 3));
}
