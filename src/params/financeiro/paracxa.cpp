/*
 * Reads the first PARACXA row and updates its two customer-credit accounts.
 */
#include "params/financeiro/paracxa.h"

#include "core/db/sql_connection.h"

TParacxaDao::TParacxaDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARACXA")) {}

std::unique_ptr<TParacxa> TParacxaDao::Busca()
{
    return Primeiro();
}

void TParacxaDao::GravaContasCredito(const QString& ContaInclui, const QString& ContaExclui)
{
    // Both columns go in one call, so an empty argument is passed on too and does not mean "keep
    // the current account".
    AtualizarColunas({{QStringLiteral("CONTAINCLUIBAIXACREDITO"), ContaInclui},
                      {QStringLiteral("CONTAEXCLUIBAIXACREDITO"), ContaExclui}});
}
