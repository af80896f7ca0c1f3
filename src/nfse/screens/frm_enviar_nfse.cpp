/*
 * Runs one NFS-e send inside a modal window and hands its failure back to the caller. Executar
 * opens the window with exec, showEvent starts a single-shot timer, and the timer runs the work on
 * the GUI thread, with the component's messages shown in the label. When the work ends the window
 * closes itself, and Executar raises what the work raised.
 */
#include "nfse/screens/frm_enviar_nfse.h"

#include "core/funcoes/registro.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "nfse/engine/component/enviar_nfse.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TfrmEnviarNFSe::TfrmEnviarNFSe(TEnviarNFSe& Envio, std::function<void()> Trabalho)
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::Dialog), envio_(Envio), trabalho_(std::move(Trabalho))
{
    setObjectName(QStringLiteral("frmEnviarNFSe"));
    setWindowTitle(QStringLiteral("Envio da NFS-e"));
    setModal(true);
    setFixedSize(338, 175);
    setStyleSheet(QStringLiteral("TfrmEnviarNFSe { background: white; border: 2px solid maroon; }"));
    setAttribute(Qt::WA_StyledBackground);
    lblMensagem = new QLabel(QStringLiteral("Gerando Danfe"), this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    lblMensagem->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(lblMensagem);
    tmrProcessar = new QTimer(this);
    tmrProcessar->setObjectName(QStringLiteral("tmrProcessar"));
    tmrProcessar->setInterval(100);
    tmrProcessar->setSingleShot(true);
    connect(tmrProcessar, &QTimer::timeout, this, &TfrmEnviarNFSe::tmrProcessarTimer);
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TfrmEnviarNFSe::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    tmrProcessar->start();
}

void TfrmEnviarNFSe::tmrProcessarTimer()
{
    tmrProcessar->stop();
    // The callback captures this window, so it is cleared again before the window closes;
    // otherwise the component would keep a pointer to a destroyed dialog.
    envio_.MostraMensagem = [this](const QString& Texto) {
        lblMensagem->setText(Texto);
        lblMensagem->repaint();
        QApplication::processEvents();
    };
    // The send logic answers its failures as text; anything else is raised
    // again once the window has closed.
    try {
        trabalho_();
    } catch (...) {
        // An exception must not travel through Qt's event loop, so it is kept here and raised by
        // Executar after exec has returned.
        Erro = std::current_exception();
    }
    envio_.MostraMensagem = nullptr;
    accept();
}

namespace {

class TJanelaEnviarNFSeTela final : public IJanelaEnviarNFSe {
public:
    void Executar(TEnviarNFSe& Envio, const std::function<void()>& Trabalho) override
    {
        TfrmEnviarNFSe janela(Envio, Trabalho);
        janela.exec();
        if (janela.Erro)
            std::rethrow_exception(janela.Erro);
    }
};

}  // namespace

void registrarTelaEnviarNFSe()
{
    // Static because the registry is given only the address, which has to stay valid after this
    // function returns.
    static TJanelaEnviarNFSeTela janela;
    Registro<IJanelaEnviarNFSe>::registrar(&janela);
}
