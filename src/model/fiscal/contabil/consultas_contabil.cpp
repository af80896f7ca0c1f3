/*
 * Opens the caller's query on one whole invoice or order row, found by its full key with each
 * value bound as text, and leaves reading the fields to the caller.
 */
#include "model/fiscal/contabil/consultas_contabil.h"

#include "core/db/params.h"
#include "core/db/sql_query.h"

void TConsultasContabil::AbreNota(TSQLQuery& Q, const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // The text is appended to the query's SQL, so Q has to arrive with none of its own.
    Q.SQL() << QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF "
                              "AND SERIE = :SERIE");
    Q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNF);
    Q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    // A key that matches nothing is no error here: the caller has to test Eof before it reads
    // fields.
    Q.Open();
}

void TConsultasContabil::AbrePedido(TSQLQuery& Q, const QString& CodEmpresa, const QString& TipoPedido,
                                    const QString& CodPedido)
{
    Q.SQL() << QStringLiteral("SELECT * FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                              "AND CODPEDIDO = :CODPEDIDO");
    Q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    Q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    Q.Open();
}
