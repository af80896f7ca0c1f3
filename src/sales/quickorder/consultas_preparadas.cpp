/*
 * Keeps one query object per distinct SQL text, created on first use and deleted with the holder,
 * and runs it again with new values on later calls.
 */
#include "sales/quickorder/consultas_preparadas.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

TConsultasPreparadas::~TConsultasPreparadas() { qDeleteAll(consultas_); }

TSQLQuery& TConsultasPreparadas::Consulta(const QString& Sql)
{
    // operator[] inserts a null pointer for a text not seen before, and the reference lets the new
    // query be stored in that same entry.
    TSQLQuery*& q = consultas_[Sql];
    if (!q) {
        q = new TSQLQuery(conexao_);
        q->SQL() << Sql;
    }
    return *q;
}

TSQLQuery& TConsultasPreparadas::Abrir(const QString& Sql, const Valores& Parametros)
{
    TSQLQuery& q = Consulta(Sql);
    // An earlier call with this text may have left the query open, so a reference from that call
    // now shows the new rows.
    q.Close();
    consultaFatura::vincula(q, Parametros);
    q.Open();
    return q;
}

QVariant TConsultasPreparadas::Valor(const QString& Sql, const Valores& Parametros)
{
    TSQLQuery& q = Abrir(Sql, Parametros);
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    // The value is copied out before closing, so no cursor stays open between calls.
    q.Close();
    return v;
}

int TConsultasPreparadas::Executar(const QString& Sql, const Valores& Parametros)
{
    TSQLQuery& q = Consulta(Sql);
    consultaFatura::vincula(q, Parametros);
    q.ExecSQL();
    return q.RowsAffected();
}
