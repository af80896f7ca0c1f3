/*
 * Shows the progress of long NFS-e work that runs on the GUI thread itself. Mostra creates the
 * window when there is none, Mensagem changes its text, Atualiza lets pending events run, and
 * Fecha destroys it. Since the work keeps the event loop from running, these calls process events
 * themselves to keep the window painted.
 */
#include "nfse/screens/frm_progresso_nfse.h"

#include "core/funcoes/registro.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/screens/frm_enviar_nfse.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

TFrmProgressoNFSE::TFrmProgressoNFSE() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window)
{
    setObjectName(QStringLiteral("FrmProgressoNFSE"));
    setWindowTitle(QStringLiteral("Nota Fiscal de Serviço Eletrônica"));
    setFixedSize(338, 179);
    // The maroon frame around a light face: the message stays legible without
    // the caption's picture behind it.
    setStyleSheet(QStringLiteral("TFrmProgressoNFSE { background: white; border: 2px solid maroon; }"));
    // A QWidget subclass paints the background and border of its style sheet only with this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    LbMensagem = new QLabel(QStringLiteral("Gerando Danfe"), this);
    LbMensagem->setObjectName(QStringLiteral("LbMensagem"));
    LbMensagem->setAlignment(Qt::AlignCenter);
    LbMensagem->setWordWrap(true);
    LbMensagem->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(LbMensagem);
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

void TFrmProgressoNFSE::showEvent(QShowEvent* Evento)
{
    QWidget::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    QApplication::processEvents();
}

namespace {

class TProgressoNFSETela final : public IProgressoNFSE {
public:
    void Mostra() override
    {
        if (!janela_)
            janela_ = std::make_unique<TFrmProgressoNFSE>();
        janela_->show();
    }
    void Fecha() override
    {
        // Closing twice, or sending a message with no window open, does nothing, so callers need
        // not track whether the window is up.
        if (!janela_)
            return;
        janela_->close();
        janela_.reset();
        QApplication::processEvents();
    }
    void Mensagem(const QString& Texto) override
    {
        if (!janela_)
            return;
        janela_->LbMensagem->setText(Texto);
        // Painted at once, since the caller's work may not return to the event loop for a while.
        janela_->repaint();
        QApplication::processEvents();
    }
    void Atualiza() override
    {
        if (janela_)
            QApplication::processEvents();
    }

private:
    std::unique_ptr<TFrmProgressoNFSE> janela_;
};

}  // namespace

void registrarTelasNFSe()
{
    // Static because the registry is given only the address, which must outlive this call.
    static TProgressoNFSETela progresso;
    Registro<IProgressoNFSE>::registrar(&progresso);
    registrarTelaEnviarNFSe();
}
