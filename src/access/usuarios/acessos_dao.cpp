/*
 * Reads and writes the ACESSOS rows that give a user a level for a menu option of a system. Each
 * method prepares its own query on the shared connection, binds its values as text and runs it,
 * leaving commit or rollback to the caller. Rows are addressed in two ways: by the path in
 * Extenso, for checking and updating, or by system and OpcaoMenu, for looking up a level. An
 * import first calls ExcluiParaImportar for the destination and then CopiaDoUsuario, since the
 * reverse order would delete the fresh copy.
 */
#include "access/usuarios/acessos_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

// The import's statements name the system only when one is given.
QString escopo(const QString& Sistema)
{
    // Callers append this to a finished Where clause, hence the leading space. The :PSistema
    // parameter exists only when the clause does, so binding it needs the same emptiness test.
    return Sistema.isEmpty() ? QString() : QStringLiteral(" And SistemaC = :PSistema");
}

}  // namespace

// The system is not part of the test: a row with this path in any system counts.
// AtualizaNivelExtenso does filter by system, so a true answer here does not promise that an
// update will find a row.
bool TAcessosDao::ExisteExtenso(const QString& Usuario, const QString& Extenso)
{
    TSQLQuery conta(conexao_);
    conta.SQL() << QStringLiteral("Select Count(*) As Qtd From Acessos Where Usuario = :PUsuario "
                                  "And Extenso = :PExtenso");
    conta.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    conta.ParamByName(QStringLiteral("PExtenso")).SetAsString(Extenso);
    conta.Open();
    // An ungrouped COUNT returns one row even for no matches, so no emptiness test is needed.
    const bool existe = conta.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
    conta.Close();
    return existe;
}

bool TAcessosDao::ExisteAlgumExtenso(const QString& Usuario, const QString& Extenso1, const QString& Extenso2)
{
    TSQLQuery q(conexao_);
    // The parentheses matter: And binds tighter than Or, so without them the second path would
    // match rows of every user.
    q.SQL() << QStringLiteral("Select Count(*) As Qtd From Acessos Where Usuario = :PUsuario "
                              "And (Extenso = :PExtenso1 Or Extenso = :PExtenso2)");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PExtenso1")).SetAsString(Extenso1);
    q.ParamByName(QStringLiteral("PExtenso2")).SetAsString(Extenso2);
    q.Open();
    return q.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
}

// Inserts without checking for an existing row; a caller that wants no second row for a path has
// to ask ExisteExtenso first.
void TAcessosDao::Inclui(const QString& Usuario, const QString& Sistema, const QString& OpcaoMenu,
                         const QString& Nivel, const QString& Extenso)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Insert Into Acessos (Usuario, SistemaC, OpcaoMenu, NivelAcess, Extenso)"
                              " Values (:PUsuario, :PSistemaC, :POpcaoMenu, :PNivelAcess, :PExtenso)");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PSistemaC")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("POpcaoMenu")).SetAsString(OpcaoMenu);
    q.ParamByName(QStringLiteral("PNivelAcess")).SetAsString(Nivel);
    q.ParamByName(QStringLiteral("PExtenso")).SetAsString(Extenso);
    q.ExecSQL();
}

// Changes each row that matches user, system and path, and silently does nothing when there is
// none.
void TAcessosDao::AtualizaNivelExtenso(const QString& Usuario, const QString& Sistema, const QString& Extenso,
                                       const QString& Nivel)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Update Acessos Set NivelAcess = :PNivelAcess Where Usuario = :PUsuario "
                              "And SistemaC = :PSistemaC And Extenso = :PExtenso");
    q.ParamByName(QStringLiteral("PNivelAcess")).SetAsString(Nivel);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PSistemaC")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PExtenso")).SetAsString(Extenso);
    q.ExecSQL();
}

QList<TAcessosDao::TLinha> TAcessosDao::DoSistema(const QString& Usuario, const QString& Sistema)
{
    QList<TLinha> linhas;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Acessos Where Usuario = :PUsuario And SistemaC = :PSistemac");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PSistemac")).SetAsString(Sistema);
    q.Open();
    // The user in each line is the argument as passed, not the stored column, so it keeps the
    // caller's spelling. The other four values come from the row.
    for (; !q.Eof(); q.Next())
        linhas.append({Usuario, q.FieldByName(QStringLiteral("SISTEMAC")).AsString(),
                       q.FieldByName(QStringLiteral("OPCAOMENU")).AsString(),
                       q.FieldByName(QStringLiteral("NIVELACESS")).AsString(),
                       q.FieldByName(QStringLiteral("EXTENSO")).AsString()});
    q.Close();
    return linhas;
}

// Unlike DoSistema, this keeps a null level apart from an empty text, because TNivel holds an
// optional.
QList<TAcessosDao::TNivel> TAcessosDao::NiveisDoSistema(const QString& Usuario, const QString& Sistema)
{
    QList<TNivel> niveis;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select OpcaoMenu, NivelAcess From Acessos Where SistemaC = :PSistemaC "
                              "And Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PSistemaC")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const TField& nivel = q.FieldByName(QStringLiteral("NIVELACESS"));
        TNivel n;
        n.OpcaoMenu = q.FieldByName(QStringLiteral("OPCAOMENU")).AsString();
        // Assigned only for a non-null field; otherwise the optional stays empty and the option is
        // still listed.
        if (!nivel.IsNull())
            n.Nivel = nivel.AsString();
        niveis << n;
    }
    return niveis;
}

// Removes the user's rows in one system. An empty Sistema is compared as it is and does not mean
// all systems; ExcluiDoUsuario is the method for that.
void TAcessosDao::ExcluiDoSistema(const QString& Usuario, const QString& Sistema)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Delete From Acessos Where Acessos.Usuario = :PUsuario "
                              " And Acessos.SisteMac =:PSisteMac ");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("PSisteMac")).SetAsString(Sistema);
    q.ExecSQL();
}

// Has no system filter, so the user loses the rights of every system at once.
void TAcessosDao::ExcluiDoUsuario(const QString& Usuario)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Delete From Acessos Where Acessos.Usuario = :PUsuario ");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ExecSQL();
}

// Reads the whole table into memory with no filter and no order, so a caller that needs a sequence
// has to sort the lines.
QList<TAcessosDao::TLinha> TAcessosDao::Todas()
{
    QList<TLinha> r;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Usuario, SistemaC, OpcaoMenu, NivelAcess, Extenso From Acessos");
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("USUARIO")).AsString(),
                  q.FieldByName(QStringLiteral("SISTEMAC")).AsString(),
                  q.FieldByName(QStringLiteral("OPCAOMENU")).AsString(),
                  q.FieldByName(QStringLiteral("NIVELACESS")).AsString(),
                  q.FieldByName(QStringLiteral("EXTENSO")).AsString()});
    return r;
}

// Clears the destination before an import. With a system given only its rows go; with an empty one
// all rows of the user go, and CopiaDoUsuario must then get the same Sistema so that both steps
// cover the same rows.
void TAcessosDao::ExcluiParaImportar(const QString& Usuario, const QString& Sistema)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Delete From Acessos Where Usuario = :PUsuario") + escopo(Sistema);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    if (!Sistema.isEmpty())
        q.ParamByName(QStringLiteral("PSistema")).SetAsString(Sistema);
    q.ExecSQL();
}

// The database copies the rows itself, replacing only the user name. When origin and destination
// are the same user, the preceding delete has already removed the rows to copy, so callers must
// pass two different users.
void TAcessosDao::CopiaDoUsuario(const QString& Destino, const QString& Origem, const QString& Sistema)
{
    TSQLQuery q(conexao_);
    // The Cast gives the selected parameter a type, which it could not take from a column, and
    // caps the name at 10 characters.
    q.SQL() << QStringLiteral("Insert Into Acessos (Usuario, SistemaC, OpcaoMenu, NivelAcess, Extenso) "
                              "Select Cast(:PDestino As VarChar(10)), SistemaC, OpcaoMenu, NivelAcess, Extenso "
                              "From Acessos Where Usuario = :PUsuario")
                   + escopo(Sistema);
    // PUsuario filters the rows to read, so it takes the origin; PDestino is the name written to
    // the new rows.
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Origem);
    if (!Sistema.isEmpty())
        q.ParamByName(QStringLiteral("PSistema")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PDestino")).SetAsString(Destino);
    q.ExecSQL();
}

std::optional<QString> TAcessosDao::Nivel(const QString& Sistema, const QString& Usuario, const QString& OpcaoMenu)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NIVELACESS FROM ACESSOS WHERE SISTEMAC = :PSistema AND USUARIO = :PUsuario "
                              "AND OPCAOMENU = :POpcao");
    q.ParamByName(QStringLiteral("PSistema")).SetAsString(Sistema);
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("POpcao")).SetAsString(OpcaoMenu);
    q.Open();
    // Only a missing row gives nullopt. A row whose level is null still yields a text, so use
    // NiveisDoSistema where a null must be recognised.
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("NIVELACESS")).AsString();
}

QList<TAcessosDao::TLinha> TAcessosDao::DoSistemaTodos(const QString& Sistema)
{
    QList<TLinha> linhas;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("select * from Acessos where SistemaC = :PSistema");
    q.ParamByName(QStringLiteral("PSistema")).SetAsString(Sistema);
    q.Open();
    // Sistema is filled from the argument and Extenso is left empty on purpose of the result's
    // scope: callers that need the path must use DoSistema or Todas.
    for (q.First(); !q.Eof(); q.Next())
        linhas.append({q.FieldByName(QStringLiteral("USUARIO")).AsString(), Sistema,
                       q.FieldByName(QStringLiteral("OPCAOMENU")).AsString(),
                       q.FieldByName(QStringLiteral("NIVELACESS")).AsString(), QString()});
    return linhas;
}
