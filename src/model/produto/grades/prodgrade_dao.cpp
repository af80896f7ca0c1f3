#include "model/produto/grades/prodgrade_dao.h"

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

}  // namespace grades
