#include "access/login/consultas_login.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

int TConsultasLogin::SaldosIniciaisCaixa(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Count(*) As Total From SaldoSt")
            << QStringLiteral("Where CodEmpresa = :CODEMPRESA and SaldoInicial = 'S'");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
}
