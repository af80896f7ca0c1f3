/*
 * Lists the schema file names of one document type and layout version with a single query on the
 * caller's connection.
 */
#include "params/faturamento/paranfexsd.h"

#include "core/db/sql_query.h"

QStringList FArquivosXsdDocumento(TCustomConnection* Conexao, const QString& TipoArquivo, const QString& VersaoXML)
{
    TSQLQuery q(Conexao);
    // ORDEM is only sorted on, not returned, so the position in the list is all that tells the
    // caller the sequence.
    q.SQL() << QStringLiteral("SELECT NOMEARQUIVO FROM PARANFEXSD WHERE TIPOARQUIVO = :TIPOARQUIVO "
                              "AND VERSAOXML = :VERSAOXML ORDER BY ORDEM");
    q.ParamByName(QStringLiteral("TIPOARQUIVO")).SetAsString(TipoArquivo);
    q.ParamByName(QStringLiteral("VERSAOXML")).SetAsString(VersaoXML);
    q.Open();
    QStringList arquivos;
    for (; !q.Eof(); q.Next())
        arquivos << q.FieldByName(QStringLiteral("NOMEARQUIVO")).AsString().trimmed();
    q.Close();
    return arquivos;
}
