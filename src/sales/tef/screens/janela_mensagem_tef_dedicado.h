#pragma once

#include "sales/tef/tef_dedicado.h"

#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The card library's message to the operator: a borderless window holding a
// bevelled panel with the text in large bold letters, centred on the screen,
// and, while the card or the password is awaited, a "Cancelar" button under
// the text. Freeing the object hides the window and lets it go once control
// is back in the event loop, so a handler of its own button may free it.
class TJanelaMensagemTefDedicadoTela : public IJanelaMensagemTefDedicado {
public:
    TJanelaMensagemTefDedicadoTela();
    ~TJanelaMensagemTefDedicadoTela() override;

    void Mostrar(const QString& Titulo, const QString& Texto, std::function<void()> AoCancelar) override;

    // The window itself (for the tests).
    QWidget* Janela() const { return janela_; }

    // Puts the window in the dedicated driver's slot.
    static void Registrar();

private:
    QPointer<QWidget> janela_;
    QFrame* painel_ = nullptr;
    QLabel* texto_ = nullptr;
    QPointer<QPushButton> cancelar_;
};
