/*
 * Tells whether an IPI framing code exists, by a parameterized query on the connection the owner
 * supplied.
 */
#include "invoicing/entrydialogs/invoicedata/codenquadramentoipi_dao.h"

#include "core/db/sql_direto.h"

bool TCodenquadramentoipiDao::Existe(const QString& Codigo)
{
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT CODIGO FROM CODENQUADRAMENTOIPI WHERE CODIGO = :PCODIGO"),
                           {{QStringLiteral("PCODIGO"), Codigo}});
}
