#pragma once

#include <QDialog>

// The keyboard the entry and invoicing dialogs built on a plain QDialog
// share: Enter moves to the next control, Up to the previous one, Esc
// rejects the dialog, whatever modifier is held. Each dialog names the keys
// it takes; the others keep the standard dialog handling (an unmodified Esc
// rejects there too, Enter clicks the default button). A dialog with a key of
// its own handles it first and hands the rest to keyPressEvent here.
// Unlike TFrmBasico, whose form sees every key before the control, a key
// reaches the dialog only when the focused control leaves it, and the
// dialog keeps Qt's ownership (it is not freed when closed).
class TDialogoTeclas : public QDialog {
    Q_OBJECT
public:
    enum Tecla { Enter = 0x1, Acima = 0x2, Esc = 0x4, Todas = Enter | Acima | Esc };
    Q_DECLARE_FLAGS(Teclas, Tecla)

    explicit TDialogoTeclas(Teclas Quais, QWidget* Pai = nullptr, Qt::WindowFlags Flags = {});

protected:
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    Teclas teclas_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TDialogoTeclas::Teclas)
