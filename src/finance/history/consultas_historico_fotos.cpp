/*
 * Reads a customer's photos into memory as raw bytes, in the order of SEQUENCIA.
 */
#include "finance/history/consultas_historico_fotos.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

QList<QByteArray> TConsultasHistoricoFotos::FotosCliente(const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT FOTO FROM FOTOCLIENTE WHERE CODCLIENTE = :CODCLIENTE ORDER BY SEQUENCIA"_s;
    q.ParamByName(u"CODCLIENTE"_s).SetAsString(CodCliente);
    q.Open();
    QList<QByteArray> r;
    // No rows gives an empty list; without Next the loop would never leave the first photo.
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(u"FOTO"_s).AsBytes();
    q.Close();
    return r;
}
