/*
 * Guards text that is written straight into a statement: nomeSql returns a name unchanged or
 * throws, on the verdict of ehNomeSql, while literalSql accepts any text and quotes it.
 */
#include "core/db/texto_sql.h"

#include "core/funcoes/excecao.h"

namespace db {

bool ehNomeSql(const QString& Nome)
{
    if (Nome.isEmpty() || Nome.size() > 31)
        return false;
    // ASCII ranges only, so an accented letter such as Ç is refused.
    const auto letra = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    if (!letra(Nome[0]))
        return false;
    for (QChar c : Nome) {
        if (!letra(c) && !(c >= u'0' && c <= u'9') && c != u'_' && c != u'$')
            return false;
    }
    return true;
}

QString nomeSql(const QString& Nome)
{
    if (!ehNomeSql(Nome))
        throw Exception(QStringLiteral("Nome inválido para o banco de dados: %1").arg(Nome));
    return Nome;
}

QString literalSql(const QString& Texto)
{
    QString t = Texto;
    // D'AGUA becomes 'D''AGUA'; an empty text becomes ''.
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

}  // namespace db
