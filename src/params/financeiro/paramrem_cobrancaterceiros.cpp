/*
 * Finds the outsourced collector of one slip account by its full four-part key, leaving the
 * reading of the row to the base class.
 */
#include "params/financeiro/paramrem_cobrancaterceiros.h"

#include "core/db/sql_connection.h"

TParamrem_CobrancaterceirosDao::TParamrem_CobrancaterceirosDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARAMREM_COBRANCATERCEIROS"))
{
}

std::unique_ptr<TParamrem_Cobrancaterceiros>
TParamrem_CobrancaterceirosDao::RetornarCobrancaTerceiros(const QString& Codempresa, const QString& Codbanco,
                                                         const QString& Agencia, const QString& Conta)
{
    // An empty bank, agency or account is compared as it stands, not dropped from the condition as
    // TParamremDao::Lista does, so callers must pass all four parts.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODBANCO = :CODBANCO AND "
                                                "AGENCIA = :AGENCIA AND CONTA = :CONTA"),
                                 {{QStringLiteral("CODEMPRESA"), Codempresa},
                                  {QStringLiteral("CODBANCO"), Codbanco},
                                  {QStringLiteral("AGENCIA"), Agencia},
                                  {QStringLiteral("CONTA"), Conta}}));
}
