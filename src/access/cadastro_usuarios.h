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
// row, the checks before a user is deleted, the operation types attached to
// a user (CDOPERC_CADUSUA) and the code lists of the authorisation buttons.
namespace cadastroUsuarios {

// The CADUSUA row of the login, keyed by upper-case column name; nothing
// when there is none.
std::optional<QVariantMap> LeUsuario(TSQLConnection* Conexao, const QString& Usuario);
bool ExisteUsuario(TSQLConnection* Conexao, const QString& Usuario);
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
// Removes the CADUSUA row and every ACESSOS row of the login (its
// ACESSOMODULO rows stay).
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

// The prices a user may change as text: "1/" to "4/" for the checked prices
// in order, then "C" for the cost price. Precos holds prices 1 to 4 and the
// cost price.
QString TextoPrecos(const QList<bool>& Precos);
QList<bool> PrecosDoTexto(const QString& Texto);

// The codes of a "/"-separated list (blank entries dropped) and back.
QStringList CodigosDaLista(const QString& Lista);
QString ListaDosCodigos(const QStringList& Codigos);

}  // namespace cadastroUsuarios
