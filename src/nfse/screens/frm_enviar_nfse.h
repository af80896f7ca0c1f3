#pragma once

#include <QDialog>
#include <exception>
#include <functional>

class QLabel;
class QTimer;
class TEnviarNFSe;

// The small modal window of an NFS-e sent through the NFS-e component:
// borderless, centred, one status line. The work starts from a timer right
// after the window shows, so the status line is painted while the
// component talks to the city hall, and the window closes when it ends.
class TfrmEnviarNFSe : public QDialog {
    Q_OBJECT
public:
    TfrmEnviarNFSe(TEnviarNFSe& Envio, std::function<void()> Trabalho);

    QLabel* lblMensagem;
    QTimer* tmrProcessar;
    // What the work raised, if anything.
    std::exception_ptr Erro;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void tmrProcessarTimer();

    TEnviarNFSe& envio_;
    std::function<void()> trabalho_;
};

// Registers the window as the controller's send window.
void registrarTelaEnviarNFSe();
