/*
 * Appends rows to the delivery log on the connection the DAO was given, so a row stands or falls
 * with the caller's transaction. Insere takes all ten columns from the caller and reports whether
 * a row went in, while InsereCancelamento fixes the order type and status itself. Existing rows
 * are not read or changed here, so repeating a call asks for another row.
 */
#include "model/pedidos/venda/logpedidoentrega_dao.h"

#include "core/db/params.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

bool TLogpedidoentregaDao::Insere(const TLinha& Linha)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO LOGPEDIDOENTREGA (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, "
                              "CODSTATUS, DESCSTATUS, HISTORICO, DATA, HORA, USUARIO) VALUES (:CODEMPRESA, "
                              ":CODPEDIDO, :TIPOPEDIDO, :CODCLIENTE, :CODSTATUS, :DESCSTATUS, :HISTORICO, :DATA, "
                              ":HORA, :USUARIO)");
    // Date and hour are bound as text too, so the caller must supply them in the format the header
    // gives.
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
    // Meaningful only after ExecSQL; a database failure leaves as an exception, not as false.
    return q.RowsAffected() > 0;
}

void TLogpedidoentregaDao::InsereCancelamento(const QString& CodEmpresa, const QString& CodPedido,
                                              const QString& CodCliente, const QString& Historico,
                                              const QString& Data, const QString& Hora, const QString& Usuario)
{
    // The status code is stored as '' and just the description says "Em separação", so a reader
    // filtering by code won't find this step under a number. The type '55' is part of the
    // statement, which makes the method unfit for orders of other types. The row count is dropped:
    // failure shows only as an exception.
    db::ExecutarSql(conexao_, QStringLiteral("INSERT INTO LOGPEDIDOENTREGA (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, "
                                             "CODCLIENTE, CODSTATUS, DESCSTATUS, HISTORICO, DATA, HORA, USUARIO) "
                                             "VALUES (:E, :C, '55', :CLI, '', 'Em separação', :H, :D, :HR, :U)"),
                              {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("C"), CodPedido},
                               {QStringLiteral("CLI"), CodCliente}, {QStringLiteral("H"), Historico},
                               {QStringLiteral("D"), Data}, {QStringLiteral("HR"), Hora},
                               {QStringLiteral("U"), Usuario}});
}
