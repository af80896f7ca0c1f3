#include "access/cadusua_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

std::unique_ptr<TCadusua> TCadusuaDao::BuscaUsuario(const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM CADUSUA      WHERE USUARIO = :USUARIO ");
    q.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto usuario = std::make_unique<TCadusua>();
    usuario->SetUsuario(q.FieldByName(QStringLiteral("USUARIO")).AsString().trimmed());
    return usuario;
}
