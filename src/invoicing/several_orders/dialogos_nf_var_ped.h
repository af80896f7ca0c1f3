#pragma once

#include "core/funcoes/registro.h"

#include <QString>

// The windows the several-orders engine opens besides messages: the screen
// fills them with its dialogs, engine tests with fakes.
class IDialogosNfVarPed {
public:
    virtual ~IDialogosNfVarPed() = default;
    // The manager's release of a parameter guarded by the form NomeForm,
    // without recording it; true when granted.
    virtual bool FLiberaParametro(const QString& NomeForm) = 0;
    // The print destination of a report (the shared destination window
    // with its document key): "V" preview, "I" printer, "C" cancelled.
    virtual QString DestinoImpressao(const QString& OpcaoMenu)
    {
        (void)OpcaoMenu;
        registroDetalhe::naoImplementada();
    }
};
