/*
 * Adds the two select texts to the caller's queries without clearing or opening them, so each
 * query should arrive with no text.
 */
#include "rotinas/impressao/consultas_impressao.h"

#include "core/db/sql_query.h"

void TConsultasImpressao::PreparaRelatorP(TSQLQuery& Query)
{
    Query.SQL() << QStringLiteral(
        "Select * From RelatorP Where Sistema = :Sistema and OpcaoMenu = :OpcaoMenu and ConfigLocal = :ConfigLocal");
}

void TConsultasImpressao::PreparaRlPadrao(TSQLQuery& Query)
{
    Query.SQL() << QStringLiteral("Select * From RlPadrao");
}
