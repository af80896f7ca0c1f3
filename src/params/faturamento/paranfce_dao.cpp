/*
 * Reads a branch's PARANFCE row through the base DAO, and keeps the ATUALIZOUXSD flag, which the
 * model does not carry, with two statements of its own.
 */
#include "params/faturamento/paranfce.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/dao_parametros.h"

TParanfceDao::TParanfceDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARANFCE")) {}

std::unique_ptr<TParanfce> TParanfceDao::Busca(const QString& Codempresa)
{
    return Primeiro(parametros::DaFilial(Codempresa));
}

bool TParanfceDao::AtualizouXSD(const QString& Codempresa)
{
    TSQLQuery& q =
        Consulta(QStringLiteral("SELECT ATUALIZOUXSD FROM PARANFCE WHERE CODEMPRESA = :CODEMPRESA"),
                 parametros::DaFilial(Codempresa));
    q.Open();
    // The flag is copied to a local while the query is open, since Close comes before the return.
    // Here it is the integer 1, not the "S" that PARANFE uses.
    const bool atualizou = !q.IsEmpty() && q.Fields(0).AsInteger() == 1;
    q.Close();
    return atualizou;
}

void TParanfceDao::MarcaAtualizouXSD(const QString& Codempresa)
{
    Consulta(QStringLiteral("UPDATE PARANFCE SET ATUALIZOUXSD = 1 WHERE CODEMPRESA = :CODEMPRESA"),
             parametros::DaFilial(Codempresa))
        .ExecSQL();
}
