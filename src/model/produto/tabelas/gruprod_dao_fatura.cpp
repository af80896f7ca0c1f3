// The read of the manufacturers that the issuing form asks for.
#include "model/produto/tabelas/gruprod_dao.h"

#include "core/db/sql_direto.h"

QVariant TCadfabrDao::DescricaoFabricante(const QString& CodFabric)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :PCODFABRIC"),
                             {{QStringLiteral("PCODFABRIC"), CodFabric}});
}
