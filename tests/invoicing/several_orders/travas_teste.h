#pragma once

#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <QString>

// The selection locks of the test database as "order:user", by order and
// user, read on a connection of their own (they see what is committed).
inline QString travasDoBanco(const BancoDeTeste& Banco)
{
    auto c = Banco.novaConexao();
    return consultaTeste::coluna(c.get(), QStringLiteral("SELECT TRIM(CODPEDIDO) || ':' || USUARIO FROM "
                                                         "PEDIDOSSELNFVARPED ORDER BY CODPEDIDO, USUARIO"))
        .join(QLatin1Char(' '));
}
