/*
 * Looks up a slip wallet by its code in CARTEIR, bound as a parameter, to fetch its registration
 * flag or just to tell whether it exists.
 */
#include "invoicing/issuing/printing/carteir_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

QVariant TCarteirDao::ComRegistro(const QString& CodCart)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COMREGIS FROM CARTEIR WHERE CODCART = :CODCART"),
                             {{QStringLiteral("CODCART"), CodCart}});
}

bool TCarteirDao::ExisteCarteira(const QString& CodCart)
{
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT CODCART FROM CARTEIR WHERE CODCART = :CODCART"),
                           {{QStringLiteral("CODCART"), CodCart}});
}
