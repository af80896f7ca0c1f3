/*
 * Answers questions about product grades from PRODGRADE in two ways. Whole rows go through the
 * inherited reader, which fills TProdgrade objects from a condition with bound values. Single
 * columns and yes/no answers run a short query of their own on the same connection. No result is
 * kept between calls, so each answer reflects the table at that moment.
 */
#include "model/produto/grades/prodgrade_dao.h"
#include "core/db/sql_query.h"

#include "core/db/sql_query.h"

namespace grades {

// CODPROD and CODGRADE together are handed to the base class as the row's key, the same pair
// RetornaGrade filters by.
TProdgradeDaoImpl::TProdgradeDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODGRADE"), {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")})
{
}

std::unique_ptr<TColProdgrade> TProdgradeDaoImpl::RetornaGrades(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColProdgrade>();
    // Acrescentar's count decides the result: zero rows give nullptr, so callers must test the
    // pointer before they use the list.
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TColProdgrade> TProdgradeDaoImpl::RetornaGradesProduto(const QString& CodProd, bool SoGradeBaixar)
{
    QString texto = QStringLiteral("CODPROD = :CODPROD");
    // Rows without a write-off grade drop out whether the column holds null or an empty string.
    if (SoGradeBaixar)
        texto += QStringLiteral(" AND CODGRADEBAIXAR IS NOT NULL AND CODGRADEBAIXAR <> ''");
    auto lista = std::make_unique<TColProdgrade>();
    if (Acrescentar(*lista, TCondicaoSQL(texto, {{QStringLiteral("CODPROD"), CodProd}}), QStringLiteral("CODGRADE"))
        == 0)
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
    // The optional keeps "no such row" apart from a row whose code was read.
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
    // A missing row, a null barcode and a blank one all end as empty text, so the caller cannot
    // tell them apart.
    const QString codigo = q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return codigo;
}

// The invoice entry form's item rules (invoicing/entryform/items).
QStringList grades::TProdgradeDaoImpl::GradesAtivas(const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :P AND ATIVA = 'S' ORDER BY CODGRADE");
    q.ParamByName(QStringLiteral("P")).Value = QVariant(CodProd);
    QStringList grades;
    for (q.Open(); !q.Eof(); q.Next())
        grades << q.FieldByName(QStringLiteral("CODGRADE")).Value().toString();
    q.Close();
    return grades;
}

bool grades::TProdgradeDaoImpl::GradeAtiva(const QString& CodProd, const QString& CodGrade)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G AND ATIVA = :A");
    q.ParamByName(QStringLiteral("P")).Value = QVariant(CodProd);
    q.ParamByName(QStringLiteral("G")).Value = QVariant(CodGrade);
    q.ParamByName(QStringLiteral("A")).Value = QVariant(QStringLiteral("S"));
    q.Open();
    // The query already demands the active mark, so finding a row is the whole answer; an inactive
    // grade and a missing one both give false.
    const bool ativa = !q.Eof();
    q.Close();
    return ativa;
}
