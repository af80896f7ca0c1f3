#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;
class TSQLQuery;

// The logged user's access level per screen, as the login loaded it: one row
// per form name (upper-cased, up to 50 characters) with its level, a
// one-character text: "0" no access, "1" consult only, "2" also insert and
// alter, "3" also delete. Rows are kept in the order they were appended; a
// name may appear twice, and the first row of a name is the one that counts.
// Main thread only; nothing locks it.
class TTabelaAcessos {
public:
    struct Linha {
        QString Form;
        QString Nivel;
    };

    // Empties the table (the start of every login attempt).
    void Limpar() { linhas_.clear(); }
    // Appends a row; the form name is kept as given (callers upper-case it).
    void Adicionar(const QString& Form, const QString& Nivel);
    // True when a row has exactly that form name.
    bool Existe(const QString& Form) const;
    // The level of the first row whose form name is exactly Form; nullptr
    // when none.
    const QString* Localizar(const QString& Form) const;
    const QList<Linha>& Linhas() const { return linhas_; }
    QList<Linha>& Linhas() { return linhas_; }

private:
    QList<Linha> linhas_;
};

// The program's one access table; it lives until the process ends.
TTabelaAcessos& TabelaAcessos();

// Creates the access table (empty) and opens the two shared queries,
// "Select * From Acessos" and "Select * From CadUsua", on Conexao (not
// owned). Called once by the main window; a second call starts over.
void PCriaTabelaAcessos(TSQLConnection* Conexao);
// The shared queries opened by PCriaTabelaAcessos; nullptr before it.
TSQLQuery* QueryAcessos();
TSQLQuery* QueryCadUsua();
// Frees the shared queries (end of the process, and between tests); the
// table is emptied.
void PLiberaTabelaAcessos();

// NIVEL of the row whose FORM equals NomeForm upper-cased; "0" when none.
void FNivelAcessoForm(const QString& NomeForm, QString& Nivel);

// The level of the logged user (ValoresLogin().UsuarioLogado) on the form
// named NomeForm, with the program's offline mode applied: the users
// "ADMIN" and "MESTRE" (compared exactly) get "3", or "1" offline; anybody
// else gets FNivelAcessoForm, lowered from "2" or "3" to "1" offline except
// on the fiscal point-of-sale form FPDVNFISC. The screens' FNivelAcesso
// (core/screens/nivel_acesso_form.h) finds the form and applies this.
QString FNivelAcessoNomeForm(const QString& NomeForm);

// Whether the logged user (ValoresLogin().UsuarioLogado, upper-cased) is
// "ADMIN" or "MESTRE": the users the screens let do what no level gives.
bool FUsuarioLogadoMestre();

// Sets NIVEL of every row to Nivel, except the rows whose upper-cased FORM
// is in Excecoes (compared in upper case; nullptr: no exceptions).
void PDefineNivelTodos(const QString& Nivel, const QStringList* Excecoes);

// Whether the logged user is a manager in the logged branch: the users ADMIN
// and MESTRE (any letter case) are; anybody else when his active ("S")
// CADUSUA row of the logged branch has GERENTE "S". Raises "Erro ao
// verificar permissão do usuário.\r" followed by the failure's text.
bool FUsuarioLogadoGerente(TSQLConnection* Conexao);
// Whether Usuario is a manager in any branch: exactly "ADMIN" or "MESTRE",
// or GERENTE "S" in the first CADUSUA row of that name, active or not.
// Database failures reach the caller as they are.
bool FUsuarioGerente(TSQLConnection* Conexao, const QString& Usuario);

// Tells the database who is working: runs the procedure PALTERA_CONTEXTO
// with the three texts on the main window's database (DbMovanta). The
// values go to the server as bound parameters. Failures reach the caller.
void PAlteraContexto(const QString& Usuario, const QString& CodEmpresa, const QString& Contexto);

// True when a stored procedure of that name (compared in upper case) exists.
bool FExisteProcedure(const QString& Nome, TSQLConnection* Conexao);
