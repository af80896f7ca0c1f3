#pragma once

#include "dbupgrade/utils_atualiza_bd.h"

#include <QByteArray>
#include <QString>

// The metadata-driven upgrader: brings every table of the database in line
// with the data dictionary carried by the program. So far it holds the
// dictionary pass.
class TAtualizacaoBaseDados : public TUtilsAtualizaBD {
public:
    using TUtilsAtualizaBD::TUtilsAtualizaBD;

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
    // Full path of the file the pass writes and reads.
    static QString ArquivoDicionario();

private:
    QByteArray dicionario_;
};
