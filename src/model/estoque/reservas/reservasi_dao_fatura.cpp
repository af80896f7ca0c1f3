// What the issuing form deletes of the reservation items.
#include "model/estoque/reservas/reservasi_dao.h"

#include "core/db/sql_direto.h"

void TReservasiDaoImpl::ExcluirItensDaReserva(int CodReserva)
{
    db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM RESERVASI WHERE CODRESERVA = :CODRESERVA"),
                    {{QStringLiteral("CODRESERVA"), CodReserva}});
    EsquecerReserva(Conexao(), CodReserva);
}
