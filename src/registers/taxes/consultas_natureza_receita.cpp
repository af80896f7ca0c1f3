/*
 * Asks whether at least one CLASFISC row carries the given code in CODNATRECEITA, passing it as a
 * bound value.
 */
#include "registers/taxes/consultas_natureza_receita.h"

#include "core/db/sql_direto.h"

bool TConsultasNaturezaReceita::UsadaPorClassificacao(const QString& CodNatReceita)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT CODCLASFIS FROM CLASFISC WHERE CODNATRECEITA = :CODNATREC"),
                           {{QStringLiteral("CODNATREC"), CodNatReceita}});
}
