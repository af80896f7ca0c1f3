/*
 * Looks up which of four candidate CFOPs are tied to a tax code or to a product. The two tax code
 * searches differ only in table and column and share ligacoes, which runs the text and collects
 * the codes; the product search reads two columns of one row instead.
 */
#include "model/fiscal/notas/consultas_cfop.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"

namespace {

const QString kCfopCandidatos = QStringLiteral("(:CFOP1, :CFOP2, :CFOP3, :CFOP4)");

void cfopBindCandidatos(TSQLQuery& q, const TConsultasCfop::TCandidatos& Candidatos)
{
    // Markers count from 1 and the array from 0: Candidatos[0] goes to :CFOP1, Candidatos[3] to
    // :CFOP4.
    for (int i = 0; i < 4; ++i)
        q.ParamByName(QStringLiteral("CFOP%1").arg(i + 1)).SetAsString(Candidatos[size_t(i)]);
}

}  // namespace

QStringList TConsultasCfop::ligacoes(const QString& Sql, const QString& Codigo, const TCandidatos& Candidatos)
{
    // Sql must contain :CODIGO and the four candidate markers, and return a CFOP column.
    TSQLQuery q(conexao_);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Codigo);
    cfopBindCandidatos(q, Candidatos);
    q.Open();
    QStringList encontrados;
    for (; !q.Eof(); q.Next())
        encontrados << q.FieldByName(QStringLiteral("CFOP")).AsString().trimmed();
    q.Close();
    return encontrados;
}

QStringList TConsultasCfop::LigacoesCsosn(const QString& Csosn, const TCandidatos& Candidatos)
{
    return ligacoes(QStringLiteral("SELECT CFOP FROM CSOSN_CFOP WHERE CSOSN = :CODIGO AND CFOP IN ") + kCfopCandidatos
                        + QStringLiteral(" ORDER BY CFOP"),
                    Csosn, Candidatos);
}

QStringList TConsultasCfop::LigacoesCst(const QString& Cst, const TCandidatos& Candidatos)
{
    return ligacoes(QStringLiteral("SELECT CFOP FROM CST_CFOP WHERE CODTRIBUT = :CODIGO AND CFOP IN ") + kCfopCandidatos
                        + QStringLiteral(" ORDER BY CFOP"),
                    Cst, Candidatos);
}

QStringList TConsultasCfop::CfopsDoProduto(const QString& CodProd, const TCandidatos& Candidatos)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CFOPDENTROUF, CFOPFORAUF FROM PRODUTO WHERE CODPROD = :CODIGO AND "
                              "(CFOPDENTROUF IN ") + kCfopCandidatos + QStringLiteral(" OR CFOPFORAUF IN ")
                   + kCfopCandidatos + QStringLiteral(") ORDER BY CFOPDENTROUF, CFOPFORAUF");
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(CodProd);
    cfopBindCandidatos(q, Candidatos);
    q.Open();
    QStringList encontrados;
    // Only the first row counts. One matching column is enough to select it, yet both are
    // returned: with 5102 as candidate, a product holding 5102 and 6102 gives both, inside the
    // state first.
    if (!q.Eof()) {
        for (const char* coluna : {"CFOPDENTROUF", "CFOPFORAUF"}) {
            const TField& f = q.FieldByName(QLatin1String(coluna));
            if (!f.IsNull() && !f.AsString().trimmed().isEmpty())
                encontrados << f.AsString().trimmed();
        }
    }
    q.Close();
    return encontrados;
}
