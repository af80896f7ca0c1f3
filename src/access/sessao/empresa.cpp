/*
 * Loads the company name through TEmpresaDao, blanking it first because the DAO changes nothing
 * when the table is empty.
 */
#include "access/sessao/empresa.h"

#include "access/sessao/empresa_dao.h"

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
    Empresa.clear();
    TEmpresaDao(banco_).Le(*this);
}
