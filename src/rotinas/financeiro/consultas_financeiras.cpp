/*
 * Opens an order's items or a payment term on the caller's query and leaves the rows there to be
 * read. AbreItensPedido replaces whatever statement the query held, while AbrePrazo only adds its
 * own, so it needs a query with no SQL yet.
 */
#include "rotinas/financeiro/consultas_financeiras.h"

#include "core/db/sql_query.h"

void TConsultasFinanceiras::AbreItensPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    Query.Close();
    Query.SQL().clear();
    // An item whose CANCELADO is null counts as not cancelled.
    Query.SQL() << QStringLiteral("SELECT PRECOUNIT, DESCONTOVLR, QUANTIDADE FROM PEDIDOI")
                << QStringLiteral("WHERE CODEMPRESA = :PCodEmpresa AND TIPOPEDIDO = :PTipoPedido AND "
                                  "CODPEDIDO = :PCodPedido AND COALESCE(CANCELADO, 'N') = 'N'");
    Query.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("PTipoPedido")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("PCodPedido")).SetAsString(CodPedido);
    Query.Open();
}

void TConsultasFinanceiras::AbrePrazo(TSQLQuery& Query, const QString& CodPrazo)
{
    Query.SQL() << QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :CODPRAZO");
    Query.ParamByName(QStringLiteral("CODPRAZO")).SetAsString(CodPrazo);
    Query.Open();
}
