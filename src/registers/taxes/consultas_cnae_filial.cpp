/*
 * Reads the CNAE table into code and description pairs in code order, trimmed so that padding
 * blanks cannot defeat an exact comparison with a code.
 */
#include "registers/taxes/consultas_cnae_filial.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

QList<QPair<QString, QString>> TConsultasCNAEFilial::Cnaes()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODIGOCNAE, DESCRICAO FROM CNAE ORDER BY CODIGOCNAE");
    q.Open();
    QList<QPair<QString, QString>> cnaes;
    for (; !q.Eof(); q.Next())
        cnaes.append({q.FieldByName(QStringLiteral("CODIGOCNAE")).AsString().trimmed(),
                      q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed()});
    return cnaes;
}
