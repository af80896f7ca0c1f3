#pragma once

// Small helpers shared by the source files of TUtilsAtualizaBD: names checked
// before they are written into a statement, quoted literals for the places
// where the engine takes no parameter, and the text of a caught failure.

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <exception>

namespace atualiza_bd {

// The description of an error row starts with this, followed by the message.
inline const QString kExcecao = QStringLiteral("Exceção: ");

// A schema object's name as the statements take it: trimmed (a trailing blank
// names the same object), and only letters, digits, "_" and "$". Unquoted,
// the engine folds it to upper case.
inline QString Ident(const QString& nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    const QString n = nome.trimmed();
    if (!valido.match(n).hasMatch())
        throw Exception(QStringLiteral("Nome inválido para o banco de dados: \"%1\".").arg(nome));
    return n;
}

// A comma-separated list of column names, each checked, joined with ",".
inline QString ListaCampos(const QString& campos)
{
    QStringList nomes;
    for (const QString& c : campos.split(QLatin1Char(',')))
        nomes << Ident(c);
    return nomes.join(QLatin1Char(','));
}

// A column expression of plain names joined by "||" (kind 10 of the
// existence checks compares such a concatenation, "UF||CODIGOTRIBUTARIO").
inline QString ExpressaoCampos(const QString& expressao)
{
    QStringList nomes;
    for (const QString& c : expressao.split(QStringLiteral("||")))
        nomes << Ident(c);
    return nomes.join(QStringLiteral("||"));
}

// A single-quoted literal with its inner quotes doubled.
inline QString Literal(const QString& valor)
{
    QString v = valor;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// "Already exists" failures of metadata statements (table, index, domain,
// column), matched by their GDS codes; a failure that is not a database
// error falls back to its text.
inline bool JaExiste(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&e)) {
        static const qint64 codigos[] = {336068740 /* dyn_dup_table */, 336068859 /* dyn_dup_index */,
                                         336068812 /* dyn_domain_name_exists */,
                                         336068813 /* dyn_field_name_exists */};
        for (qint64 c : codigos)
            if (d->TemGds(c))
                return true;
        return false;
    }
    return MensagemDe(e).toUpper().contains(QStringLiteral("ALREADY EXIST"));
}

// The engine's duplicate-key failure of a unique index (a key being added on
// rows that repeat it).
inline bool EhDuplicidade(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&e))
        return d->TemGds(db::gds::no_dup) || d->TemGds(db::gds::unique_key_violation);
    return false;
}

}  // namespace atualiza_bd
