#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// The window of work a user waits for (see tarefaProgresso): what is going
// on, a moving bar and "Cancelar". It closes by itself when the work has
// ended. Closing it by hand (Esc, the title bar) asks to cancel as the
// button does; the window stays until the work has stopped.
class TFJanelaProgresso : public QDialog {
    Q_OBJECT
public:
    TFJanelaProgresso(const QString& Texto, std::function<bool()> Concluida, std::function<void()> Cancelar,
                      QWidget* Pai = nullptr);
    ~TFJanelaProgresso() override;

    void btnCancelarClick();

    QLabel* lblTexto;
    QProgressBar* pbProgresso;
    QPushButton* btnCancelar;

protected:
    void reject() override;

private:
    std::function<bool()> concluida_;
    std::function<void()> cancelar_;
    QTimer vigia_;
};

namespace janelaProgresso {

// Registers the window for the whole run; called once at program start,
// after the QApplication exists.
void instalar();

}  // namespace janelaProgresso
