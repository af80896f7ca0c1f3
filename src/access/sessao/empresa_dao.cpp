/*
 * Reads EMPRESA and lets the mapping built from TEmpresa's meta-object copy the first row into the
 * object, skipping that when no row exists.
 */
#include "access/sessao/empresa_dao.h"

#include "access/sessao/empresa.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_query.h"

void TEmpresaDao::Le(TEmpresa& Empresa)
{
    TSQLQuery query(conexao_);
    query.SQL() << QStringLiteral("SELECT * From EMPRESA");
    query.Open();
    const db::TLeitorModelo leitor(db::TMapeamento::De(TEmpresa::staticMetaObject), query);
    if (!query.IsEmpty())
        leitor.Ler(&Empresa);
    query.Close();
}
