#include "access/empresa.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/mapeamento.h"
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
    const db::TLeitorModelo leitor(db::TMapeamento::De(staticMetaObject), query);
    Empresa.clear();
    if (!query.IsEmpty())
        leitor.Ler(this);
    query.Close();
}
