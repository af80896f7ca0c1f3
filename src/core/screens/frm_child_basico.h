#pragma once

#include "core/screens/frm_basico.h"

#include <QPoint>

class QMainWindow;
class QMdiArea;
class QSize;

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
    // That position for a form of Tamanho in the main window given, by its
    // tool bar and bottom panel, inside the window (never left of or above
    // it).
    static QPoint PosicaoNaJanela(const QMainWindow& Principal, const QSize& Tamanho);

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    bool posicionado_ = false;
};
