/*
 * Reads Firebird number generators for the slip ranges, either the one built from a branch code or
 * one named by the caller, whose existence can be tested first.
 */
#include "invoicing/issuing/printing/consultas_boletos_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

qint64 TConsultasBoletosFatura::GeradorNossoNumeroHSBC(const QString& Filial)
{
    // A step of 0 returns the current value without advancing it.
    return db::PrimeiroValor(conexao_, QStringLiteral("Select Gen_ID (G_NNUMEROHSBC%1,0) NossoNumero From "
                                                      "RDB$DATABASE")
                                           .arg(Filial))
        .toLongLong();
}

bool TConsultasBoletosFatura::ExisteGerador(const QString& Nome)
{
    // The name is bound here as data, so it must match the stored spelling, which is upper case
    // for unquoted names.
    TSQLQuery existe(conexao_);
    existe.SQL() << QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :NOME");
    existe.ParamByName(QStringLiteral("NOME")).SetAsString(Nome);
    existe.Open();
    return !existe.Eof();
}

qint64 TConsultasBoletosFatura::ValorGerador(const QString& Nome)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT GEN_ID(%1, 0) AS VALOR FROM RDB$DATABASE").arg(Nome);
    q.Open();
    return q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}
