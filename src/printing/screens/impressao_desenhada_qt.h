#pragma once

#include "printing/impressao_desenhada.h"

#include <QStringList>

// Drawn pages through Qt's printing: the preview window on the default
// printer's page, and the print on the default printer. A print that names
// an input tray goes to the print spooler as a PDF with the tray as a job
// option ("lp -o InputSlot=…"), since Qt chooses no tray by name.
class TImpressaoDesenhadaQt : public IImpressaoDesenhada {
public:
    // Registers one instance for the whole run.
    static void Registrar();

    void Visualizar(const QString& Titulo, const Desenho& Paginas) override;
    // The exports as buttons at the end of the preview's tool bar, each
    // named "Exportacao<n>" from 1; a failure is shown as an error.
    void VisualizarComExportacoes(const QString& Titulo, const Desenho& Paginas,
                                  const QList<TExportacao>& Exportacoes) override;
    void Imprimir(const QString& Titulo, const Desenho& Paginas, const QString& Bandeja,
                  bool TodasNaBandeja) override;

    // The spooler's arguments for one job of the file: the printer (empty:
    // the spooler's default), the title, the tray (empty: none) and the
    // pages ("1", "2-5"; empty: all).
    static QStringList ArgumentosSpooler(const QString& Impressora, const QString& Titulo, const QString& Bandeja,
                                         const QString& Paginas, const QString& Arquivo);
};
