#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QTimer;
class TClienteAtualizacao;

// "Atualizador": the small borderless form that runs the update client when
// the main window closes on a machine that is online. Shown modally; the
// check starts a second after it appears and the form closes by itself, with
// OK when the check ran to its end and Cancel otherwise.
class TAtlCliente : public QDialog {
    Q_OBJECT
public:
    explicit TAtlCliente(QWidget* parent = nullptr);
    ~TAtlCliente() override;

    // Shows the form modally; true when it closed with OK.
    bool FExecutaAtualizacao();

    // The client the form drives (the main window fills its hooks).
    TClienteAtualizacao* Client() const { return client_; }

    // The first tick of Timer2: runs the check and closes the form.
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void Timer1Timer();

    QLabel* LbMensagem;
    QProgressBar* pgrsArquivo;
    QLabel* StaticTextLoading;
    QTimer* Timer1;
    QTimer* Timer2;
    TClienteAtualizacao* client_;
};

// What the main window runs when it closes on a machine that is online:
// creates the form, fills the client's hooks, shows it, reports any failure
// as a warning and frees the form. Never stops the close.
bool FExecutaAtualizador(QWidget* JanelaPrincipal, std::function<void(bool Conectar)> ConexoesJanela,
                         std::function<void()> DesativarTimers);
