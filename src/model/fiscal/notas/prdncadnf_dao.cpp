#include "model/fiscal/notas/prdncadnf_dao.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

void TPrdncadnfDao::Insere(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                           const QString& CodProd, const QString& DescricaoNova, const QString& ReferenciaNova)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO PRDNCADNF (CODEMPRESA, NUMNF, SERIE, CODPROD, DESCRICAONOVA, "
                              "REFERENCIANOVA) VALUES (:E, :N, :S, :P, :D, :R)");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("D")).SetAsString(DescricaoNova);
    q.ParamByName(QStringLiteral("R")).SetAsString(ReferenciaNova);
    q.ExecSQL();
}

std::optional<std::pair<QString, QString>> TPrdncadnfDao::Alteracao(const QString& CodEmpresa, const QString& NumNf,
                                                                    const QString& Serie, const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DESCRICAONOVA, REFERENCIANOVA FROM PRDNCADNF WHERE CODEMPRESA = :E AND NUMNF = :N "
                              "AND SERIE = :S AND CODPROD = :P");
    q.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("N")).Value = NumNf;
    q.ParamByName(QStringLiteral("S")).Value = Serie;
    q.ParamByName(QStringLiteral("P")).Value = CodProd;
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("DESCRICAONOVA")).AsString(),
                          q.FieldByName(QStringLiteral("REFERENCIANOVA")).AsString());
}

void TPrdncadnfDao::ExcluiDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM PRDNCADNF WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNf}, {QStringLiteral("S"), Serie}});
}
