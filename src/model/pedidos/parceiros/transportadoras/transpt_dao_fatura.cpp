// The reads of the carriers that the issuing form asks for.
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

// Leaves Query open for the caller, on no row when the code is unknown. Closing first allows the
// same query to be reused for one carrier after another.
void TTransptDao::AbreTransportadora(TSQLQuery& Query, const QString& CodTranspt)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM TRANSPT WHERE TRANSPT.CODTRANSPT = :PCODTRANSP");
    Query.ParamByName(QStringLiteral("PCODTRANSP")).SetAsString(CodTranspt);
    Query.Open();
}

QString TTransptDao::EstadoDaTransportadora(const QString& CodTranspt)
{
    TSQLQuery q(Conexao());
    // The CAST gives the parameter its own type, text of up to 60 characters, instead of one taken
    // from the column.
    q.SQL() << QStringLiteral("Select Estado") << QStringLiteral("From Transpt")
            << QStringLiteral("Where CodTranspt = CAST(:PCodTranspt AS VARCHAR(60))");
    q.ParamByName(QStringLiteral("PCodTranspt")).SetAsString(CodTranspt);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ESTADO")).AsString();
}

// There is no parameter to bind, so the query opens as soon as its text is replaced; the caller
// reads the rows and closes it.
void TTransptDao::AbreParaEscolha(TSQLQuery& Query)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT codtranspt, nome, transporteproprio, inscest FROM transpt  ORDER BY nome");
    Query.Open();
}
