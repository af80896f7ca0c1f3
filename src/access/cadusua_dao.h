#pragma once

#include "access/cadusua.h"
#include "core/db/dao_tabela.h"

#include <QStringList>
#include <memory>

class TClientDataSet;
class TCustomConnection;

// Reads CADUSUA, and writes one right for many users, on the connection
// given (not owned). Objects and lists returned belong to the caller; the
// login name is trimmed when a user is loaded.
class TCadusuaDao : public db::TDaoModelo<TCadusua> {
public:
    explicit TCadusuaDao(TCustomConnection* Conexao);

    // Every user (ADMIN only with IncluirAdmin, only the active ones with
    // SomenteAtivos), ordered by Ordem (USUARIO when empty: a column list of
    // the program's own); nullptr when no row qualifies.
    std::unique_ptr<TColCadusua> ListaUsuarios(const QString& Ordem, bool IncluirAdmin, bool SomenteAtivos);
    // The user of that name, or nullptr when there is none.
    std::unique_ptr<TCadusua> BuscaUsuario(const QString& Usuario);
    // Every active user holding only Usuario and the property named Coluna
    // (any case). A name that is no property of TCadusua raises before any
    // SQL is built.
    std::unique_ptr<TColCadusua> ListaPermissao(const QString& Coluna);
    // Writes the property named Coluna of every user of the list into its
    // column: a flag as 1 or 0, a number as its absolute value, a text as it
    // stands. Answers true.
    bool GravaPermissao(const QString& Coluna, const TColCadusua& Usuarios);
    // True while no user has PERMISSAOLISTACLIENTES = 1; otherwise true only
    // for a user whose column is not 0.
    bool PermiteListaClientes(const QString& Usuario);
    // Names of the active users of no branch or of that branch.
    QStringList ListaUsuariosAtivosFilial(const QString& CodEmpresa);
    // The user search: one row per user and distinct access type of his
    // ACESSOMODULO rows (0 when his ALFA holds the full-access marker),
    // with USUARIO, ATIVO, STATUSATIVO ("ATIVO"/"INATIVO", a null ATIVO as
    // "N"), CODEMPRESA, TIPOACESSO (null as 0) and NOMEACESSO ("TOTAL",
    // "TOTAL AO MÓDULO", "PERSONALIZADO"), by login, into Resultado. The
    // filters test the stored values: a login equal to Usuario (trimmed) or
    // beginning with it (none when blank), ATIVO equal to Ativo (none when
    // empty), the access type equal to TipoAcesso (none when negative).
    void PesquisaUsuarios(const QString& Usuario, const QString& Ativo, int TipoAcesso, TClientDataSet& Resultado);
    // Whether CADUSUA has the column (any case) on this connection; asked of
    // the catalogue once per connection.
    bool TemColuna(const QString& Coluna);

private:
    const db::ColunaModelo& colunaDaPropriedade(const QString& Nome) const;
};
