/*
 * Supplies the grades side of the product register: stored grade codes, movements that refer to
 * them, prices per grade and kit membership. The two price queries differ in where the cost comes
 * from but return the same column names, so one helper turns either result into grid rows. Grade
 * "0000" has a special place here: it is the COMPPROD row holding the product's own cost, and the
 * grade looked for in the movement check per branch. Nothing is kept between calls except the
 * connection.
 */
#include "registers/products/consultas_produtos_grades.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QStringList TConsultasProdutosGrades::GradesGravadas(const QString& CodProd)
{
    QStringList r;
    // There is no ATIVA filter, so inactive grades are listed too, unlike in the price queries
    // below.
    for (const QVariant& v : db::ValoresColuna(
             conexao_, u"SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :CODPROD ORDER BY CODGRADE"_s,
             {{u"CODPROD"_s, CodProd}}))
        r << v.toString();
    return r;
}

bool TConsultasProdutosGrades::ExisteMovimentoGrades(const QString& CodProd, const QStringList& Grades)
{
    // One query runs per grade and the loop ends at the first movement: for "0001", "0002" and
    // "0003" with a movement in "0002", the third is never queried. An empty list returns false
    // without touching the database.
    for (const QString& g : Grades) {
        if (db::ExisteLinha(conexao_,
                            u"SELECT FIRST 1 1 FROM MVGERAL WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE"_s,
                            {{u"CODPROD"_s, CodProd}, {u"CODGRADE"_s, g}}))
            return true;
    }
    return false;
}

bool TConsultasProdutosGrades::ExisteMovimentoGradesEmpresa(const QString& CodProd, const QString& CodEmpresa)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM MVGERAL WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                           u"AND CODGRADE = '0000'"_s,
                           {{u"CODEMPRESA"_s, CodEmpresa}, {u"CODPROD"_s, CodProd}});
}

namespace {

// Relies on the aliases CUSTO, MEDIO and GRADE being present in both price queries. GRADE is the
// price of the grade here, not its code, which comes from CODGRADE.
QList<TPrecoGradeGravado> consultasGradesLinhasPreco(const QList<QVariantHash>& Linhas)
{
    QList<TPrecoGradeGravado> r;
    for (const QVariantHash& l : Linhas)
        r << TPrecoGradeGravado{db::TextoDaLinha(l, u"CODGRADE"_s), db::TextoDaLinha(l, u"DESCRICAO"_s),
                                db::RealDaLinha(l, u"CUSTO"_s), db::RealDaLinha(l, u"MEDIO"_s),
                                db::RealDaLinha(l, u"GRADE"_s)};
    return r;
}

}  // namespace

QList<TPrecoGradeGravado> TConsultasProdutosGrades::PrecosGradeEspecial(const QString& CodProd,
                                                                        const QString& CodEmpresa)
{
    // The cost comes from the single "0000" row of the branch, so every grade shows the same one:
    // with a cost of 10 and grade prices of 12 and 15, the rows are 10/12 and 10/15. The branch
    // and grade tests belong in the ON clause; in WHERE they would drop all grades of a product
    // with no cost row, which now show 0.
    return consultasGradesLinhasPreco(db::TodasLinhas(
        conexao_,
        u"SELECT PG.CODGRADE, G.DESCRICAO, COALESCE(C.PRECOCUSTO, 0) AS CUSTO, COALESCE(C.PRECOMEDIO, 0) AS MEDIO, "
        u"COALESCE(PG.PRECOGRADE, 0) AS GRADE FROM PRODGRADE PG "
        u"LEFT JOIN GRADE G ON G.CODGRADE = PG.CODGRADE "
        u"LEFT JOIN COMPPROD C ON C.CODPROD = PG.CODPROD AND C.CODEMPRESA = :CODEMPRESA AND C.CODGRADE = '0000' "
        u"WHERE PG.CODPROD = :CODPROD AND PG.ATIVA = 'S' ORDER BY PG.CODGRADE"_s,
        {{u"CODEMPRESA"_s, CodEmpresa}, {u"CODPROD"_s, CodProd}}));
}

QList<TPrecoGradeGravado> TConsultasProdutosGrades::PrecosGradeComum(const QString& CodProd,
                                                                     const QString& CodEmpresa)
{
    // Starts from COMPPROD, so each grade brings its own cost and a grade with no row in the
    // branch is absent. Although PRODGRADE is LEFT joined, the ATIVA test in WHERE rejects null
    // matches, so cost rows without an active PRODGRADE entry are left out as well.
    return consultasGradesLinhasPreco(db::TodasLinhas(
        conexao_,
        u"SELECT C.CODGRADE, G.DESCRICAO, COALESCE(C.PRECOCUSTO, 0) AS CUSTO, COALESCE(C.PRECOMEDIO, 0) AS MEDIO, "
        u"COALESCE(PG.PRECOGRADE, 0) AS GRADE FROM COMPPROD C "
        u"LEFT JOIN PRODGRADE PG ON PG.CODPROD = C.CODPROD AND PG.CODGRADE = C.CODGRADE "
        u"LEFT JOIN GRADE G ON G.CODGRADE = C.CODGRADE "
        u"WHERE C.CODPROD = :CODPROD AND C.CODEMPRESA = :CODEMPRESA AND PG.ATIVA = 'S' ORDER BY C.CODGRADE"_s,
        {{u"CODEMPRESA"_s, CodEmpresa}, {u"CODPROD"_s, CodProd}}));
}

QString TConsultasProdutosGrades::DescricaoGrade(const QString& CodGrade)
{
    return db::PrimeiroValor(conexao_, u"SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE"_s,
                             {{u"CODGRADE"_s, CodGrade}})
        .toString();
}

QString TConsultasProdutosGrades::DescricaoSubgrade(const QString& CodSubgrade)
{
    // FIRST 1 keeps the result to one description even if several rows share the sub-code.
    return db::PrimeiroValor(conexao_,
                             u"SELECT FIRST 1 DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :CODSUBGRADE"_s,
                             {{u"CODSUBGRADE"_s, CodSubgrade}})
        .toString();
}

double TConsultasProdutosGrades::PrecoMedioGrade(const QString& CodProd, const QString& CodEmpresa,
                                                 const QString& CodGrade)
{
    // A stored null also converts to 0, so the caller cannot tell a missing cost from a cost of
    // zero.
    return db::PrimeiroValor(conexao_,
                             u"SELECT PRECOMEDIO FROM COMPPROD WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA "
                             u"AND CODGRADE = :CODGRADE"_s,
                             {{u"CODPROD"_s, CodProd}, {u"CODEMPRESA"_s, CodEmpresa}, {u"CODGRADE"_s, CodGrade}})
        .toDouble();
}

bool TConsultasProdutosGrades::EhKit(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM KITPADRAO WHERE CODKIT = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

// Reads the same table as EhKit through its other column; the two are independent, so a product
// can be both a kit and a component of another.
bool TConsultasProdutosGrades::EhComponenteKit(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM KITPADRAO WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}
