/*
 * Gives the program the system's printers through Qt: their names, text printed as pages, and the
 * trays of the default printer. Printing leaves pagination and drawing to impressaoPaginada, and
 * the tray list comes from parsing the printer's PPD file.
 */
#include "printing/screens/impressora_sistema_qt.h"

#include "printing/impressao_paginada.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

void TImpressoraSistemaQt::Registrar()
{
    static TImpressoraSistemaQt impressora;
    Registro<IImpressoraSistema>::registrar(&impressora);
}

QString TImpressoraSistemaQt::NomePadrao()
{
    return QPrinterInfo::defaultPrinterName();
}

bool TImpressoraSistemaQt::ImprimirPaginas(const QString& Impressora, const QString& Texto,
                                           const TOpcoesPaginas& Opcoes)
{
    QPrinter impressora(QPrinter::HighResolution);
    if (!Impressora.isEmpty())
        impressora.setPrinterName(Impressora);
    if (!impressora.isValid())
        return false;
    // Set before drawing starts, because the pages are laid out on this format.
    impressora.setPageLayout(impressaoPaginada::layoutPagina(Opcoes));
    // Success means at least one page was drawn, or that the text has no pages to draw; zero pages
    // from a text that does have some is reported as false.
    return impressaoPaginada::desenhar(impressora, Texto, Opcoes) > 0
        || impressaoPaginada::paginar(Texto, Opcoes.LinhasPorPagina).isEmpty();
}

QStringList TImpressoraSistemaQt::Impressoras()
{
    return QPrinterInfo::availablePrinterNames();
}

QStringList TImpressoraSistemaQt::Bandejas()
{
    const QString nome = NomePadrao();
    // A printer's name never walks out of the CUPS folder.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.startsWith(QLatin1Char('.')))
        return {};
    QFile ppd(QStringLiteral("/etc/cups/ppd/") + nome + QStringLiteral(".ppd"));
    // A printer without a readable PPD has no trays to offer, which is not treated as an error.
    if (!ppd.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return BandejasDoPpd(QString::fromUtf8(ppd.readAll()));
}

QStringList TImpressoraSistemaQt::BandejasDoPpd(const QString& Texto)
{
    // "*InputSlot Tray1/Bandeja 1: ..." names the tray "Bandeja 1" (the key
    // when it has no text of its own).
    static const QRegularExpression entrada(QStringLiteral("^\\*InputSlot\\s+([^/:\\s]+)(?:/([^:\\n]*))?:"),
                                            QRegularExpression::MultilineOption);
    QStringList bandejas;
    // The pattern needs "*InputSlot" at the start of a line, so "*DefaultInputSlot: Tray1" is
    // skipped. Trays keep the file's order, and a repeated shown name is listed once.
    for (auto it = entrada.globalMatch(Texto); it.hasNext();) {
        const auto achado = it.next();
        const QString texto = achado.captured(2).trimmed();
        const QString bandeja = texto.isEmpty() ? achado.captured(1) : texto;
        if (!bandejas.contains(bandeja))
            bandejas << bandeja;
    }
    return bandejas;
}
