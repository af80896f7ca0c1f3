#include "model/produto/grades/prodgrade_dao.h"
#include "core/db/sql_query.h"

#include "core/db/sql_query.h"

namespace grades {

TProdgradeDaoImpl::TProdgradeDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODGRADE"), {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")})
{
}

std::unique_ptr<TColProdgrade> TProdgradeDaoImpl::RetornaGrades(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColProdgrade>();
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TProdgrade> TProdgradeDaoImpl::RetornaGrade(const QString& CodProd, const QString& CodGrade)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                                 {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODGRADE"), CodGrade}}));
}

std::unique_ptr<TProdgrade> TProdgradeDaoImpl::RetornaGradePorCodBarra(const QString& CodBarra)
{
    return Primeiro(
        TCondicaoSQL(QStringLiteral("CODBARRA = :CODBARRA"), {{QStringLiteral("CODBARRA"), CodBarra}}));
}

std::optional<QString> TProdgradeDaoImpl::GradeDoProduto(const QString& CodProd, const QString& CodGrade)
{
    TSQLQuery pg(Conexao());
    pg.SQL() << QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G");
    pg.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    pg.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    pg.Open();
    if (pg.IsEmpty())
        return std::nullopt;
    return pg.Fields(0).AsString();
}

}  // namespace grades

QString grades::TProdgradeDaoImpl::RetornaCodigoBarra(const QString& CodProd, const QString& CodGrade)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODBARRA FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G");
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    q.Open();
    const QString codigo = q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return codigo;
}
