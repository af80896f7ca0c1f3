/*
 * Runs single-condition product lookups on the caller's query, which stays open so that the found
 * row can be read from it.
 */
#include "core/negocio/consultas_produto.h"

#include "core/db/sql_query.h"

namespace {

// Condicao must carry its own Where, since the active filter is appended with And, and must name
// the parameter given in Parametro.
bool abre(TSQLQuery& Query, const QString& Condicao, const QString& Parametro, const QString& Valor, bool SomenteAtivos)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("Select * From Produto") << Condicao;
    // A null Ativo does not satisfy <> 'N' in SQL, so such products are left out along with the
    // inactive ones.
    if (SomenteAtivos)
        Query.SQL() << QStringLiteral(" And Ativo <> 'N' ");
    Query.ParamByName(Parametro).Value = Valor;
    Query.Open();
    return !Query.IsEmpty();
}

}  // namespace

bool TConsultasProduto::AbrePorCodigo(TSQLQuery& Query, const QString& CodProd, bool SomenteAtivos)
{
    return abre(Query, QStringLiteral("Where CodProd = :PCodProd"), QStringLiteral("PCodProd"), CodProd, SomenteAtivos);
}

bool TConsultasProduto::AbrePorReferencia(TSQLQuery& Query, const QString& Referencia, bool SomenteAtivos)
{
    return abre(Query, QStringLiteral("Where ReFerencia = :PReferencia"), QStringLiteral("PReferencia"), Referencia,
                SomenteAtivos);
}

bool TConsultasProduto::AbrePorRefFabricante(TSQLQuery& Query, const QString& RefFabricante, bool SomenteAtivos)
{
    return abre(Query, QStringLiteral("Where RefFabricante = :PRefFabricante"), QStringLiteral("PRefFabricante"),
                RefFabricante, SomenteAtivos);
}

QString TConsultasProduto::CodigoDaGrade(TSQLQuery& Query, const QString& CodBarra)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("select ProdGrade.codprod from prodgrade where prodgrade.codbarra = :CodBarra");
    Query.ParamByName(QStringLiteral("CodBarra")).Value = CodBarra;
    Query.Open();
    // Only the first match is returned. The query is left open on ProdGrade, so the product's own
    // columns need a further lookup with this code.
    return Query.IsEmpty() ? QString() : Query.FieldByName(QStringLiteral("CODPROD")).AsString();
}
