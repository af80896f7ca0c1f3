// The delivery history row the issuing form writes.
#include "model/pedidos/venda/logpedidoentrega_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Type '55' and status '02' are written into the statement, while the description comes from the
// caller and must therefore suit that status. This differs from InsereCancelamento, which fixes
// the description and leaves the code blank. The values are bound by name, so each name in the
// list must match one in the text. The row count is dropped, so only an exception tells the caller
// that the insert failed.
void TLogpedidoentregaDao::InsereFaturamento(const QString& CodEmpresa, const QString& CodPedido,
                                             const QString& CodCliente, const QString& DescStatus,
                                             const QString& Historico, const QString& Data, const QString& Hora,
                                             const QString& Usuario)
{
    db::ExecutarSql(conexao_, QStringLiteral("INSERT INTO LOGPEDIDOENTREGA (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, "
                                             "CODCLIENTE, CODSTATUS, DESCSTATUS, HISTORICO, DATA, HORA, USUARIO) "
                                             "VALUES (:CODEMPRESA, :CODPEDIDO, '55', :CODCLIENTE, '02', "
                                             ":DESCSTATUS, :HISTORICO, :DATA, :HORA, :USUARIO)"),
                              {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPEDIDO"), CodPedido},
                               {QStringLiteral("CODCLIENTE"), CodCliente}, {QStringLiteral("DESCSTATUS"), DescStatus},
                               {QStringLiteral("HISTORICO"), Historico}, {QStringLiteral("DATA"), Data},
                               {QStringLiteral("HORA"), Hora}, {QStringLiteral("USUARIO"), Usuario}});
}
