#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class IItemMenuAcesso;
class TSQLConnection;

// The access rights of a user as the user register keeps them: the access
// type of ACESSOMODULO (with the total-access marker of CADUSUA.ALFA), the
// per-option levels of ACESSOS, their copy to other users and their import
// from another user. Every statement runs on the connection given.
namespace acessosUsuario {

// Access types, in the order of the register's "Acesso" choice.
enum TTipoAcesso : int { AcessoTotal = 0, AcessoTotalModulo = 1, AcessoPersonalizado = 2 };

// The menu path of the client register's option; its row carries the level
// "4" when the user may neither alter nor delete customers.
inline const char* const ExtensoClientes = "Cadastros ->Clientes ->Clientes";

// The access type of a login: without an ACESSOMODULO row, "total" when
// CADUSUA.ALFA holds the marker, else "custom"; a row with a type other than
// 0 gives that type; a row with 0 gives "total" with the marker and "total to
// the module" without it.
int FTipoAcesso(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema);

// One option of the rights grid.
struct TLinhaAcesso {
    QString Extenso;    // menu path, "Cadastros ->Clientes ->Clientes"
    QString OpcaoMenu;  // the item's name, upper case
    bool SemAcesso = false;
    bool Consulta = false;
    bool NaoExclui = false;
    bool AcessoTotal = false;

    // The level written for the row: "1", "2", "3" (the last flag set wins);
    // empty when the row writes nothing.
    QString Nivel() const;
    bool operator==(const TLinhaAcesso&) const = default;
};

// The grid rows of the menu below Raiz, in path order: every leaf item but
// separators, the exit item ("Sair" once its "&" is dropped) and the items
// whose hint is "DAV". With TotalModulo
// every row is "Acesso Total"; otherwise each row shows Usuario's stored level
// of the option for the system (none: "Sem Acesso"; the level "4" shows no
// flag).
QList<TLinhaAcesso> MontaLinhas(IItemMenuAcesso* Raiz, TSQLConnection* Conexao, const QString& Usuario,
                                const QString& Sistema, bool TotalModulo);

// Whether the login has a rights row for the client register (either
// spelling of its path, any system).
bool TemAcessoClientes(TSQLConnection* Conexao, const QString& Usuario);

// The user register's grid for a user: MontaLinhas, with the client
// register's row without flags for a user that has no rights row for it.
QList<TLinhaAcesso> LinhasDoUsuario(IItemMenuAcesso* Raiz, TSQLConnection* Conexao, const QString& Usuario,
                                    const QString& Sistema, bool TotalModulo);
// A click on a level column of a row (1 "Sem Acesso" to 4 "Acesso Total"):
// that level alone, or none when the row had it.
void AlternaNivel(TLinhaAcesso& Linha, int Coluna);
// "Marcar Todos": the level (0 "Sem Acesso" to 3 "Acesso Total") alone.
void DefineNivel(TLinhaAcesso& Linha, int Nivel);
// The client register's row after "Não altera e nem exclui clientes"
// changed: consultation only, or no flag while checked.
void DefineNaoAlteraCliente(TLinhaAcesso& Linha, bool NaoAltera);

// What one save of the register writes for a user.
struct TGravacaoAcessos {
    QString Usuario;
    QString Sistema;
    int Tipo = AcessoPersonalizado;
    QList<TLinhaAcesso> Linhas;
    bool NaoAlteraCliente = false;  // "Não altera e nem exclui clientes"
    // Rights imported from another user: its access type replaces the row of
    // ACESSOMODULO.
    bool Importar = false;
    int TipoOrigem = 0;
    // Alteration: the users the rights are copied to, with CADUSUA.ALFA.
    QStringList Replicar;
    QString Alfa;
};

// Writes ACESSOMODULO and ACESSOS for the user (rows of other systems are
// kept) and copies them to the users of Replicar, all in transaction 1 of
// the connection. A failure rolls the transaction back and is raised as
// "Erro ao gravar os Acessos.\rMotivo: " followed by its text.
void GravaAcessos(TSQLConnection* Conexao, const TGravacaoAcessos& Dados);

// Removes every ACESSOS row of the login, of every system.
void ExcluiAcessos(TSQLConnection* Conexao, const QString& Usuario);

// Copies Origem's ACESSOS and ACESSOMODULO rows of the system (every system
// when Sistema is empty) onto Destino, replacing Destino's rows of that
// scope, in transaction 1. A failure rolls back and is raised as
// "Erro ao gravar os Acessos.\rMotivo: " followed by its text.
void ImportaPermissoes(TSQLConnection* Conexao, const QString& Destino, const QString& Origem,
                       const QString& Sistema);

// The users a register may copy rights to: the active ones but ADMIN and
// MESTRE, by name.
QStringList UsuariosReplicaveis(TSQLConnection* Conexao);

// One line of the rights report, in the order the database gives them.
struct TLinhaRelatorio {
    QString Usuario, SistemaC, OpcaoMenu, NivelAcess, Extenso;
};
QList<TLinhaRelatorio> LinhasRelatorio(TSQLConnection* Conexao);
// What the rights report prints, text by text: the user at column 0 and the
// system at 13 when the user changes, the system alone when only it changes,
// then the option at 23, the level at 38 and the path at 48, ending the line.
struct TCampoRelatorio {
    int Coluna = 0;
    QString Texto;
    bool NovaLinha = false;
    bool operator==(const TCampoRelatorio&) const = default;
};
QList<TCampoRelatorio> MontaRelatorio(const QList<TLinhaRelatorio>& Linhas);

}  // namespace acessosUsuario
