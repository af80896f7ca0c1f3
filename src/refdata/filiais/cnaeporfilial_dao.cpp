#include "refdata/filiais/cnaeporfilial_dao.h"

#include "core/db/sql_query.h"
#include "core/db/field.h"

bool TCnaeporfilialDao::Existe(const QString& CodEmpresa, const QString& CodigoCnae)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODIGOCNAE FROM CNAEPORFILIAL WHERE CODEMPRESA = :CODEMPRESA AND "
                              "CODIGOCNAE = :CODIGOCNAE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODIGOCNAE")).SetAsString(CodigoCnae);
    q.Open();
    return !q.IsEmpty();
}

// Used by the entry form's opening (TGravacaoCabecalhoDigEmNf).
bool TCnaeporfilialDao::FilialTemCnae(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM CNAEPORFILIAL WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}
