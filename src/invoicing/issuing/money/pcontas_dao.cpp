/*
 * Looks up single cash accounts in PCONTAS by their exact code, with a further condition on code
 * length or nature.
 */
#include "invoicing/issuing/money/pcontas_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

QVariant TPcontasDao::ContaAnalitica(const QString& ContaCx)
{
    // The length test turns away group accounts: "1010001" can be found, "1010" cannot, even when
    // it exists.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT CONTACX FROM PCONTAS WHERE CHAR_LENGTH(TRIM(CONTACX)) = 7 AND "
                                            "CONTACX = :CONTACX"),
                             {{QStringLiteral("CONTACX"), ContaCx}});
}

bool TPcontasDao::LeContaDaNatureza(const QString& ContaCx, const QString& Dc, QString& Conta)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CONTACX FROM PCONTAS WHERE CONTACX = :C AND DC = :DC");
    q.ParamByName(QStringLiteral("C")).SetAsString(ContaCx);
    q.ParamByName(QStringLiteral("DC")).SetAsString(Dc);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Conta is written only on success; on false the caller's value stays as it was.
    Conta = q.Fields(0).AsString();
    return true;
}
