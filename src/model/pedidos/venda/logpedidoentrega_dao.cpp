#include "model/pedidos/venda/logpedidoentrega_dao.h"

#include "core/db/params.h"
#include "core/db/sql_query.h"

bool TLogpedidoentregaDao::Insere(const TLinha& Linha)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO LOGPEDIDOENTREGA (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, "
                              "CODSTATUS, DESCSTATUS, HISTORICO, DATA, HORA, USUARIO) VALUES (:CODEMPRESA, "
                              ":CODPEDIDO, :TIPOPEDIDO, :CODCLIENTE, :CODSTATUS, :DESCSTATUS, :HISTORICO, :DATA, "
                              ":HORA, :USUARIO)");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Linha.Codempresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Linha.Codpedido);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Linha.Tipopedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Linha.Codcliente);
    q.ParamByName(QStringLiteral("CODSTATUS")).SetAsString(Linha.Codstatus);
    q.ParamByName(QStringLiteral("DESCSTATUS")).SetAsString(Linha.Descstatus);
    q.ParamByName(QStringLiteral("HISTORICO")).SetAsString(Linha.Historico);
    q.ParamByName(QStringLiteral("DATA")).SetAsString(Linha.Data);
    q.ParamByName(QStringLiteral("HORA")).SetAsString(Linha.Hora);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Linha.Usuario);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

void TLogpedidoentregaDao::InsereCancelamento(const QString& CodEmpresa, const QString& CodPedido,
                                              const QString& CodCliente, const QString& Historico,
                                              const QString& Data, const QString& Hora, const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO LOGPEDIDOENTREGA (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODSTATUS, "
                              "DESCSTATUS, HISTORICO, DATA, HORA, USUARIO) VALUES (:E, :C, '55', :CLI, '', 'Em separação', "
                              ":H, :D, :HR, :U)");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CLI")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("H")).SetAsString(Historico);
    q.ParamByName(QStringLiteral("D")).SetAsString(Data);
    q.ParamByName(QStringLiteral("HR")).SetAsString(Hora);
    q.ParamByName(QStringLiteral("U")).SetAsString(Usuario);
    q.ExecSQL();
}
