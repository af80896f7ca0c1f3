#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

class TSQLConnection;

// What the user register writes and reads besides the rights: the CADUSUA
// row, the checks of the login and the passwords, the checks before a user
// is deleted, the operation types attached to a user (CDOPERC_CADUSUA), the
// look-ups and the code lists of the authorisation buttons, and the
// register's own settings.
namespace cadastroUsuarios {

// The system code the rights are kept for: the logged system, "KWF" when none.
QString Sistema();

// The CADUSUA row of the login, keyed by upper-case column name; nothing
// when there is none.
std::optional<QVariantMap> LeUsuario(TSQLConnection* Conexao, const QString& Usuario);
bool ExisteUsuario(TSQLConnection* Conexao, const QString& Usuario);
// Every login of CADUSUA, by login.
QStringList Usuarios(TSQLConnection* Conexao);
bool TabelaVazia(TSQLConnection* Conexao);

// Writes the columns (names are the program's own constants) of the login's
// row: updated when the row exists, else inserted with the login.
using TColunas = QList<QPair<QString, QVariant>>;
void GravaUsuario(TSQLConnection* Conexao, const QString& Usuario, const TColunas& Colunas);

// Whether CADUSUA has the column on this connection.
bool TemColuna(TSQLConnection* Conexao, const QString& Coluna);

// Whether another user (a different login) has the password: each stored
// hash is checked, so the test never needs a password in the clear.
bool SenhaRepetida(TSQLConnection* Conexao, const QString& Usuario, const QString& Senha);

// The deletion checks: an OPERADOR row, a MOVLOG row of the login.
bool TemOperador(TSQLConnection* Conexao, const QString& Usuario);
bool TemMovimentos(TSQLConnection* Conexao, const QString& Usuario);
// Removes the CADUSUA row, every ACESSOS row and the operation types of the
// login (its ACESSOMODULO rows stay), in one transaction.
void ExcluiUsuario(TSQLConnection* Conexao, const QString& Usuario);
// Sets Ativo to "N".
void DesativaUsuario(TSQLConnection* Conexao, const QString& Usuario);

// One active operation type, marked when attached to the user.
struct TTipoOperacao {
    QString Codigo;
    QString Descricao;
    bool Marcado = false;
};
QList<TTipoOperacao> TiposOperacao(TSQLConnection* Conexao, const QString& Usuario);
// Replaces the user's CDOPERC_CADUSUA rows by the codes given.
void GravaTiposOperacao(TSQLConnection* Conexao, const QString& Usuario, const QStringList& Codigos);
void ExcluiTiposOperacao(TSQLConnection* Conexao, const QString& Usuario);

// The query of a code list: the code column as Marca and Codigo and the
// description (for TIPOLAN with " - DÉBITO" or " - CRÉDITO" after it), from
// the table, with the filter when it is not blank. Table, columns and filter
// are the program's own constants.
QStringList SqlSelecaoCodigos(const QString& Tabela, const QString& Codigo, const QString& Descricao,
                              const QString& Filtro);
struct TItemCodigo {
    QString Codigo;
    QString Descricao;
};
QList<TItemCodigo> ListaCodigos(TSQLConnection* Conexao, const QStringList& Sql);
// The code list of a table, as SqlSelecaoCodigos selects it.
QList<TItemCodigo> ListaCodigos(TSQLConnection* Conexao, const QString& Tabela, const QString& Codigo,
                                const QString& Descricao, const QString& Filtro);

// The register's look-ups: code and name of the sellers (by name), the
// branches (by code), the buyers (name and code, by code) and the delivery
// profiles (by description).
enum class TLookup { Vendedores, Filiais, Compradores, PerfisCE };
QList<TItemCodigo> Lookup(TSQLConnection* Conexao, TLookup Qual);

// The user-field check (Enter in the login, and the first step of OK) for
// the mode: Mensagem the warning of a refusal, LimpaLogin when the login and
// both passwords are emptied with it; Linha the stored user when found.
struct TChecagemUsuario {
    bool Passou = true;
    QString Mensagem;
    bool LimpaLogin = false;
    std::optional<QVariantMap> Linha;
};
TChecagemUsuario FValidaUsuario(TSQLConnection* Conexao, const QString& Modo, const QString& Usuario);
// The password check: empty refused; with the installation's exclusive
// passwords, one another user has is refused and emptied. Mantida: the field
// holds the stored password.
TChecagemUsuario FValidaSenha(TSQLConnection* Conexao, const QString& Usuario, const QString& Senha, bool Mantida);
// The retype check: equal, retype once more (up to three misses, counted in
// Erros), or start again from the password.
enum class TReSenha { Confere, Redigita, Recomeca };
TReSenha FValidaReSenha(const QString& Senha, const QString& ReSenha, int& Erros);
// A limit or idle-time field holding a negative value.
bool FValorNegativo(const QString& Texto);

// Why the user may not be deleted: ADMIN and MESTRE never, a user bound to an
// operator neither, a user with movements only deactivated.
enum class TRecusaExclusao { Nenhuma, Protegido, Operador, Movimentos };
TRecusaExclusao RecusaExclusao(TSQLConnection* Conexao, const QString& Usuario);

// Whether the identification card may be made for the user being altered:
// ADMIN, MESTRE or a manager, in a branch that uses the checkout program, by
// ADMIN, MESTRE or a logged manager.
bool FPodeGerarCartao(const QString& Modo, const QString& Usuario, bool Gerente);

// The station check of the register: empty when it may be used here; else
// the text to show before it closes, an information (Informacao) when the
// parameter cannot be read, a warning on a workstation the installation
// keeps away from the register.
QString FRecusaEstacao(TSQLConnection* Conexao, bool& Informacao);

// The change of a user's own password from the login screen: the checks of
// the new password and of its confirmation (the warning; empty when it
// passes, Limpa when the confirmation is emptied), and the write of its
// stored form (the password taken in upper case) for a user that exists,
// in one transaction of the connection; a failure is rolled back and raised.
QString FValidaSenhaNova(const QString& Nova);
QString FValidaConfirmaSenha(const QString& Nova, const QString& Confirmacao, bool& Limpa);
void PGravaNovaSenha(TSQLConnection* Conexao, const QString& Usuario, const QString& Nova);

// The settings that shape the register when it opens.
struct TConfiguracao {
    bool UtilizaControleEntrega = false;  // PARAFAT
    bool ConferenciaOc = false;           // PARACMP
    bool RastreiaSerie = false;
    bool ExibePipedrive = false;
    bool ExibeStatusStowbay = false;      // by the system code
    // The logged branch uses pre-sales without the fiscal printer's PAF.
    bool PreVenda = false;
    // The users the rights may be copied to.
    QStringList Replicaveis;
};
TConfiguracao Configuracao(TSQLConnection* Conexao);

// The prices a user may change as text: "1/" to "4/" for the checked prices
// in order, then "C" for the cost price. Precos holds prices 1 to 4 and the
// cost price.
QString TextoPrecos(const QList<bool>& Precos);
QList<bool> PrecosDoTexto(const QString& Texto);

// The codes of a "/"-separated list (blank entries dropped) and back.
QStringList CodigosDaLista(const QString& Lista);
QString ListaDosCodigos(const QStringList& Codigos);

}  // namespace cadastroUsuarios
