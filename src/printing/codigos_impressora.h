#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QPair>
#include <QString>

// Printer models of the text report engine. The order is the stored value
// (print configuration rows keep the number).
enum TPrinterName {
    pfPadraoIBM,
    pfDeskjet500,
    pfDeskjet600,
    pfRima,
    pfEpson9pinos,
    pfEmiliaPS,
    pfEpsonStylusC2,
    pfCanonBJC4000,
    pfEpson24pinos,
    pfBematech,
};

// The fourteen control codes of a printer model, held by the report engine
// that loads them when a report starts (TPrintFast::DefineCodigosImpressora)
// and hands them to the code that writes the print. Each character of a
// code stands for one byte sent to the device (U+0000..U+00FF are the bytes
// 00..FF); a screen passes them as the code prefix of
// TPrintFast::ImprimeTexto or to EnviaCodigo.
struct TCodigosImpressora {
    QString LigaCompr175;      // 0: condensed (17.5 cpi) on, "pCompr175"
    QString DesligaCompr175;   // 1
    QString LigaCompr20;       // 2: compressed (20 cpi) on, "pCompr20"
    QString DesligaCompr20;    // 3
    QString LigaElite12;       // 4: elite (12 cpi) on, "pElite12"
    QString DesligaElite12;    // 5
    QString LigaNegrito;       // 6: bold on
    QString DesligaNegrito;    // 7
    QString LigaExpandido;     // 8: expanded on
    QString DesligaExpandido;  // 9
    QString Entrelinha8;       // 10: 1/8 inch line spacing
    QString Entrelinha6;       // 11: 1/6 inch line spacing
    QString SaltoPagina;       // 12: page end (form feed, paper cut on pfBematech)
    QString TamanhoPagina;     // 13: page-length command prefix (ESC C)

    // Loads the fourteen values for the model. A model outside the list
    // leaves the values of the previous report.
    void carregar(int Modelo);
    // The value of a slot (0..13); empty outside the range.
    QString codigo(int Slot) const;
};

namespace codigosImpressora {

constexpr int kQuantidade = 14;

// The codes of a model in slot order; empty when the model is not one of
// the list.
QList<QString> codigosDoModelo(int Modelo);

// The 43 accented characters of Windows-1252 with their code-page-850
// codes, in table order (first: the character, second: the printer code).
QList<QPair<QChar, QChar>> tabelaCaracteres();

// The text with every character of the table replaced by its printer code
// (same length). Characters outside the table pass unchanged.
QString converter(const QString& Texto, const QList<QPair<QChar, QChar>>& Tabela);

// Device bytes of a device text: characters up to U+00FF are their byte,
// others their Windows-1252 byte, '?' when they have none.
QByteArray bytesDispositivo(const QString& TextoDispositivo);
// The same bytes appended to Destino.
void acrescentarDispositivo(QByteArray& Destino, QStringView TextoDispositivo);
// The device bytes of a text converted through the table, appended to
// Destino: bytesDispositivo(converter(Texto, Tabela)) without the copies, for
// the engine's every piece.
void acrescentarConvertido(QByteArray& Destino, QStringView Texto, const QList<QPair<QChar, QChar>>& Tabela);

}  // namespace codigosImpressora
