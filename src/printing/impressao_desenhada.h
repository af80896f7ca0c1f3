#pragma once

#include "core/funcoes/registro.h"

#include <QList>
#include <QString>
#include <functional>

class QPagedPaintDevice;

// Prints whose pages are drawn by our own layouts (a painter on a paged
// device), shown or printed by the desktop. The printing screens register
// the implementation at start-up; with none registered the print answers
// "Rotina não implementada!".
class IImpressaoDesenhada {
public:
    // Draws every page on the device and gives the number of pages drawn.
    using Desenho = std::function<int(QPagedPaintDevice&)>;

    virtual ~IImpressaoDesenhada() = default;
    // A preview window of the pages, titled Titulo.
    virtual void Visualizar(const QString& Titulo, const Desenho& Paginas) = 0;

    // An export the preview offers beside its print (the same report as a
    // PDF file or a spreadsheet, say): its caption and what it does.
    struct TExportacao {
        QString Legenda;
        std::function<void()> Exportar;
    };
    // The preview with the report's exports on its tool bar; without an
    // implementation of its own, the plain preview.
    virtual void VisualizarComExportacoes(const QString& Titulo, const Desenho& Paginas,
                                          const QList<TExportacao>& Exportacoes)
    {
        (void)Exportacoes;
        Visualizar(Titulo, Paginas);
    }
    // The pages as a PDF file of A4 pages; the number of pages drawn. Raises
    // an Exception when the file cannot be written.
    static int GerarPdf(const QString& Arquivo, const QString& Titulo, const Desenho& Paginas);
    // The pages on the default printer at once, without the printer dialog.
    // Bandeja names the printer's input tray of the first page (empty: the
    // printer's own choice); with TodasNaBandeja the other pages take it
    // too, otherwise the printer's own. Raises an Exception when the pages
    // could not be handed to the printer.
    virtual void Imprimir(const QString& Titulo, const Desenho& Paginas, const QString& Bandeja,
                          bool TodasNaBandeja) = 0;

    // The tray a parameter names: "Padrão" (or nothing) leaves the choice
    // to the printer.
    static QString BandejaDoParametro(const QString& Valor)
    {
        const QString v = Valor.trimmed();
        return v.compare(QStringLiteral("Padrão"), Qt::CaseInsensitive) == 0 ? QString() : v;
    }
};
