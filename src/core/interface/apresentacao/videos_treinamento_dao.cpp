#include "core/interface/apresentacao/videos_treinamento_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

QString TVideosTreinamentoDao::UrlDoForm(TSQLConnection* Conexao, const QString& NomeForm)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT URL_VIDEO FROM VIDEOS_TREINAMENTO WHERE NOME_FORM = :PNOMEFORM");
    q.ParamByName(QStringLiteral("PNOMEFORM")).SetAsString(NomeForm);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("URL_VIDEO")).AsString();
}
