// The invoice numbers the several-orders billing draws and gives back: the
// goods invoice generator or the branch's counter, and the service invoice
// generator of the branch. Each runs on the DAO's connection, in the run's
// transaction.

#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

qint64 TNumernfDao::ProximoGeradorNumNF()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT GEN_ID(G_NUMNF, 1) AS NUMNF FROM RDB$DATABASE");
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v.toLongLong();
}

QVariant TNumernfDao::AvancaNumNF(const QString& Codempresa)
{
    // Moving the counter locks the branch's row until the run ends, so a
    // second station waits for its number instead of repeating it, and takes
    // the next one once the first committed.
    return RepeteAposConflito([&] {
        TSQLQuery q(Conexao());
        q.SQL() << QStringLiteral("UPDATE NUMERNF SET NUMNF = COALESCE(NUMNF, 0) + 1 "
                                  "WHERE CODEMPRESA = :PCODEMPRESA RETURNING NUMNF");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Codempresa);
        return db::PrimeiroValor(q);
    });
}

qint64 TNumernfDao::ProximoNumeroNFSe(const QString& Codempresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT GEN_ID(GEN_NUMERONFSE%1, 1) AS NUMNF FROM RDB$DATABASE").arg(Codempresa);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v.toLongLong();
}
