#pragma once

#include "core/seguranca/hash_senha.h"
#include "support/banco_teste.h"

// A CADUSUA row with the hash of its password, its active and manager
// flags, and more columns set by Extra ("LIBERATROCA = 'S'"); an existing
// user (ADMIN) is overwritten.
inline void inserirUsuarioLiberacao(const BancoDeTeste& Banco, const char* Nome, const char* Senha, const char* Ativo,
                                    const char* Gerente, const QString& Extra = {})
{
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CADUSUA (USUARIO, SENHA, ATIVO, GERENTE) "
                                  "VALUES ('%1', '%2', '%3', '%4') MATCHING (USUARIO)")
                       .arg(QLatin1String(Nome), senha::gerarHashSenha(QLatin1String(Senha)), QLatin1String(Ativo),
                            QLatin1String(Gerente)));
    if (!Extra.isEmpty())
        Banco.executar(QStringLiteral("UPDATE CADUSUA SET %1 WHERE USUARIO = '%2'").arg(Extra, QLatin1String(Nome)));
}
