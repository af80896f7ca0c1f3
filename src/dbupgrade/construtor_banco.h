#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What a new database is made of: the data dictionary, the domains, the
// files of generators, exceptions, procedures and triggers (in the order they
// run), and the upgrade step names to record as done.
struct EsquemaBanco {
    QByteArray dicionario;                       // METADATA.XML
    QByteArray dominios;                         // dominios.sql
    QList<QPair<QString, QByteArray>> arquivos;  // name and text of every other *.sql file
    QStringList passos;

    // The program's own schema, compiled in under ":/schema".
    static EsquemaBanco doPrograma();

    // The name under which a database records that its structure is this
    // schema's (in SCRIPTS, as an upgrade step): "ESTRUTURA " and a digest of
    // everything above. Another build of the schema has another name, so a
    // database that lacks this one is older than the program.
    QString marca() const;
};

// The statements that make each table of the dictionary as a new database
// has it, by table name in dictionary order: one CREATE TABLE with all its
// columns (domain, default, NOT NULL), its primary key "PK_<table>" and
// unique key "UNQ_<table>", the descriptions, then its indexes. Names that
// are not plain identifiers are refused.
QList<QPair<QString, QStringList>> ComandosCriacaoTabelas(const QByteArray& dicionario);

// The single-row parameter tables of the dictionary, which a database gets
// with one row of column defaults: named "PARA...", with every key column
// defaulted in the dictionary (a table without key has none to fill).
QStringList TabelasDeParametrosDeUmaLinha(const QByteArray& dicionario);
// The catalogue question whose count tells whether some NOT NULL column of
// table :TABELA (by itself or by its domain) has no default anywhere: such a
// table cannot take a row of defaults.
QString SqlObrigatoriosSemPadrao();

// Creates a new database at `caminho` (a file for the embedded engine, or
// "host:path") with the whole schema: a dialect-1 WIN1252 database, the
// domains, every dictionary table in one CREATE TABLE with all its columns,
// its primary key "PK_<table>" and unique key "UNQ_<table>", the indexes, the
// SQL files, the seed rows and the step names in SCRIPTS. Seeds: one row of
// column defaults in each "PARA..." table whose key has no column without a
// default in the dictionary and that has no required column without a
// default; branch "01" in FILIAIS; user ADMIN in CADUSUA with the hash of the
// installation's "SenhaInicialAdministrador" (no usable password when that is
// empty); the step names and the schema's mark in SCRIPTS. A name in the
// dictionary that is not a plain identifier is refused.
// A local database is built with forced writes off under a name of its own
// beside `caminho` and renamed to it, with forced writes on, only when
// complete; an existing file at `caminho` is refused. On failure the file
// being built is removed and the error raised.
void ConstruirBancoNovo(const QString& caminho);
void ConstruirBancoNovo(const QString& caminho, const EsquemaBanco& esquema);

// The statements of an SQL file: each ends with the terminator at the end of
// a line (";" until a "SET TERM" line changes it); comment lines between
// statements are skipped.
QStringList ComandosDoArquivoSql(const QString& texto);
