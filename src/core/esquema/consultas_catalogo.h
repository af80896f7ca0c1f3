#pragma once

// The catalogue questions and the structure changes (columns, generators)
// the program asks of its database, each on the connection given (not
// owned), in whatever transaction it has; database errors reach the caller.
// Table, column and generator names are the program's own or the
// catalogue's; values go in as parameters.

#include "core/db/condicao_sql.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class TCustomConnection;
class TSQLConnection;
class TSQLQuery;

class TConsultasCatalogo {
public:
    // Generators.
    // Whether a generator of that name (upper-cased) exists.
    static bool ExisteGerador(TCustomConnection* Conexao, const QString& Nome);
    // GEN_ID of the generator moved by Incremento (0: read); 0 without a row.
    static int ValorGerador(TCustomConnection* Conexao, const QString& Nome, int Incremento);
    static void CriaGerador(TCustomConnection* Conexao, const QString& Nome);
    static void ExcluiGerador(TCustomConnection* Conexao, const QString& Nome);
    static void AjustaGerador(TCustomConnection* Conexao, const QString& Nome, int Valor);
    // GEN_ID of the generator, read (0) or moved by one, as the SQL query of
    // the connection reads it.
    static int ValorGeradorSql(TSQLConnection* Conexao, const QString& Nome, bool SomenteLer);
    // The same on the caller's query, kept from call to call so a generator
    // read row after row is prepared once; the query is left closed.
    static int ValorGeradorSql(TSQLQuery& Query, const QString& Nome, bool SomenteLer);

    // The server's moment (CAST('NOW' AS DATE)); none without a row.
    static std::optional<QDateTime> MomentoServidor(TSQLConnection* Conexao);
    // Whether the index of the items by their earlier order (PEDIDOI_IDX2)
    // exists, and its creation.
    static bool ExisteIndicePedidoIAnterior(TSQLConnection* Conexao);
    static void CriaIndicePedidoIAnterior(TSQLConnection* Conexao);
    // The engine's version (ENGINE_VERSION) and the database's on-disk
    // structure version ("major.minor"); empty without a row.
    static QString VersaoMotor(TCustomConnection* Conexao);
    static QString VersaoODS(TCustomConnection* Conexao);
    // Prepares the query (its statement replaced) on how many of the stock
    // movement's four triggers are inactive (QUANTTRIGDESAT).
    static void PreparaTriggersMvGeralDesativados(TSQLQuery& Query);
    // The server's CURRENT_TIMESTAMP.
    static QDateTime DataHoraServidor(TSQLConnection* Conexao);
    // Whether a procedure of that name (trimmed, upper-cased) exists.
    static bool ExisteProcedimento(TSQLConnection* Conexao, const QString& Nome);

    // Columns and tables.
    // Whether the table has that column (names upper-cased).
    static bool ExisteCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo);
    // RDB$NULL_FLAG of the column (names upper-cased); 0 without a row.
    static int FlagNuloCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo);
    // The table's column names in their order (Tabela as the catalogue keeps
    // it).
    static QStringList CamposDaTabela(TSQLConnection* Conexao, const QString& Tabela);
    // Whether a user table of that name (upper-cased) exists.
    static bool ExisteTabelaUsuario(TSQLConnection* Conexao, const QString& Tabela);
    // Columns of the table in the catalogue, of that name only when Campo is
    // not null (names upper-cased).
    static int ColunasDaTabela(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo);
    // The column's type as the catalogue names it (BLOB, CHAR, VARCHAR ...),
    // empty without a row.
    static QString TipoCampo(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo);

    // Column changes: the statement texts (quoted names and literals given).
    static QString SqlAdicionaCampo(const QString& Tabela, const QString& Campo, const QString& Tipo,
                                    const QString& Padrao, const QString& Nulo);
    static QString SqlLiberaNulo(const QString& Tabela, const QString& Campo);
    static QString SqlTipoCampo(const QString& Tabela, const QString& Campo, const QString& Tipo);
    static QString SqlExigeValor(const QString& Tabela, const QString& Campo);
    // NULLs of the column take the parameter PADRAO.
    static QString SqlPreencheNulos(const QString& Tabela, const QString& Campo);
    // Runs one of those texts, PADRAO bound to Valor when valid.
    static void ExecutaAlteracao(TSQLConnection* Conexao, const QString& Sql, const QVariant& Valor = {});

    // Generic statements over a table of the program.
    // SELECT CampoRetorno FROM Tabela WHERE each column = :p<column>, with
    // the parameters still to be set.
    static void PreparaConsultaCampos(TSQLQuery& Query, const QString& Tabela, const QStringList& Campos,
                                      const QString& CampoRetorno);
    // The INSERT of every column by parameters of the same names.
    static QString SqlInsertCampos(const QString& Tabela, const QStringList& Campos);
    // The UPDATE of every column by parameters of the same names, where the
    // key columns match (none: every row).
    static QString SqlUpdateCampos(const QString& Tabela, const QStringList& Campos, const QStringList& Chave);
    // SELECT Campo FROM Tabela with the condition.
    static QString SqlSelectCampo(const QString& Campo, const QString& Tabela, const TCondicaoSQL& Where);
};
