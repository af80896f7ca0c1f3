/*
 * Gathers eleven parameters from five tables in a single round trip and returns them as a list of
 * texts, identified only by position.
 */
#include "params/financeiro/consultas_parametros_titulos.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

namespace {

// Each table's first row, as its full read takes it; a table without a row
// gives nulls.
const QString kSqlParametrosTitulos = QStringLiteral(
    "SELECT C.LIQUIDARDOCAVISTAREC, C.USARLOG, C.DADOSOFTALMOLOGICOSCLI, C.GRAVARRECEITAS, "
    "C.HABILITACAMPOSINTEGCONDPAG, C.LIQUIDARDOCAVISTAPAGAR, T.IMPVENCTONFSEMCR, F.CARTCARTAO, F.TPDOCPDVCART, "
    "R.OPENTDOCREC, P.OPENTDOCPAGAR FROM RDB$DATABASE "
    "LEFT JOIN (SELECT FIRST 1 LIQUIDARDOCAVISTAREC, USARLOG, DADOSOFTALMOLOGICOSCLI, GRAVARRECEITAS, "
    "HABILITACAMPOSINTEGCONDPAG, LIQUIDARDOCAVISTAPAGAR FROM PARACAD) C ON 1 = 1 "
    "LEFT JOIN (SELECT FIRST 1 IMPVENCTONFSEMCR FROM PARATLM) T ON 1 = 1 "
    "LEFT JOIN (SELECT FIRST 1 CARTCARTAO, TPDOCPDVCART FROM PARAFAT) F ON 1 = 1 "
    "LEFT JOIN (SELECT FIRST 1 OPENTDOCREC FROM PARAREC) R ON 1 = 1 "
    "LEFT JOIN (SELECT FIRST 1 OPENTDOCPAGAR FROM PARAPAG) P ON 1 = 1");

}  // namespace

// RDB$DATABASE has exactly one row and each joined subquery at most one, so the statement always
// gives one row, even with all five tables empty. That is why the end of the data is not tested.
QStringList TConsultasParametrosTitulos::Valores(TCustomConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << kSqlParametrosTitulos;
    q.Open();
    QStringList valores;
    // The 11 must match the SELECT list, whose order callers rely on: 0 is LIQUIDARDOCAVISTAREC, 7
    // is CARTCARTAO, 10 is OPENTDOCPAGAR.
    for (int i = 0; i < 11; ++i)
        valores << q.Fields(i).AsString();
    return valores;
}
