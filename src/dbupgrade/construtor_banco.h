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
};

// Creates a new database at `caminho` (a file for the embedded engine, or
// "host:path") with the whole schema: a dialect-1 WIN1252 database, the
// domains, every dictionary table in one CREATE TABLE with all its columns,
// its primary key "PK_<table>" and unique key "UNQ_<table>", the indexes, the
// SQL files, the seed rows and the step names in SCRIPTS. Seeds: one row of
// column defaults in each "PARA..." table whose key has no column without a
// default in the dictionary and that has no required column without a
// default; branch "01" in FILIAIS; user ADMIN in CADUSUA with the hash of the
// installation's "SenhaInicialAdministrador" (no usable password when that is
// empty). A name in the dictionary that is not a plain identifier is refused.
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
