/*
 * The form gives the update client a face: its signals drive the label, the gauge and the moving
 * bar. Control runs from FExecutaAtualizador through the modal loop to showEvent, which starts
 * Timer2; its tick runs the whole check and ends the loop with the result. The hooks must
 * therefore be filled before the form is shown.
 */
#include "shell/atualizacao/screens/atl_cliente.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "shell/atualizacao/cliente_atualizacao.h"
#include "shell/atualizacao/screens/agendar_atualizacao.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TAtlCliente::TAtlCliente(QWidget* parent) : QDialog(parent), client_(new TClienteAtualizacao(this))
{
    setObjectName(QStringLiteral("AtlCliente"));
    setWindowTitle(QStringLiteral("Atualizador"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(343, 178);

    LbMensagem = new QLabel(QStringLiteral("Buscando atualizações."), this);
    LbMensagem->setObjectName(QStringLiteral("LbMensagem"));
    LbMensagem->setAlignment(Qt::AlignCenter);
    LbMensagem->setWordWrap(true);
    pgrsArquivo = new QProgressBar(this);
    pgrsArquivo->setObjectName(QStringLiteral("pgrsArquivo"));
    pgrsArquivo->setRange(0, 100);
    pgrsArquivo->hide();
    StaticTextLoading = new QLabel(this);
    StaticTextLoading->setObjectName(QStringLiteral("StaticTextLoading"));
    StaticTextLoading->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(LbMensagem);
    layout->addWidget(pgrsArquivo);
    layout->addWidget(StaticTextLoading);
    layout->addStretch();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TAtlCliente::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TAtlCliente::Timer2Timer);

    connect(client_, &TClienteAtualizacao::mensagem, LbMensagem, &QLabel::setText);
    connect(client_, &TClienteAtualizacao::progresso, this, [this](int valor) {
        pgrsArquivo->setVisible(valor >= 0);
        if (valor >= 0)
            pgrsArquivo->setValue(valor);
    });
    connect(client_, &TClienteAtualizacao::atividade, this, [this](bool ativa) {
        if (ativa) {
            StaticTextLoading->setEnabled(true);
            StaticTextLoading->show();
            Timer1->start();
        } else {
            // The bar is greyed but stays visible with its strokes, and the next long step
            // continues from that length.
            Timer1->stop();
            StaticTextLoading->setEnabled(false);
        }
    });
    // This hook is set here because the schedule form needs this form as its parent; the other two
    // come from the caller of FExecutaAtualizador.
    client_->AgendarAtualizacao = [this] { TfrmAgendarAtualizacao::Executar(this); };
}

TAtlCliente::~TAtlCliente() = default;

bool TAtlCliente::FExecutaAtualizacao()
{
    return exec() == QDialog::Accepted;
}

void TAtlCliente::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    if (QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    Timer2->start();
}

void TAtlCliente::Timer1Timer()
{
    QString texto = StaticTextLoading->text();
    // One stroke is added per tick: at 102 the text still grows to 103, and the next tick clears
    // it and starts again at one.
    if (texto.size() > 102)
        texto.clear();
    StaticTextLoading->setText(texto + QLatin1Char('|'));
}

void TAtlCliente::Timer2Timer()
{
    // The timer repeats each second, so it stops before the check; otherwise a nested event loop,
    // such as that of the schedule form, could start a second check inside the first.
    Timer2->stop();
    const bool ok = client_->ExecutarVerificacao();
    // Covers a check that ends without having signalled the end of a long step.
    Timer1->stop();
    done(ok ? QDialog::Accepted : QDialog::Rejected);
}

bool FExecutaAtualizador(QWidget* JanelaPrincipal, std::function<void(bool Conectar)> ConexoesJanela,
                         std::function<void()> DesativarTimers)
{
    try {
        TAtlCliente form(JanelaPrincipal);
        form.Client()->ConexoesJanela = std::move(ConexoesJanela);
        form.Client()->DesativarTimers = std::move(DesativarTimers);
        return form.FExecutaAtualizacao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        // After the warning the caller gets the same false as for a form closed with Cancel.
        return false;
    }
}
