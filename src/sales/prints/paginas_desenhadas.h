#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class IImpressaoDesenhada;
class QPagedPaintDevice;
class TSQLQuery;

// One piece of text (or a frame, when Moldura) at its place on a page, in
// millimetres from the page's top left corner.
struct TElementoSaida {
    QRectF Area;
    QString Texto;
    bool Moldura = false;
};

// What the page layouts of the counter prints share: drawing their
// elements, their text for the golden files, and the branch they print.
namespace paginasDesenhadas {

using Paginas = QList<QList<TElementoSaida>>;

// Draws the pages on the device, the logo (when its type is known) at the
// top left of each; the number of pages drawn.
int Desenhar(QPagedPaintDevice& Dispositivo, const Paginas& Lista, const QByteArray& Logo = {},
             const QString& TipoLogo = {});
// The texts of each page, top to bottom: one line per element, frames left
// out, each page under "--- página N".
QStringList Texto(const Paginas& Lista);

// The pages Desenho draws: a preview titled Titulo for the destination "V",
// otherwise the printer at once, the first page (every page, with
// TodasNaBandeja) from the tray the parameter Bandeja names ("Padrão": the
// printer's own). A failure raises Falha followed by its cause.
void Imprimir(IImpressaoDesenhada& Saida, const QString& Destino, const QString& Titulo,
              const std::function<int(QPagedPaintDevice&)>& Desenho, const QString& Bandeja, bool TodasNaBandeja,
              const QString& Falha);

// A trimmed column of the current row.
QString campo(TSQLQuery& Query, const QString& Nome);
// The branch's address: address " - BAIRRO " district " - " city " - "
// state " - CEP: " postal code.
QString enderecoFilial(TSQLQuery& Query);

}  // namespace paginasDesenhadas
