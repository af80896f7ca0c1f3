// The detail row's writes for the product register's save.
#include "core/db/sql_direto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"

void TProdutodetalheDao::Gravar(const TProdutodetalhe& Detalhe)
{
    // The constructor names CODPROD as the table's key, so Detalhe must carry its Codprod before
    // it comes here.
    GravarModelo(&Detalhe);
}

int TProdutodetalheDao::DefineProdutoRelacionado(const QString& CodServico, const QString& CodProdRelacionado)
{
    // TProdutodetalhe has no field for CODPRODRELACIONADO, so the column is set by this statement
    // and not through Gravar.
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("UPDATE PRODUTODETALHE SET CODPRODRELACIONADO = :RELACIONADO "
                                          "WHERE CODPROD = :SERVICO"),
                           {{QStringLiteral("RELACIONADO"), CodProdRelacionado},
                            {QStringLiteral("SERVICO"), CodServico}});
}
