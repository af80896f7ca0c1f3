/*
 * Reads the PARAECOM row of a branch, matching the code exactly as given.
 */
#include "params/vendas/paraecom.h"

#include "core/db/sql_connection.h"

TParaecomDAO::TParaecomDAO(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAECOM")) {}

std::unique_ptr<TParaecom> TParaecomDAO::Busca(const QString& Codempresa)
{
    auto paraecom = Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESAECOM = :PCODEMPRESAECOM"),
                                          {{QStringLiteral("PCODEMPRESAECOM"), Codempresa}}));
    // Callers can read the result without a null test.
    return paraecom ? std::move(paraecom) : std::make_unique<TParaecom>();
}
