// The product register's deletion, deactivation and copy to a secondary
// database of the product row.
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/produto/cadastro/produto_dao.h"

#include <QSet>

bool TProdutoDaoImpl::ExisteProduto(const QString& Codprod)
{
    return db::ExisteLinha(Conexao(), QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), Codprod}});
}

// Returns the number of rows removed, 0 for an unknown code.
int TProdutoDaoImpl::ExcluiProduto(const QString& Codprod)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), Codprod}});
}

// True means that the product exists, not that it was active before: the WHERE does not test
// ATIVO, so an already inactive product also counts.
bool TProdutoDaoImpl::DesativaProduto(const QString& Codprod)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), Codprod}})
           > 0;
}

// AbreProduto selects all columns, so a column added to PRODUTO is read for the copy without a
// change here. False means that the source has no such product, and Destino is then left
// untouched.
bool TProdutoDaoImpl::CopiaPara(TSQLConnection* Destino, const QString& Codprod)
{
    TSQLQuery origem(Conexao());
    AbreProduto(origem, Codprod);
    if (origem.Eof())
        return false;
    db::GravarLinhaEmOutroBanco(origem, Destino, QStringLiteral("PRODUTO"), QStringLiteral("CODPROD"));
    return true;
}
