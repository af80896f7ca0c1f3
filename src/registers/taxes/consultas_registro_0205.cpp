/*
 * Reads a product's grade type, its grade rows and the text of single subgrades, with one
 * parameterised query per call and no result kept between calls.
 */
#include "registers/taxes/consultas_registro_0205.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

int TConsultasRegistro0205::TipoGrade(const QString& CodProd)
{
    const QVariant grade = db::PrimeiroValor(conexao_, u"SELECT GRADE FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
                                             {{u"CODPROD"_s, CodProd}});
    return grade.isNull() ? 0 : grade.toInt();
}

QList<TConsultasRegistro0205::Grade> TConsultasRegistro0205::GradesDoProduto(const QString& CodProd)
{
    QList<Grade> grades;
    // The LEFT JOIN keeps PRODGRADE rows whose code GRADE lacks. TEMGRADE is the code from the
    // joined side, so a null there means no match, which a blank DESCRICAO alone could not tell.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        u"SELECT PG.CODGRADE, G.CODGRADE AS TEMGRADE, G.DESCRICAO FROM PRODGRADE PG "
        u"LEFT JOIN GRADE G ON G.CODGRADE = PG.CODGRADE WHERE PG.CODPROD = :CODPROD ORDER BY PG.CODGRADE"_s,
        {{u"CODPROD"_s, CodProd}});
    for (const QVariantHash& l : linhas) {
        Grade g;
        g.codGrade = db::TextoDaLinha(l, u"CODGRADE"_s).trimmed();
        g.temDescricao = !l.value(u"TEMGRADE"_s).isNull();
        g.descricao = db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed();
        grades << g;
    }
    return grades;
}

bool TConsultasRegistro0205::DescricaoSubgrade(const QString& CodSubgrade, int TipoDivisao, QString& Descricao)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_, u"SELECT DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :CODSUBGRADE AND TIPODIVISAO = :TIPODIVISAO"_s,
        {{u"CODSUBGRADE"_s, CodSubgrade}, {u"TIPODIVISAO"_s, TipoDivisao}});
    // Without a row Descricao keeps the caller's value; a row with a blank description returns
    // true and empties it.
    if (linha.isEmpty())
        return false;
    Descricao = db::TextoDaLinha(linha, u"DESCSUBGRADE"_s).trimmed();
    return true;
}
