#pragma once

#include "access/usuarios/cadusua.h"
#include "core/db/dao_tabela.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <memory>
#include <optional>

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
    // The user register's reads and writes by login (texts bound as texts).
    // Every column of the user's row by upper-cased name (nulls invalid),
    // none without a row.
    std::optional<QVariantMap> LinhaDoUsuario(const QString& Usuario);
    bool Existe(const QString& Usuario);
    // Every login, by login; the active ones other than ADMIN and MESTRE.
    QStringList TodosPorUsuario();
    QStringList UsuariosAtivosComuns();
    bool TabelaVazia();
    // The columns given (name, value: integers, reals and texts bound as
    // such) of the user's row, updated when it exists, else inserted.
    void GravaColunas(const QString& Usuario, const QList<QPair<QString, QVariant>>& Colunas, bool Existe);
    // The stored passwords of every other login (compared upper-cased).
    QStringList SenhasDosOutros(const QString& UsuarioMaiusculo);
    void Exclui(const QString& Usuario);
    void Desativa(const QString& Usuario);
    void GravaSenha(const QString& Usuario, const QString& Hash);
    // ALFA of the user's row; none without a row.
    std::optional<QString> Alfa(const QString& Usuario);
    void GravaAlfa(const QString& Usuario, const QString& Alfa);
    // ORDENAMENU of the user's row (empty without one), and its write.
    QString OrdenaMenu(const QString& Usuario);
    void GravaOrdenaMenu(const QString& Usuario, const QString& Valor);
    // Whether the user starts the periodic XML mailer (DISPARAENVIOXML 1).
    bool DisparaEnvioXml(const QString& Usuario);
    // ALFA as the menu's access walk reads it; none without a row.
    std::optional<QString> AlfaDoMenu(const QString& Usuario);

    // The sales screens' questions about the user. ACESSASOMATORIATREVALONS
    // of the first user whose trimmed name is Usuario; none when there is
    // no such user.
    std::optional<int> AcessoSomatoria(const QString& Usuario);
    // Every named user with that column, by name, as stored.
    QList<QPair<QString, int>> UsuariosSomatoria();
    // The user's ACESSASOMATORIATREVALONS, prepared once for the DAO's life.
    void AtualizaAcessoSomatoria(const QString& Usuario, int Acesso);
    // PODEMEXERDATA of the user; none when there is no such user.
    std::optional<QString> PodeMexerData(const QString& Usuario);
    // Column Coluna (a name of the program's own, never input) of the user
    // (first value: an invalid QVariant when there is no such user).
    QVariant ValorDoUsuario(const QString& Coluna, const QString& Usuario);

private:
    const db::ColunaModelo& colunaDaPropriedade(const QString& Nome) const;
};
