// The read of the states that the issuing form asks for.
#include "refdata/localidades/estados_dao.h"

#include "core/db/sql_query.h"

bool TEstadosDao::ExisteEstadoNacional(const QString& Estado)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ESTADO FROM ESTADOS WHERE ESTADO = :ESTADO AND ESTADO <> 'EX'");
    q.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
    q.Open();
    return !q.IsEmpty();
}
