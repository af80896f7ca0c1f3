#include "params/camposobrigatorios.h"

#include "core/db/objeto_rtti.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

std::unique_ptr<TCamposobrigatorios> TCamposobrigatoriosDAO::Busca(const QString& Rotina, const QString& Campo)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CAMPOSOBRIGATORIOS.ID, CAMPOSOBRIGATORIOS.ROTINA, CAMPOSOBRIGATORIOS.CAMPO, "
                              "CAMPOSOBRIGATORIOS.OBRIGATORIO")
            << QStringLiteral("FROM CAMPOSOBRIGATORIOS")
            << QStringLiteral("WHERE CAMPOSOBRIGATORIOS.ROTINA = :ROTINA")
            << QStringLiteral("AND CAMPOSOBRIGATORIOS.CAMPO = :CAMPO");
    q.ParamByName(QStringLiteral("ROTINA")).SetAsString(Rotina);
    q.ParamByName(QStringLiteral("CAMPO")).SetAsString(Campo);
    q.Open();
    auto campo = std::make_unique<TCamposobrigatorios>();
    if (!q.IsEmpty())
        linhaParametros::LerModelo(q, campo.get());
    q.Close();
    return campo;
}
