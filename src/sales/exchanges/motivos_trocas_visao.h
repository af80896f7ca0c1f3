#pragma once

#include "core/interface/visao_controles.h"

#include <QList>
#include <QStringList>

// The exchange reasons register ("Motivos de trocas") as its engine sees
// it: the named controls, the status bar, the search grid's rows and the
// window.
class IVisaoMotivosTrocas : public IVisaoControles {
public:
    virtual void DefinirStatus(const QString& Texto) = 0;
    virtual QString Status() const = 0;
    // The grid's rows (code, description), the cursor on the first; the
    // grid itself is shown and hidden as the control "grdMotivos".
    virtual void MostrarMotivos(const QList<QStringList>& Linhas) = 0;
    // The grid row the cursor is on (-1: none).
    virtual int LinhaAtual() const = 0;
    virtual void Fechar() = 0;
};
