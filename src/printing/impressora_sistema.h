#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <QStringList>

struct TOpcoesPaginas;

// The workstation's printers as the system's printing knows them: the
// default printer's name, and a report's text laid out as pages on one of
// them. The printing screens register the desktop's implementation at
// start-up; a process with none registered has no default printer and
// prints no page.
class IImpressoraSistema {
public:
    virtual ~IImpressoraSistema() = default;
    // Name of the default printer (empty when there is none).
    virtual QString NomePadrao() = 0;
    // The text laid out as pages on the printer Impressora (empty: the
    // default one); false when the printer is not valid.
    virtual bool ImprimirPaginas(const QString& Impressora, const QString& Texto, const TOpcoesPaginas& Opcoes) = 0;
    // The names of the paper trays (media sources) the default printer
    // offers, in its order; empty when it offers none or there is no printer.
    virtual QStringList Bandejas() { return {}; }
    // The names of the printers installed on the workstation, in the
    // system's order; empty when there is none.
    virtual QStringList Impressoras() { return {}; }
};
