#include "core/interface/video_treinamento.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

void PRetornaVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm, QString& URL)
{
    URL.clear();
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT URL_VIDEO FROM VIDEOS_TREINAMENTO WHERE NOME_FORM = :PNOMEFORM");
    q.ParamByName(QStringLiteral("PNOMEFORM")).SetAsString(NomeForm);
    q.Open();
    if (!q.IsEmpty())
        URL = q.FieldByName(QStringLiteral("URL_VIDEO")).AsString();
}
