#pragma once

#include <QWidget>

class QLabel;

// The progress window of the long NFS-e operations: borderless, centred on
// the screen, with one message under the caption's picture.
class TFrmProgressoNFSE : public QWidget {
    Q_OBJECT
public:
    TFrmProgressoNFSE();

    QLabel* LbMensagem;

protected:
    void showEvent(QShowEvent* Evento) override;
};

// Registers the window as the engine's progress display, and the NFS-e
// component's send window.
void registrarTelasNFSe();
