#pragma once

#include "dbupgrade/construtor_banco.h"
#include "dbupgrade/utils_atualiza_bd.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <optional>

// The metadata-driven upgrader: brings the database in line with the schema
// the program carries (its data dictionary, its domains, and the
// generators, exceptions, procedures, triggers and rows of its SQL files)
// and records that it did. It only adds and adjusts: nothing the schema
// does not list is dropped, and no row is deleted.
class TAtualizacaoBaseDados : public TUtilsAtualizaBD {
public:
    using TUtilsAtualizaBD::TUtilsAtualizaBD;

    // The run, stage by stage: the running mark; the domains the database
    // lacks; the tables it lacks, made whole; the dictionary pass, repeated while it reports errors (three
    // passes at most); the objects and rows of the SQL files; one row of
    // defaults in the single-row parameter tables that have none; the
    // running mark cleared; and, when no stage reported an error (the
    // reports of a dictionary pass that a clean repetition followed do not
    // count), the schema's mark in SCRIPTS, so that the run is not needed
    // again. Every failure goes to the error callback; none leaves the run.
    // The outcome is read through FHouveErro.
    void PAtualizaBaseDados();

    // PARADIV "ATUALIZANDO_BD" 1 and "MAQUINA_ATLZ_BD" the computer's name
    // (Concluida false), or 0 and an empty text (true): the login keeps other
    // users out while the mark is set. A failure is undone and swallowed.
    void PMarcaAtualizacaoEmAndamento(bool Concluida);

    // The domains of the schema that the database lacks ("Estrutura
    // Dominios" when one cannot be created).
    void PAtualizaDominios();

    // Each table of the dictionary that the database lacks, made whole as a
    // new database has it (one CREATE TABLE with every column and key, its
    // descriptions and indexes), so that it takes one format version and not
    // one per column. A table that cannot be made so is left to the
    // dictionary pass.
    void PCriaTabelasFaltantes();

    // Every statement of the schema's SQL files, in their order, brought to
    // the database by what it makes: a generator, exception or index only
    // when missing (a new generator that numbers a column through a trigger
    // of the schema starts after the highest number the column holds); a
    // procedure or trigger when missing or when its text differs (the
    // trigger keeps its active or inactive state); a row only when no row of
    // its key (the primary key, else the unique key, else every column it
    // gives) is there, so a row the users changed stays as they left it; an
    // EXECUTE BLOCK always (the files write each so that a second run
    // changes nothing). A statement of another kind is reported, not run. A
    // failing statement is reported and the next one runs.
    void PAtualizaObjetosEsquema();

    // One row of column defaults in each single-row parameter table of the
    // dictionary that has no row.
    void PAtualizaLinhasParametros();

    // Writes the dictionary to "METADATA.XML" in the program folder; an
    // existing file (read-only or not) is removed first.
    void PExtraiDicionario();
    // The dictionary pass: for each table, in dictionary order, its fields,
    // primary key, unique key, foreign keys and indexes, through the
    // toolkit's operations; it only adds and adjusts, never drops what the
    // dictionary does not list. The first failure that escapes an operation
    // ends the pass, reported as ("Validação Estrutura", "Falha na validação:
    // " + message); the outcome is read through FHouveErro. The file is
    // deleted at the end, also after a failure.
    void PAtualizaEstruturaDicionario();

    // The document PExtraiDicionario writes: the program's own compiled-in
    // dictionary unless another is given here.
    void DefinirDicionario(const QByteArray& conteudo) { dicionario_ = conteudo; }
    // The schema the run brings the database to: the program's own unless
    // another is given here (its dictionary replaces DefinirDicionario's).
    void DefinirEsquema(const EsquemaBanco& Esquema);
    // Full path of the file the pass writes and reads.
    static QString ArquivoDicionario();

private:
    const EsquemaBanco& esquema();
    // Raises a generator just created to the highest number of the column
    // that a trigger of the schema numbers with it.
    void ajustarGeradorNovo(const QString& Gerador);
    // One statement of the SQL files (see PAtualizaObjetosEsquema).
    void atualizarObjeto(const QString& Comando);
    void atualizarRotina(const QString& Tipo, const QString& Nome, const QString& Comando);
    void atualizarLinha(const QString& Tabela, const QString& Colunas, const QString& Valores,
                        const QString& Chave, const QString& Comando);

    QByteArray dicionario_;
    std::optional<EsquemaBanco> esquema_;
    // Generator -> (table, column) it numbers, from the schema's triggers.
    QHash<QString, QPair<QString, QString>> numeracoes_;
    // Table -> its primary key and unique key columns in the dictionary.
    QHash<QString, QPair<QStringList, QStringList>> chavesTabelas_;
};
