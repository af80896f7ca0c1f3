#pragma once

#include <QWidget>

#include <functional>

class QTimer;

// The operator's message after a card payment while its receipt prints:
// up to four bold lines, caption "Informação", no border icons, on top of
// every window and taking no input. It closes itself 5000 ms after it was
// shown and then tells its driver, when that still exists, through AoFechar.
class TJanelaMensagemTefTela : public QWidget {
    Q_OBJECT
public:
    TJanelaMensagemTefTela(const QStringList& Linhas, std::function<void()> AoFechar);

    // Puts the window in the TEF message-window slot.
    static void Registrar();

    void PFechaMensagem();

private:
    std::function<void()> aoFechar_;
    QTimer* timer_;
};
