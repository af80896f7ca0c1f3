#pragma once

#include "core/db/condicao_sql.h"

#include <QString>

// The condition "rows of this product" of the product tables, the code bound.
inline TCondicaoSQL CondicaoDoProduto(const QString& CodProd)
{
    return TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), CodProd}});
}
