/*
 * Turns named parameters into positional markers in one left-to-right pass that either copies a
 * piece of text as it stands or replaces it with "?" and records its name. Definition statements
 * skip the pass, and EXECUTE BLOCK stops it at AS. Results sit in a process-wide table under a
 * mutex, so a repeated text is only looked up. A separate helper reduces the marker names to the
 * distinct ones.
 */
#include "core/db/parametros_nomeados.h"

#include <QHash>
#include <QRegularExpression>

#include <mutex>

namespace db {

namespace {

bool inicioNome(QChar c)
{
    // Digits are excluded, so the colon in 12:30 starts no parameter.
    return c.isLetter() || c == QLatin1Char('_');
}

bool parteNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool ehDefinicao(const QString& sql)
{
    static const QRegularExpression ddl(
        QStringLiteral("^\\s*(CREATE|ALTER|RECREATE|DROP|DECLARE|SET\\s+TERM|COMMENT)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}

bool ehExecuteBlock(const QString& sql)
{
    static const QRegularExpression eb(QStringLiteral("^\\s*EXECUTE\\s+BLOCK\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return eb.match(sql).hasMatch();
}

SqlPosicional converterTexto(const QString& sql)
{
    SqlPosicional r;
    if (ehDefinicao(sql)) {
        // The names stay empty here, so every ":variavel" of a body reaches the server as written.
        r.sql = sql;
        return r;
    }
    const bool bloco = ehExecuteBlock(sql);
    r.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A literal runs to the next lone quote of the same kind; a doubled
            // quote inside it stands for the quote itself.
            qsizetype j = i + 1;
            // For 'a''b' the scan jumps over the doubled quote and stops at the last one, copying
            // all six characters. Without a closing quote j ends at n, mid() clips the length and
            // the outer loop finishes.
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            r.sql += sql.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            r.sql += sql.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            r.sql += sql.mid(i, j - i);
            i = j;
            continue;
        }
        // Words are taken whole so that the letters AS inside a name such as BASE don't end the
        // input list.
        if (bloco && c.isLetter()) {
            qsizetype j = i;
            while (j < n && parteNome(sql[j]))
                ++j;
            const QString palavra = sql.mid(i, j - i);
            r.sql += palavra;
            i = j;
            if (palavra.compare(QStringLiteral("AS"), Qt::CaseInsensitive) == 0) {
                r.sql += sql.mid(i);
                return r;
            }
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && inicioNome(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && parteNome(sql[j]))
                ++j;
            // ":PCod + :pcod" becomes "? + ?" with the names PCOD, PCOD: a repeated name is
            // recorded once per marker.
            r.nomes << sql.mid(i + 1, j - i - 1).toUpper();
            r.sql += QLatin1Char('?');
            i = j;
            continue;
        }
        if (c == QLatin1Char('?')) {
            // The empty name keeps the list in step with the markers, position by position.
            r.nomes << QString();
            r.sql += c;
            ++i;
            continue;
        }
        r.sql += c;
        ++i;
    }
    return r;
}

}  // namespace

SqlPosicional converterParametros(const QString& sql)
{
    // A run sends the same texts over and over (each new query of a loop
    // converts its text again): each text is converted once. Never freed:
    // statements still run while static objects are torn down.
    constexpr qsizetype kMaximoGuardados = 1024;
    static auto* trava = new std::mutex;
    static auto* guardados = new QHash<QString, SqlPosicional>;
    {
        std::lock_guard g(*trava);
        const auto achado = guardados->constFind(sql);
        if (achado != guardados->cend())
            return *achado;
    }
    // Converted outside the lock, so a long text holds up no other thread. Two threads may convert
    // the same text at once; the second insert then replaces an equal result.
    SqlPosicional r = converterTexto(sql);
    std::lock_guard g(*trava);
    // At 1024 texts the whole table is dropped before the insert, so it never grows past that.
    if (guardados->size() >= kMaximoGuardados)
        guardados->clear();
    guardados->insert(sql, r);
    return r;
}

QStringList nomesDistintos(const QStringList& nomes)
{
    QStringList distintos;
    for (const QString& nome : nomes) {
        // The comparison is case-sensitive, which suffices for names already upper-cased by the
        // conversion.
        if (!nome.isEmpty() && !distintos.contains(nome))
            distintos << nome;
    }
    return distintos;
}

}  // namespace db
