/*
 * Counts the items of a JSON list answer and percent-encodes a value for use in a route.
 */
#include "refdata/json_servicos.h"

#include "core/texto/json_parser.h"

#include <QUrl>

namespace jsonServicos {

int quantidadeItens(const TJSONParser& Lista)
{
    // Text that does not begin with '[' counts as 0 items.
    return Lista.GetTexto().startsWith(u'[') ? Lista.GetQuantidade() : 0;
}

QString segmentoRota(const QString& Valor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(Valor));
}

}  // namespace jsonServicos
