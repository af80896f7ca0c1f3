#include "params/faturamento/alerta_certificado.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QDateTime>

TAlertaCertificado LeAlertaCertificado(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NRODIASALERTACERT, DATALERTACERT FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    TAlertaCertificado r;
    if (q.Eof())
        return r;
    r.Dias = q.Fields(0).AsInteger();
    if (!q.Fields(1).IsNull())
        r.Confirmado = q.Fields(1).AsDateTime().date();
    return r;
}

void GravaAlertaCertificado(TSQLConnection* Conexao, const QString& CodEmpresa, const QDate& Data)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE PARANFE SET DATALERTACERT = :PDATAMOV WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("PDATAMOV")).SetAsDateTime(QDateTime(Data, QTime()));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
    TCacheExecucao::Esquecer(QStringLiteral("PARANFE|"));
}
