/*
 * Tests for an empty address first, so that case gets its own kind of refusal; 50 characters still
 * pass, 51 do not.
 */
#include "access/filiais/emails_nfe_filial.h"

#include "access/filiais/cadastro_filiais_regras.h"

TChecagemFilial TEmailsNfeFilial::FValidaEmail(const QString& Email)
{
    if (Email.isEmpty())
        return TChecagemFilial::Falha(QStringLiteral("Email não pode ficar em branco!"));
    if (Email.size() > 50 || !regrasFilial::FEmailNfeValido(Email))
        return TChecagemFilial::FalhaInformada(QStringLiteral("Email inválido."));
    return {};
}
