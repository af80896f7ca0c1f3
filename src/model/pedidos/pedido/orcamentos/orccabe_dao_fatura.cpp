// The reads and writes of the quotes that the issuing form asks for.
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Leaves Query open on the result for the caller to read; a quote that does not exist gives an
// open query with no rows. The close comes first so that a Query still open from earlier use can
// take the new text.
void TOrccabeDaoImpl::AbreOrcamento(TSQLQuery& Query, const QString& Codempresa, const QString& Codorc)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O");
    Query.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Query.ParamByName(QStringLiteral("O")).SetAsString(Codorc);
    Query.Open();
}

// Type and code go in one UPDATE, so the quote cannot be left with just one of the two changed by
// this call.
void TOrccabeDaoImpl::MarcaExportadoParaNota(const QString& Codempresa, const QString& Codorc, const QString& NumNf)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE ORCCABE SET TIPOPEDIDOEXP = 'NF', CODPEDIDOEXP = :NUMNF "
                                   "WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"),
                    {{QStringLiteral("NUMNF"), NumNf},
                     {QStringLiteral("CODEMPRESA"), Codempresa},
                     {QStringLiteral("CODORC"), Codorc}});
}

// TIPOPEDIDOEXP keeps its value here, so an empty CODPEDIDOEXP is what shows the link is gone.
void TOrccabeDaoImpl::LimpaPedidoExportado(const QString& Codempresa, const QString& Codorc)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE ORCCABE SET CODPEDIDOEXP = '' WHERE CODORC = :O AND CODEMPRESA = :E"),
                    {{QStringLiteral("O"), Codorc}, {QStringLiteral("E"), Codempresa}});
}
