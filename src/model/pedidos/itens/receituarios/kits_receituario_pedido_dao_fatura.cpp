// The reads of the kit write-offs that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// The caller owns Query and gets it back open, to read and to close; unlike LotesDoKit, nothing is
// copied out of it.
void TBaixanfDao::AbreComponentesDoKit(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodKit)
{
    // Query may still hold an earlier result and text. Without clear(), << would append this
    // SELECT to the old statement.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM BAIXANF WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
                                  "AND CODKIT = :K ORDER BY CODPROD");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    Query.ParamByName(QStringLiteral("K")).SetAsString(CodKit);
    Query.Open();
}
