#include "access/empresa.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"

TEmpresa::TEmpresa(TCustomConnection* Banco)
    : banco_(Banco ? Banco : dbMovanta::atual())
{
    Carrega();
}

void TEmpresa::Carrega()
{
    TSQLQuery query(banco_);
    query.SQL() << QStringLiteral("SELECT * From EMPRESA");
    query.Open();
    TField& campo = query.FieldByName(QStringLiteral("EMPRESA"));
    Empresa = query.IsEmpty() ? QString() : campo.AsString();
    query.Close();
}
