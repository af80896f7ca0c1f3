#pragma once

// The session's reads of the access tables and users (ACESSOS, CADUSUA) and
// the change of the database's user context, on the connection given (not
// owned), in its transaction. Database errors reach the caller.

#include <QString>

class TCustomConnection;
class TSQLConnection;
class TSQLQuery;

class TConsultasAcessos {
public:
    // Every row of ACESSOS / CADUSUA, opened on the query given.
    static void AbreAcessos(TSQLQuery& Query);
    static void AbreUsuarios(TSQLQuery& Query);
    // NIVELACESS of the user's menu option; 0 without a row.
    static int NivelAcesso(TSQLConnection* Conexao, const QString& Usuario, const QString& OpcaoMenu);
    // Whether the active user of the branch (matched trimmed) is a manager.
    static bool UsuarioAtivoGerente(TSQLConnection* Conexao, const QString& Usuario, const QString& CodEmpresa);
    // Whether the first row of the user is a manager's.
    static bool UsuarioGerente(TSQLConnection* Conexao, const QString& Usuario);
    // PALTERA_CONTEXTO of the user and branch.
    static void AlteraContexto(TCustomConnection* Conexao, const QString& Usuario, const QString& CodEmpresa,
                               const QString& Contexto);
};
