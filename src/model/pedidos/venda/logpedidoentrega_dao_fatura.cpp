// The delivery history row the issuing form writes.
#include "model/pedidos/venda/logpedidoentrega_dao.h"

#include "core/db/sql_query.h"

void TLogpedidoentregaDao::InsereFaturamento(const QString& CodEmpresa, const QString& CodPedido,
                                             const QString& CodCliente, const QString& DescStatus,
                                             const QString& Historico, const QString& Data, const QString& Hora,
                                             const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO LOGPEDIDOENTREGA (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODSTATUS, "
                              "DESCSTATUS, HISTORICO, DATA, HORA, USUARIO) VALUES (:CODEMPRESA, :CODPEDIDO, '55', "
                              ":CODCLIENTE, '02', :DESCSTATUS, :HISTORICO, :DATA, :HORA, :USUARIO)");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("DESCSTATUS")).SetAsString(DescStatus);
    q.ParamByName(QStringLiteral("HISTORICO")).SetAsString(Historico);
    q.ParamByName(QStringLiteral("DATA")).SetAsString(Data);
    q.ParamByName(QStringLiteral("HORA")).SetAsString(Hora);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ExecSQL();
}
