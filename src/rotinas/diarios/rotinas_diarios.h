#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <map>
#include <memory>

class TCustomConnection;
class TSQLConnection;
class TField;
class TSQLQuery;
class TMvintegDao;

// The two journals of what the screens change, written inside the caller's
// transaction:
//
// - MOVLOG, the audit journal: one row per notable action on a record (table
//   upper-cased, the record's key as the caller builds it, the action word,
//   user, date, time, system code and a remark);
// - MVINTEG, the integration journal read by the product line's integration
//   program: one row per changed record with the action letter, the table,
//   the database alias, the key and a dump of every field of the record
//   split over 250-character text columns.
//
// Each screen decides whether logging or integration is on; only
// PGravaMovLogDbx looks at the audit switch (the general parameters' Usarlog)
// itself.
// Database errors of the writes reach the caller unchanged, except in
// PGravaMovLogDataSet.

// The word ACAO stores for an action letter: I "Inclusão", E "Exclusão",
// A "Alteração", D "Desativou", L "Liquidação", P "Protesto",
// R "Prorrogação", F "Transferência", S "Estorno", C "Liberacao",
// X "Erro na Gravação"; with DbExpress also T "Tomou ciência" and
// M "Marcou parâmetro". Any other letter, and an empty one, gives "".
QString FAcaoMovLog(const QString& Acao, bool DbExpress);

// An audit row through a statement of its own on the main database
// (DbMovanta): DATA is the server's timestamp, HORA the workstation's time.
void PGravaMovLog(const QString& NomeTab, const QString& Chave, const QString& Acao, const QString& Observacao);
// The same row on the connection given, inside its running transaction, so
// that it is kept or undone with the caller's writes.
void PGravaMovLog(TCustomConnection* Conexao, const QString& NomeTab, const QString& Chave, const QString& Acao,
                  const QString& Observacao);
// Only when the audit switch is "S" (read through the parameters facade on
// the query's connection): the query's statement is replaced by the insert
// and run; DATA is today's date. Otherwise the query is left as it was.
void PGravaMovLogDbx(const QString& NomeTab, const QString& Chave, const QString& Acao, TSQLQuery& Query,
                     const QString& Observacao);
// The row of the caller's MOVLOG data set, kept on its database: a failure
// to write it is dropped without a word, as the data set's cached updates
// were.
void PGravaMovLogDataSet(const QString& NomeTab, const QString& Chave, const QString& Acao,
                         TCustomConnection* DataSet, const QString& Observacao);

// An integration key: the key values each followed by ";". Valid when every
// part followed by ";" is non-blank; the text after the last ";" is not
// examined, so a key without ";" (and the empty key) is valid.
bool FChaveMvIntegValida(const QString& Chave);

// The dump of one field: floats as "###,###,##0.0000" without separators,
// zero-padded to 16 ("0000000012345000" for 1234.5), booleans "True" or
// "False", anything else its text as the data set shows it; cut to 250.
QString FValorCampoMvInteg(const TField& Campo);

// The dump of the source's current record over Colunas text columns (memo
// fields are skipped): "\"v1\"#\"v2\"..." cut into pieces below 250
// characters, the first column as it is and each later one with "#" in
// front, the last piece without. When the text columns are full, the rest
// is kept in Excedente when GuardaExcedente (the BDE query writer's CAMPO6)
// and dropped otherwise.
struct TCamposMvInteg {
    QStringList Colunas;  // CAMPO1 onwards, empty texts where nothing went
    QString Excedente;
};
TCamposMvInteg FCamposMvInteg(TSQLQuery& Origem, int Colunas, bool GuardaExcedente);

// The MVINTEG writers. Destino holds the caller's insert statement (or, for
// PGravaMvIntegTable, is the database of the MVINTEG table); Origem is the
// data set open on the changed record. They raise, before writing anything,
// when Origem has no record (unless Acao is "E") or the key is not valid.
// ACAO and TABELA go upper-cased; the row is written at once.
//
// From an older screens' query: DT_MOVIMENTO now, ALIAS the source's
// database name, five text columns and, when the statement names CAMPO6,
// the rest of the dump in it as a blob (CAMPO5 too is set only when named).
void PGravaMvInteg(const QString& Tabela, const QString& Chave, const QString& Acao, TSQLQuery& Destino,
                   TSQLQuery& Origem);
// From a newer screens' data set: DT_MOVIMENTO today (no time), ALIAS
// "DBMOVANTA", five text columns (CAMPO5 only when named), the rest dropped.
void PGravaMvIntegDbx(const QString& Tabela, const QString& Chave, const QString& Acao, TSQLQuery& Destino,
                      TSQLQuery& Origem);
// From an older screens' table into table MVINTEG: DT_MOVIMENTO the session's
// movement date, ALIAS the source's database name, three text columns.
void PGravaMvIntegTable(const QString& Tabela, const QString& Chave, const QString& Acao, TCustomConnection* Destino,
                        TSQLQuery& Origem);
// From an older screens' table into the caller's insert statement:
// DT_MOVIMENTO now, four text columns.
void PGravaMvIntegTableQuery(const QString& Tabela, const QString& Chave, const QString& Acao, TSQLQuery& Destino,
                             TSQLQuery& Origem);
// One row of Tabela, read by its key while it still exists, journaled as
// PGravaMvInteg does (five text columns): the key's values joined by ";"
// (and Sufixo after them), under the name Nome (Tabela when empty).
// Key column names are this program's own; their values are bound.
void PGravaMvIntegLinha(TCustomConnection* Conexao, const QString& Tabela,
                        const QList<QPair<QString, QVariant>>& Chave, const QString& Acao, const QString& Nome = {},
                        const QString& Sufixo = {});

// Journals rows one after another as PGravaMvIntegLinha does, for a run
// that writes many: the read of each table's row and the journal's insert
// are prepared once for all the rows it journals. Each row is read afresh.
class TDiarioMvInteg {
public:
    explicit TDiarioMvInteg(TCustomConnection* Conexao);
    ~TDiarioMvInteg();
    TDiarioMvInteg(const TDiarioMvInteg&) = delete;
    TDiarioMvInteg& operator=(const TDiarioMvInteg&) = delete;

    void GravaLinha(const QString& Tabela, const QList<QPair<QString, QVariant>>& Chave, const QString& Acao,
                    const QString& Nome = {}, const QString& Sufixo = {});

private:
    TCustomConnection* conexao_;
    // The reads of the rows, by table and key columns.
    std::map<QString, std::unique_ptr<TSQLQuery>> origens_;
    std::unique_ptr<TMvintegDao> mvinteg_;
};
