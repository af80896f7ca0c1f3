/*
 * Joins each code and description the DAO returns, code first, because CodigoDaEntrada later cuts
 * the code from the front.
 */
#include "invoicing/dialogs/taxes/sel_cst_ipi_bo.h"

#include "core/db/sql_connection.h"
#include "refdata/fiscal/cst_ipi_dao.h"

QStringList TSelCstIpiBO::Entradas(TSQLConnection* Conexao)
{
    QStringList entradas;
    for (const auto& [codigo, descricao] : TCst_ipiDaoImpl(Conexao).CodigosEDescricoes())
        entradas << codigo + QStringLiteral(" - ") + descricao;
    return entradas;
}
