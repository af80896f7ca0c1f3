/*
 * Reads the bank-slip layouts from CADBOLC, with the bank code bound as a parameter wherever a
 * single bank is asked for. A layout can be opened in a query of the caller's or in a new one
 * handed over to it; both stay open, so that columns are read by name for as long as the query
 * lives. The other methods finish their query and return plain values.
 */
#include "model/pagamentos/boleto/cadbolc_dao.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

QStringList TCadbolcDao::RetornaBancosComLeiaute()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DISTINCT CODBANCO FROM CADBOLC ORDER BY CODBANCO");
    q.Open();
    QStringList bancos;
    for (; !q.Eof(); q.Next())
        bancos << q.FieldByName(QStringLiteral("CODBANCO")).AsString().trimmed();
    return bancos;
}

std::unique_ptr<TSQLQuery> TCadbolcDao::AbreLeiaute(const QString& CodBanco)
{
    auto q = std::make_unique<TSQLQuery>(conexao_);
    q->SQL() << QStringLiteral("Select * From CadBolC Where CodBanco = :PCodBanco");
    q->ParamByName(QStringLiteral("PCodBanco")).SetAsString(CodBanco);
    q->Open();
    return q;
}

bool TCadbolcDao::LeiauteTemDesconto(const QString& CodBanco)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Inst1, Inst2, Inst3, Inst4 From CadBolC Where CodBanco = :PCODBANCO");
    q.ParamByName(QStringLiteral("PCODBANCO")).SetAsString(CodBanco);
    q.Open();
    if (q.IsEmpty())
        return false;
    // The column names Inst1 to Inst4 are built from the counter, and the first one holding the
    // mark ends the search. Only the first row is looked at.
    for (int n = 1; n <= 4; ++n)
        if (q.FieldByName(QStringLiteral("Inst%1").arg(n)).AsString().trimmed().contains(QLatin1String("$VTD")))
            return true;
    return false;
}

void TCadbolcDao::AbreLeiaute(TSQLQuery& Query, const QString& CodBanco)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM CADBOLC WHERE CODBANCO = :CODBANCO");
    Query.ParamByName(QStringLiteral("CODBANCO")).SetAsString(CodBanco);
    Query.Open();
}

bool TCadbolcDao::ExisteLeiaute(const QString& CodBanco)
{
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT CODBANCO FROM CADBOLC WHERE CODBANCO = :CODBANCO"),
                           {{QStringLiteral("CODBANCO"), CodBanco}});
}
