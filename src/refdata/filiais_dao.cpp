#include "refdata/filiais_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

std::unique_ptr<TFiliais> TFiliaisDao::Busca(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA ");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return MapeiaFilial(q);
}

std::unique_ptr<TFiliais> TFiliaisDao::MapeiaFilial(TSQLQuery& Query)
{
    if (Query.IsEmpty())
        return nullptr;
    auto filial = std::make_unique<TFiliais>();
    filial->SetCodempresa(Query.FieldByName(QStringLiteral("CODEMPRESA")).AsString());
    filial->SetNomeempresa(Query.FieldByName(QStringLiteral("NOMEEMPRESA")).AsString());
    filial->SetCgc(Query.FieldByName(QStringLiteral("CGC")).AsString());
    return filial;
}

void TFiliaisDao::RetornaCnpj(const QString& CodEmpresa, QString& Cnpj)
{
    Cnpj.clear();
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FILIAIS.CGC                     FROM FILIAIS                           "
                              "WHERE FILIAIS.CODEMPRESA = :CODEMPRESA ");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    if (!q.IsEmpty())
        Cnpj = q.FieldByName(QStringLiteral("CGC")).AsString();
}
