#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <QStringList>

// The print destination the clerk picks: the printer, or a cancel; the
// document keys asked are recorded.
class DestinoImpressaoFalso : public IDialogosDigEmNf {
public:
    QString DestinoImpressao(const QString& OpcaoMenu) override
    {
        opcoes << OpcaoMenu;
        return destino;
    }
    QString destino = QStringLiteral("I");
    QStringList opcoes;
};
