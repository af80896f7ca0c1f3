#pragma once

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

namespace pedidos {

// An order's key (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) under the parameter
// names the order DAOs' statements give it (:E, :T, :P), then the
// statement's other values.
inline db::ValoresSql ChavePedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                  const db::ValoresSql& Mais = {})
{
    return db::ValoresSql{{QStringLiteral("E"), Codempresa},
                          {QStringLiteral("T"), Tipopedido},
                          {QStringLiteral("P"), Codpedido}}
           + Mais;
}

// The same key bound to a query of the caller's own, the values as strings.
inline void VinculaChavePedido(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido,
                               const QString& Codpedido)
{
    Query.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    Query.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
}

}  // namespace pedidos
