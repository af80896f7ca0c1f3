#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// How the answers of the web look-ups (postal code, taxpayer data) are read:
// the whole text is trimmed, its accented letters become plain ones and the
// signs TFuncoes::RemoverAcentos deletes are deleted before it is parsed, so
// every value arrives without accents. Nothing here raises: a text that does
// not parse reads as an empty object, and a missing member as empty text.
namespace jsonServicos {

QJsonObject objeto(const QString& Texto);
// The member as text: a string as it is, a number or a boolean written out,
// empty for null, a missing member, an object or an array.
QString texto(const QJsonObject& Objeto, const QString& Nome);

// A value typed by the user as one segment of a route: the letters, digits
// and "-._~" go as they are, everything else percent-encoded, so a value can
// never reach another route of the service.
QString segmentoRota(const QString& Valor);

}  // namespace jsonServicos

// A list read from a JSON array of the web look-ups, in the answer's order.
template <class T>
class TColecaoJson {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    const T& GetItem(int Indice) const { return itens_.at(Indice); }
    void Adicionar(const T& Item) { itens_.append(Item); }

private:
    QList<T> itens_;
};
