#pragma once

#include <QList>
#include <QString>

class TJSONParser;

// Pieces shared by the web look-ups (postal code, taxpayer data); their
// answers are read with TJSONParser.
namespace jsonServicos {

// The elements of a JSON array; 0 when the text read is anything else, so a
// member that is not a list yields no entries.
int quantidadeItens(const TJSONParser& Lista);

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
