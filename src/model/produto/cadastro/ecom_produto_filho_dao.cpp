#include "model/produto/cadastro/ecom_produto_filho_dao.h"

#include "core/db/sql_direto.h"

int TEcom_produto_filhoDao::ExcluiSkusInativos(const QString& CodProd)
{
    return db::ExecutarSql(conexao_,
                           QStringLiteral("DELETE FROM ECOM_PRODUTO_FILHO WHERE CODPROD_KXE = :P AND SKUATIVA = 0"),
                           {{QStringLiteral("P"), CodProd}});
}
