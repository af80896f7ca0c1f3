/*
 * Turns a grade code and its kind into one description, choosing between a fixed text, a single
 * GRADE row and a pair of sub-grades. The kinds here are 3, 4 and 5, a different numbering from
 * the 1 to 3 used by TProdGrade.
 */
#include "model/produto/grades/descricao_grade.h"

#include "core/db/sql_connection.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/grades/grade_dao.h"
#include "refdata/grades/subgrade.h"
#include "refdata/grades/subgrade_dao.h"

namespace {

const QString kDescricaoGradePadrao = QStringLiteral("GRADE PADRÃO");

}  // namespace

void PRetornaDescricaoGrade(const QString& CodGrade, int TipoGrade, TSQLConnection* Conexao, QString& Descricao)
{
    // Clearing before any query keeps the caller's previous text from surviving a failed lookup.
    Descricao.clear();
    try {
        if (TipoGrade == 3 || TipoGrade == 4) {
            // The standard text is only a fallback: a GRADE row registered as "0000" replaces it
            // just below.
            if (CodGrade == QLatin1String("0000"))
                Descricao = kDescricaoGradePadrao;
            if (const auto grade = grades::TGradeDaoImpl(Conexao).RetornarPorCodigo(CodGrade))
                Descricao = grade->GetDescricao();
        } else if (TipoGrade == 5) {
            grades::TSubgradeDaoImpl subgrades(Conexao);
            const auto primeira = subgrades.Busca(CodGrade.mid(0, 2));
            // mid stops at the end of the string, so a four-character code such as "0102" gives
            // "01" and "02".
            const auto segunda = subgrades.Busca(CodGrade.mid(2, 4));
            const QString a = primeira ? primeira->GetDescsubgrade() : QString();
            const QString b = segunda ? segunda->GetDescsubgrade() : QString();
            // The order depends on the first sub-grade alone: with division type 1 the result is a
            // then b, otherwise b then a. If the first one is missing, the text is b followed by a
            // blank; if both are missing, it is a single blank.
            Descricao = primeira && primeira->GetTipodivisao() == 1 ? a + QLatin1Char(' ') + b
                                                                     : b + QLatin1Char(' ') + a;
        } else {
            Descricao = kDescricaoGradePadrao;
        }
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um problema ao consultar a descrição da grade.\r"), e);
    }
}
