/*
 * Keeps a dialog open while work runs, polling the Concluida callback from a timer and closing
 * once it answers true. Cancelling only passes the request on through Cancelar. The class
 * registered by instalar() builds this dialog for each wait and does not return before the work
 * has ended.
 */
#include "core/screens/janela_progresso.h"

#include "core/interface/tarefa_progresso.h"
#include "core/screens/dialogo_modal.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <utility>

TFJanelaProgresso::TFJanelaProgresso(const QString& Texto, std::function<bool()> Concluida,
                                     std::function<void()> Cancelar, QWidget* Pai)
    : QDialog(Pai), concluida_(std::move(Concluida)), cancelar_(std::move(Cancelar))
{
    setObjectName(QStringLiteral("FJanelaProgresso"));
    setWindowTitle(QApplication::applicationDisplayName());
    auto* layout = new QVBoxLayout(this);
    lblTexto = new QLabel(Texto, this);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    pbProgresso = new QProgressBar(this);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso->setRange(0, 0);  // no measure of the work: the bar only moves
    pbProgresso->setTextVisible(false);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    layout->addWidget(lblTexto);
    layout->addWidget(pbProgresso);
    layout->addWidget(btnCancelar, 0, Qt::AlignHCenter);
    connect(btnCancelar, &QPushButton::clicked, this, &TFJanelaProgresso::btnCancelarClick);
    connect(&vigia_, &QTimer::timeout, this, [this] {
        // Cancelled work ends with Accepted too, so the dialog's result does not tell the two
        // apart.
        if (concluida_())
            done(QDialog::Accepted);
    });
    // The timer runs in the event loop of the window's thread: Concluida is called there every 50
    // ms and must return quickly.
    vigia_.start(50);
}

TFJanelaProgresso::~TFJanelaProgresso() = default;

void TFJanelaProgresso::btnCancelarClick()
{
    // The disabled button marks a request already made, so pressing Esc repeatedly calls cancelar_
    // once.
    if (!btnCancelar->isEnabled())
        return;
    btnCancelar->setEnabled(false);
    lblTexto->setText(QStringLiteral("Cancelando..."));
    cancelar_();
}

void TFJanelaProgresso::reject()
{
    // QDialog::reject() is left out on purpose of the rule above: it would close the window while
    // the work still runs.
    btnCancelarClick();
}

namespace {

class TJanelaProgressoQt final : public IJanelaProgresso {
public:
    void Acompanhar(const QString& Texto, const std::function<bool()>& Concluida,
                    const std::function<void()>& Cancelar) override
    {
        // Work that is already over shows no window at all.
        if (Concluida())
            return;
        TFJanelaProgresso janela(Texto, Concluida, Cancelar, QApplication::activeWindow());
        dialogoModal::executar(janela);
        // A test's dialog runner may answer before the work has ended.
        while (!Concluida()) {
            // Events keep being handled here so that the application still responds, and the short
            // sleep keeps the loop from taking a whole processor.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
};

}  // namespace

namespace janelaProgresso {

void instalar()
{
    // Static because its address is registered: the object has to outlive this call.
    static TJanelaProgressoQt janela;
    Registro<IJanelaProgresso>::registrar(&janela);
}

}  // namespace janelaProgresso
