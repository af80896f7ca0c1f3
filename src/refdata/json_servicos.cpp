#include "refdata/json_servicos.h"

#include "core/funcoes/funcoes.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>

namespace jsonServicos {

QJsonObject objeto(const QString& Texto)
{
    const QJsonDocument doc = QJsonDocument::fromJson(TFuncoes::RemoverAcentos(Texto).toUtf8());
    return doc.isObject() ? doc.object() : QJsonObject();
}

QString texto(const QJsonObject& Objeto, const QString& Nome)
{
    const QJsonValue v = Objeto.value(Nome);
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    return {};
}

QString segmentoRota(const QString& Valor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(Valor));
}

}  // namespace jsonServicos
