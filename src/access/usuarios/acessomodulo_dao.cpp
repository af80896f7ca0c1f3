/*
 * Reads and writes the access type that a user has in a system, one ACESSOMODULO row per answer or
 * change. Each method builds its own query on the shared connection, binds the names and runs it,
 * and nothing is kept between calls. Nothing here commits, so the caller decides when the changes
 * become final. Saving a type takes a choice by the caller: Existe tells whether AtualizaTipo or
 * Inclui applies. Importing takes two calls in order, ExcluiParaImportar for the destination and
 * then CopiaDoUsuario; the other way round the delete would remove the copied rows.
 */
#include "access/usuarios/acessomodulo_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

// The leading space keeps the clause apart from the text before it. With an empty system there is
// no :PSistema in the statement, so callers must repeat the same test before binding it.
QString escopoModulo(const QString& Sistema)
{
    return Sistema.isEmpty() ? QString() : QStringLiteral(" And SistemaC = :PSistema");
}

}  // namespace

bool TAcessomoduloDao::Existe(const QString& Usuario, const QString& Sistema)
{
    TSQLQuery conta(conexao_);
    conta.SQL() << QStringLiteral("Select Count(*) As Qtd From AcessoModulo Where SistemaC = :Sistemac "
                                  "And Usuario = :Usuario");
    conta.ParamByName(QStringLiteral("Sistemac")).SetAsString(Sistema);
    conta.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
    conta.Open();
    const bool existe = conta.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
    conta.Close();
    return existe;
}

// Changes existing rows only: for a user without a row in the system it updates nothing and raises
// no error.
void TAcessomoduloDao::AtualizaTipo(const QString& Usuario, const QString& Sistema, int Tipo)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Update AcessoModulo Set TipoAcesso = :TipoAcesso Where Usuario = :Usuario "
                              "And SistemaC = :Sistemac");
    q.ParamByName(QStringLiteral("TipoAcesso")).SetAsInteger(Tipo);
    q.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("Sistemac")).SetAsString(Sistema);
    q.ExecSQL();
}

// Does not look for an existing row first; that is left to the caller.
void TAcessomoduloDao::Inclui(const QString& Usuario, const QString& Sistema, int Tipo)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Insert Into AcessoModulo (Usuario, SistemaC, TipoAcesso) "
                              "Values (:PUsuario, :PSistemaC, :PTipoAcesso)");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PSistemaC")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PTipoAcesso")).SetAsInteger(Tipo);
    q.ExecSQL();
}

// Both filters apply at all times. An empty Sistema is compared like any other value and does not
// widen the delete, unlike in ExcluiParaImportar.
void TAcessomoduloDao::Exclui(const QString& Usuario, const QString& Sistema)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Delete From AcessoModulo Where Usuario = :PUsuario And SistemaC = :PSistema");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PSistema")).SetAsString(Sistema);
    q.ExecSQL();
}

std::optional<int> TAcessomoduloDao::Tipo(const QString& Usuario, const QString& Sistema)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select TipoAcesso From AcessoModulo Where SistemaC = :PSistemaC "
                              "And Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PSistemaC")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    // No row and a null type are kept apart: the first gives nullopt, the second 0.
    if (q.IsEmpty())
        return std::nullopt;
    const TField& tipo = q.FieldByName(QStringLiteral("TIPOACESSO"));
    return tipo.IsNull() ? 0 : tipo.AsInteger();
}

// With an empty Sistema it deletes the user's rows in every system.
void TAcessomoduloDao::ExcluiParaImportar(const QString& Usuario, const QString& Sistema)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Delete From AcessoModulo Where Usuario = :PUsuario") + escopoModulo(Sistema);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    if (!Sistema.isEmpty())
        q.ParamByName(QStringLiteral("PSistema")).SetAsString(Sistema);
    q.ExecSQL();
}

// Copies inside the database with one Insert from Select. Origin and destination must be different
// users in an import, because the delete that comes first would otherwise leave nothing to copy.
void TAcessomoduloDao::CopiaDoUsuario(const QString& Destino, const QString& Origem, const QString& Sistema)
{
    TSQLQuery q(conexao_);
    // A bare parameter in a select list has no column to take its type from, so the Cast supplies
    // one. It also limits the destination name to 10 characters.
    q.SQL() << QStringLiteral("Insert Into AcessoModulo (Usuario, SistemaC, TipoAcesso) "
                              "Select Cast(:PDestino As VarChar(10)), SistemaC, TipoAcesso "
                              "From AcessoModulo Where Usuario = :PUsuario")
                   + escopoModulo(Sistema);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Origem);
    if (!Sistema.isEmpty())
        q.ParamByName(QStringLiteral("PSistema")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PDestino")).SetAsString(Destino);
    q.ExecSQL();
}

// Use Tipo instead where a missing row must be told from a stored 0.
int TAcessomoduloDao::TipoOuZero(const QString& Usuario, const QString& Sistema)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Coalesce(TipoAcesso,0) as TipoAcesso From AcessoModulo Where SistemaC =:PSistemaC ")
            << QStringLiteral("And Usuario  =:PUsuario");
    q.ParamByName(QStringLiteral("PSistemaC")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("TIPOACESSO")).AsInteger();
}
