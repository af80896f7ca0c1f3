/*
 * Reads a user's list of price levels, with the name bound as a parameter.
 */
#include "model/produto/precos/consultas_custo.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

QString TConsultasCusto::RetornaPrecosAAlterar(const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PRECOSAALTERAR FROM CADUSUA WHERE USUARIO = :USUARIO");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.Open();
    // No row gives an empty text, which TCalculoCustoBO::PodeAlterarPreco takes as all levels
    // allowed.
    QString niveis = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return niveis;
}
