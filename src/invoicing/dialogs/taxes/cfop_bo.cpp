/*
 * One static object, created on first use, asks the register for the CFOP and takes any record
 * returned as a yes.
 */
#include "invoicing/dialogs/taxes/cfop_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/impostos/codigos/cfop/cfop_dao.h"

TCfopBO* TCfopBO::getInstancia()
{
    static TCfopBO instancia;
    return &instancia;
}

bool TCfopBO::ExisteCfop(const QString& CFOP)
{
    return TCfopDao(TConexao::get()->GetConexao()).RetornarCfop(CFOP) != nullptr;
}
