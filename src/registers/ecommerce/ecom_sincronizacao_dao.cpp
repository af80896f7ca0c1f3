/*
 * Sets the mark that asks for a remote deletion on the rows with a given table and key; it inserts
 * none, so 0 means there was no row to mark.
 */
#include "registers/ecommerce/ecom_sincronizacao_dao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

int TEcom_sincronizacaoDao::MarcaExclusaoRemota(const QString& Tabela, const QString& Chave)
{
    return db::ExecutarSql(conexao_,
                           u"UPDATE ECOM_SINCRONIZACAO SET EXCLUSAO_REMOTA = 'S' "
                           "WHERE TABELA = :TABELA AND CHAVE = :CHAVE"_s,
                           {{u"TABELA"_s, Tabela}, {u"CHAVE"_s, Chave}});
}
