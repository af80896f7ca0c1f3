#pragma once

#include <QFont>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// Text reports laid out as pages on a paint device: the system's printers
// (through the registered IImpressoraSistema) and PDF files (QPdfWriter).
// Each page holds LinhasPorPagina lines of the report's text in a
// fixed-pitch font, top to bottom, on A4.
struct TOpcoesPaginas {
    int LinhasPorPagina = 60;
    int Colunas = 80;                 // page width in characters
    QFont Fonte{QStringLiteral("Courier New")};
    int TamanhoFonte = 0;             // points; 0: the largest size that fits the page
    QPageLayout::Orientation Orientacao = QPageLayout::Portrait;
};

namespace impressaoPaginada {

// The A4 page, 10 mm margins, in the options' orientation.
QPageLayout layoutPagina(const TOpcoesPaginas& Opcoes);

// The text split in pages of LinhasPorPagina lines (lines separated by CR LF
// or LF; a form feed also ends a page). An empty text gives no page.
QList<QStringList> paginar(const QString& Texto, int LinhasPorPagina);

// Draws the pages on the device (already configured for page size and
// orientation); returns the number of pages drawn.
int desenhar(QPagedPaintDevice& Dispositivo, const QString& Texto, const TOpcoesPaginas& Opcoes);

// Writes the text as a PDF file. False when the file cannot be written.
bool gerarPdf(const QString& Arquivo, const QString& Texto, const TOpcoesPaginas& Opcoes);

// Writes the pages as pictures ("BMP" or "JPEG") of an A4 page at Dpi dots
// per inch: the first page under Arquivo, the next ones with "_2", "_3"...
// before the extension. Returns the files written; empty when a file could
// not be written or the text has no page.
QStringList gerarImagens(const QString& Arquivo, const char* Formato, const QString& Texto,
                         const TOpcoesPaginas& Opcoes, int Dpi = 300);

// Prints the text on a printer of the system (empty name: the default
// printer) through the registered IImpressoraSistema. False when the
// printer is not valid or none is registered.
bool imprimirImpressora(const QString& Impressora, const QString& Texto, const TOpcoesPaginas& Opcoes);

}  // namespace impressaoPaginada
