/*
 * Runs the fixed statements on users and access levels. The two table openings leave their rows in
 * the caller's query, while the other reads use a local query and hand back a plain answer, with a
 * missing row counting as "no" or 0. Values reach the server as bound parameters, not joined into
 * the text.
 */
#include "core/sessao/consultas_acessos.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

void TConsultasAcessos::AbreAcessos(TSQLQuery& Query)
{
    Query.SQL() << QStringLiteral("Select * From Acessos");
    Query.Open();
}

void TConsultasAcessos::AbreUsuarios(TSQLQuery& Query)
{
    Query.SQL() << QStringLiteral("Select * From CadUsua");
    Query.Open();
}

// Only the column is trimmed in the statement, so Usuario must come in already trimmed;
// FUsuarioLogadoGerente does that. An inactive user gives no row and therefore false.
bool TConsultasAcessos::UsuarioAtivoGerente(TSQLConnection* Conexao, const QString& Usuario,
                                            const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT GERENTE FROM CADUSUA ")
            << QStringLiteral(" WHERE TRIM(USUARIO) = :pUsuario ")
            << QStringLiteral("   AND CODEMPRESA = :pCodEmpresa ")
            << QStringLiteral("   AND ATIVO = 'S' ");
    q.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("pCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("GERENTE")).AsString() == QLatin1String("S");
}

// Looks at neither branch nor ATIVO, and compares USUARIO without trimming. One row is fetched,
// since the same name may be registered under several branches.
bool TConsultasAcessos::UsuarioGerente(TSQLConnection* Conexao, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 GERENTE FROM CADUSUA WHERE USUARIO = :USUARIO ");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.Open();
    // Emptiness is tested first, so the field is read only when there is a row.
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("GERENTE")).AsString() == QLatin1String("S");
}

void TConsultasAcessos::AlteraContexto(TCustomConnection* Conexao, const QString& Usuario, const QString& CodEmpresa,
                                       const QString& Contexto)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("execute procedure PALTERA_CONTEXTO(:USUARIO,:CODEMPRESA,:CONTEXTO)");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CONTEXTO")).SetAsString(Contexto);
    // Executed rather than opened, as no result is read back.
    q.ExecSQL();
}

int TConsultasAcessos::NivelAcesso(TSQLConnection* Conexao, const QString& Usuario, const QString& OpcaoMenu)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NivelAcess from Acessos \r WHERE OpcaoMenu = :OpcaoMenu \r   AND Usuario   = :Usuario   ");
    q.ParamByName(QStringLiteral("OpcaoMenu")).SetAsString(OpcaoMenu);
    q.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("NivelAcess")).AsInteger();
}
