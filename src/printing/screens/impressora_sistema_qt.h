#pragma once

#include "printing/impressora_sistema.h"

// The system's printers through Qt's printing: the default printer of the
// workstation and the pages drawn on a QPrinter.
class TImpressoraSistemaQt : public IImpressoraSistema {
public:
    // Registers one instance for the whole run.
    static void Registrar();

    QString NomePadrao() override;
    bool ImprimirPaginas(const QString& Impressora, const QString& Texto, const TOpcoesPaginas& Opcoes) override;
    // The input slots of the default printer's CUPS description
    // (/etc/cups/ppd/<printer>.ppd), by their shown names.
    QStringList Bandejas() override;
    // The printers CUPS offers (QPrinterInfo).
    QStringList Impressoras() override;
    // The trays a printer description (PPD text) names in its InputSlot
    // entries: each one's shown text, its key when it has none.
    static QStringList BandejasDoPpd(const QString& Texto);
};
