/*
 * Keeps the links between users and operation codes, one parameterised statement per method and no
 * state beyond the borrowed connection. A user's set is replaced by calling ExcluiDoUsuario and
 * then Inclui once per code; nothing here groups those steps, so the caller's transaction has to.
 */
#include "params/faturamento/cdoperc_cadusua_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

QStringList TCdopercCadusuaDao::CodigosDoUsuarioFiltro(const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select CodOper From CdOperC_CadUsua Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << q.FieldByName(QStringLiteral("CODOPER")).AsString();
    // The statement has no ORDER BY, so callers cannot count on any order; a user without links
    // gets an empty list.
    return codigos;
}

QStringList TCdopercCadusuaDao::CodigosDoUsuario(const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODOPER FROM CDOPERC_CADUSUA WHERE USUARIO = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    QStringList codigos;
    // The column is read by position, so CODOPER must stay first in the SELECT.
    for (; !q.Eof(); q.Next())
        codigos << q.Fields(0).AsString();
    return codigos;
}

void TCdopercCadusuaDao::ExcluiDoUsuario(const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Delete From CdOperC_CadUsua Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ExecSQL();
}

void TCdopercCadusuaDao::ExcluiDaOperacao(const QString& CodOper)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Delete From CdOperC_CadUsua Where CodOper = :PCodOper");
    q.ParamByName(QStringLiteral("PCodOper")).SetAsString(CodOper);
    // Deleting when no link exists is not an error: the statement just affects no rows.
    q.ExecSQL();
}

void TCdopercCadusuaDao::Inclui(const QString& CodOper, const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Insert Into CdOperC_CadUsua (CodOper, Usuario) Values (:PCodOper, :PUsuario)");
    q.ParamByName(QStringLiteral("PCodOper")).SetAsString(CodOper);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    // No test for an existing pair is made before inserting, so a repeated pair is left to the
    // table's own constraints.
    q.ExecSQL();
}
