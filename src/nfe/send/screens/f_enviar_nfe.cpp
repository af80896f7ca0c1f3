/*
 * Runs an NF-e send inside the modal loop of its own window. ProcessarEnvio on a hidden window
 * stores the send and enters exec(); showEvent then starts the timer, whose slot calls
 * ProcessarEnvio again, and now that the window is visible the stored callback runs. accept() ends
 * exec(), and the first call hands resultado_ to its caller. The send occupies the GUI thread, so
 * the text and gauge methods call processEvents to repaint and to let an Esc press reach esc_,
 * which the send can poll.
 */
#include "nfe/send/screens/f_enviar_nfe.h"

#include "core/funcoes/excecao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/frm_basico.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace {
const QString kCorStatusEnvio = QStringLiteral("color: maroon; font-weight: bold;");
}

TfEnviarNFE::TfEnviarNFE(QWidget* Pai) : QDialog(Pai, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("fEnviarNFE"));
    setWindowTitle(QStringLiteral("Envio da NF-e"));
    setFixedSize(340, 173);
    setStyleSheet(QStringLiteral("QDialog#fEnviarNFE { background: maroon; }"));
    // Created before its siblings because Qt stacks later children on top; created last, this
    // opaque label would cover the message.
    ImgFundo = new QLabel(this);
    ImgFundo->setObjectName(QStringLiteral("ImgFundo"));
    ImgFundo->setGeometry(0, 0, 340, 173);
    ImgFundo->setStyleSheet(QStringLiteral("background: #f4eeee; border: 2px solid maroon;"));
    LbMensagem = new QLabel(this);
    LbMensagem->setObjectName(QStringLiteral("LbMensagem"));
    LbMensagem->setGeometry(10, 60, 320, 80);
    LbMensagem->setAlignment(Qt::AlignCenter);
    LbMensagem->setWordWrap(true);
    LbMensagem->setStyleSheet(kCorStatusEnvio);
    lblFechar = new QLabel(QStringLiteral("Fechar (ESC)"), this);
    lblFechar->setObjectName(QStringLiteral("lblFechar"));
    lblFechar->setGeometry(200, 150, 132, 18);
    lblFechar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblFechar->setStyleSheet(kCorStatusEnvio);
    Progresso = new QProgressBar(this);
    Progresso->setObjectName(QStringLiteral("Progresso"));
    Progresso->setGeometry(0, 180, 340, 10);
    auto* barra = new QLabel(this);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    barra->setGeometry(0, 0, 2, 173);
    barra->setStyleSheet(QStringLiteral("background: maroon;"));
    TimerFProcessar = new QTimer(this);
    TimerFProcessar->setObjectName(QStringLiteral("TimerFProcessar"));
    // The short delay lets exec() enter its loop and the window appear before the send takes over
    // the thread.
    TimerFProcessar->setInterval(100);
    TimerFProcessar->setSingleShot(true);
    connect(TimerFProcessar, &QTimer::timeout, this, &TfEnviarNFE::TimerFProcessarTimer);
    // Centres by subtracting half the window from the middle of the screen: on a 1920x1080 screen
    // at the origin, (959, 539) minus (169, 86) puts the corner at (790, 453).
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
    // FormCreate
    somenteMensagem_ = false;
    status_.clear();
    lblFechar->setVisible(origem_.trimmed().isEmpty());
}

TfEnviarNFE::~TfEnviarNFE() = default;

void TfEnviarNFE::SetOrigem(const QString& Valor)
{
    origem_ = Valor;
    // The label is more than decoration: keyPressEvent takes Esc only while it is visible, so a
    // non-blank origin also turns cancelling off.
    lblFechar->setVisible(origem_.trimmed().isEmpty());
}

void TfEnviarNFE::AtualizaMensagem(const QString& Texto)
{
    LbMensagem->setText(Texto);
    QApplication::processEvents();
}

void TfEnviarNFE::ExibeMensagem(const QString& Texto, bool SomenteMensagem)
{
    // Must be set before show(), which calls showEvent synchronously; showEvent reads the flag to
    // decide whether to start the timer.
    somenteMensagem_ = SomenteMensagem;
    if (!isVisible())
        show();
    Progresso->setValue(0);
    LbMensagem->setText(Texto);
    QApplication::processEvents();
}

void TfEnviarNFE::PosicionaProgresso(int Posicao, int Maximo)
{
    // The maximum goes first because QProgressBar ignores a value outside its range: 150 of 200
    // would be dropped while the maximum was still 100.
    Progresso->setMaximum(Maximo);
    Progresso->setValue(Posicao);
    if (!isVisible()) {
        // Shown for the gauge alone: no send starts.
        somenteMensagem_ = true;
        show();
    }
    QApplication::processEvents();
}

void TfEnviarNFE::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // executando_ keeps a window that is shown again during a run from starting a second send.
    if (!somenteMensagem_ && !executando_)
        TimerFProcessar->start();
    lblFechar->setVisible(origem_.trimmed().isEmpty());
}

void TfEnviarNFE::keyPressEvent(QKeyEvent* Evento)
{
    // Esc only raises a flag and is consumed here, so QDialog doesn't close the window under a
    // running send. Enter is swallowed below for the same dialog.
    if (Evento->key() == Qt::Key_Escape) {
        if (lblFechar->isVisible()) {
            if (!esc_) {
                lblFechar->setText(QStringLiteral("Encerrando..."));
                QApplication::processEvents();
            }
            esc_ = true;
        }
        Evento->accept();
        return;
    }
    if (Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter) {
        Evento->accept();
        return;
    }
    QDialog::keyPressEvent(Evento);
}

void TfEnviarNFE::ProcessarEnvio(const TOpcoesEnvioNFe& Opcoes, const IJanelaEnvioNFe::TEnvio& Envio,
                                 TRetornoEnvioNFe& Resultado)
{
    // Visibility selects the phase. The window has to be hidden when a caller starts a send,
    // otherwise the callback stored earlier runs at once, without exec().
    if (!isVisible()) {
        opcoes_ = Opcoes;
        envio_ = Envio;
        // Clears what an earlier run left, so a reused window neither starts out cancelled nor
        // answers with an old result.
        esc_ = false;
        resultado_ = {};
        numNF_ = Opcoes.NumNF;
        serie_ = Opcoes.Serie;
        exec();
        Resultado = resultado_;
        return;
    }
    executando_ = true;
    try {
        Resultado = envio_(*this);
    } catch (...) {
        // Lowered on the exception path too, or later showings of this window would not start a
        // send.
        executando_ = false;
        throw;
    }
    executando_ = false;
}

void TfEnviarNFE::TimerFProcessarTimer()
{
    TimerFProcessar->stop();
    TRetornoEnvioNFe resultado;
    try {
        ProcessarEnvio(opcoes_, envio_, resultado);
        // Replaced only when the send returned; after an exception resultado_ still holds the
        // value reset in phase 1, which the handler tests.
        resultado_ = resultado;
    } catch (const std::exception& e) {
        // A send that failed with an exception ends with its text.
        if (resultado_.Resultado == TResultadoEnvioNFe::Autorizada)
            resultado_ = TRetornoEnvioNFe::Falha(MensagemDe(e));
    }
    // reject() is overridden to do nothing, so this call is what ends exec() and lets the first
    // ProcessarEnvio return.
    accept();
}

namespace {

// The send form made for one send and released after it, also on failure.
class TJanelaEnvioNFeTela : public IJanelaEnvioNFe {
public:
    TRetornoEnvioNFe Executar(const TOpcoesEnvioNFe& Opcoes, const TEnvio& Envio) override
    {
        // A new window is hidden and has its flags down, so ProcessarEnvio takes the modal path
        // and returns once the send has ended.
        TfEnviarNFE janela;
        TRetornoEnvioNFe resultado;
        janela.ProcessarEnvio(Opcoes, Envio, resultado);
        return resultado;
    }
    TSQLConnection* ConexaoPrincipal() override { return TFrmBasico::ConexaoPrincipal(); }
};

}  // namespace

void registrarTelasNFe()
{
    // Static because the registry is given its address, which must outlive this function; the
    // window itself is built in Executar.
    static TJanelaEnvioNFeTela janela;
    Registro<IJanelaEnvioNFe>::registrar(&janela);
}
