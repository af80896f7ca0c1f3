#pragma once

#include "core/screens/frm_basico.h"

#include <QPoint>

class QMdiArea;

// A form shown as a child window of the main window, with the system,
// minimise and maximise buttons, placed in the middle of the main window's
// client area between its tool bar and its bottom panel.
class TFrmChildBasico : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmChildBasico(QWidget* Pai = nullptr);

    // The child's position for a main window client area of LarguraCliente x
    // AlturaCliente, a tool bar of LarguraBarra x AlturaBarra and a bottom
    // panel of AlturaPainel, for a form of LarguraForm x AlturaForm; halves
    // drop their fraction.
    // The child-window area of the main window; nullptr when there is none.
    static QMdiArea* AreaPrincipal();

    static QPoint PosicaoCentralizada(int LarguraCliente, int AlturaCliente, int LarguraBarra, int AlturaBarra,
                                      int AlturaPainel, int LarguraForm, int AlturaForm);

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    bool posicionado_ = false;
};
