#include "refdata/consultas/json_servicos.h"

#include "core/texto/json_parser.h"

#include <QUrl>

namespace jsonServicos {

int quantidadeItens(const TJSONParser& Lista)
{
    // An array has a first element; an object (which has members) has none.
    return Lista.GetItem(0)->GetTexto().isEmpty() ? 0 : Lista.GetQuantidade();
}

QString segmentoRota(const QString& Valor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(Valor));
}

}  // namespace jsonServicos
