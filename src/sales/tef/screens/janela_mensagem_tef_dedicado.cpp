/*
 * Shows the dedicated driver's messages in one reusable borderless window. The constructor builds
 * the window, panel and label once; each call to Mostrar replaces the text, resizes and centres
 * everything, and adds a cancel button only when a callback is given. The driver owns this object,
 * while the Qt window is released later by the event loop.
 */
#include "sales/tef/screens/janela_mensagem_tef_dedicado.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {
// The text's place on the panel, and the margins the panel keeps round it.
constexpr int kTopoTextoDedicado = 30;
constexpr int kEsquerdaTextoDedicado = 20;
constexpr int kLarguraBevelDedicado = 5;
constexpr int kLarguraBotaoDedicado = 70;
constexpr int kAlturaBotaoDedicado = 25;
constexpr int kDistanciaBotaoDedicado = 12;
// So that the window fits a screen of 1366 x 768.
constexpr int kLarguraMaximaTextoDedicado = 1200;
}  // namespace

TJanelaMensagemTefDedicadoTela::TJanelaMensagemTefDedicadoTela()
{
    // The window has no parent to delete it, so the destructor does. The panel, label and button
    // are its descendants and go with it.
    janela_ = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    janela_->setObjectName(u"JanelaMensagemTefDedicado"_s);
    janela_->setAttribute(Qt::WA_DeleteOnClose, false);
    painel_ = new QFrame(janela_);
    painel_->setObjectName(u"Painel"_s);
    painel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    painel_->setLineWidth(kLarguraBevelDedicado);
    painel_->setAutoFillBackground(true);
    QPalette cores = painel_->palette();
    cores.setColor(QPalette::Window, QColor(0x9A, 0xA8, 0xC8));
    painel_->setPalette(cores);
    texto_ = new QLabel(painel_);
    texto_->setObjectName(u"Texto"_s);
    QFont fonte(u"Arial"_s, 20);
    fonte.setBold(true);
    texto_->setFont(fonte);
    QPalette preto = texto_->palette();
    preto.setColor(QPalette::WindowText, Qt::black);
    texto_->setPalette(preto);
    texto_->setMaximumWidth(kLarguraMaximaTextoDedicado);
    texto_->setWordWrap(false);
    texto_->move(kEsquerdaTextoDedicado, kTopoTextoDedicado);
}

TJanelaMensagemTefDedicadoTela::~TJanelaMensagemTefDedicadoTela()
{
    // The pointer is a QPointer and turns null if the window was destroyed first.
    if (!janela_)
        return;
    // The button lives on until the deferred deletion; cutting its connections keeps a late press
    // from calling into a driver that may be gone.
    if (cancelar_)
        QObject::disconnect(cancelar_, nullptr, nullptr, nullptr);
    janela_->hide();
    janela_->deleteLater();
}

void TJanelaMensagemTefDedicadoTela::Mostrar(const QString& Titulo, const QString& Texto,
                                             std::function<void()> AoCancelar)
{
    // The button belongs to a single message, so the earlier one goes. It is hidden at once
    // because deleteLater only takes effect back in the event loop.
    if (cancelar_) {
        cancelar_->hide();
        cancelar_->deleteLater();
        cancelar_ = nullptr;
    }
    janela_->setWindowTitle(Titulo);
    texto_->setText(Texto);
    texto_->adjustSize();
    // The panel holds the text with the same margins round it.
    QSize tamanho(texto_->width() + 2 * kEsquerdaTextoDedicado, texto_->height() + 2 * kTopoTextoDedicado);
    // A text of 400 x 32 gives a panel of 440 x 92, or 440 x 117 with the button. The button then
    // sits at x = 20 + (400 - 70) / 2 = 185 and y = 117 - 12 - 25 = 80.
    if (AoCancelar) {
        tamanho.rheight() += kAlturaBotaoDedicado;
        cancelar_ = new QPushButton(u"Cancelar"_s, painel_);
        cancelar_->setObjectName(u"btCancelar"_s);
        cancelar_->resize(kLarguraBotaoDedicado, kAlturaBotaoDedicado);
        cancelar_->move(texto_->x() + (texto_->width() - kLarguraBotaoDedicado) / 2,
                        tamanho.height() - kDistanciaBotaoDedicado - kAlturaBotaoDedicado);
        QObject::connect(cancelar_, &QPushButton::clicked, cancelar_, std::move(AoCancelar));
    }
    painel_->setGeometry(QRect(QPoint(0, 0), tamanho));
    // With a button the window is not kept on top, so a box opened by its press is not held
    // beneath it. Changing a window flag hides the window, which is why show() must follow.
    janela_->setWindowFlag(Qt::WindowStaysOnTopHint, !cancelar_);
    janela_->resize(tamanho);
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        janela_->move(tela->availableGeometry().center() - janela_->rect().center());
    // A child added to a window that is already visible stays hidden until it is shown itself.
    if (cancelar_)
        cancelar_->show();
    // The driver processes the window's events once this call is over: a
    // press of "Cancelar" may free this object.
    janela_->show();
    janela_->raise();
}

void TJanelaMensagemTefDedicadoTela::Registrar()
{
    Registro<TJanelaMensagemTefDedicado>::registrar(
        [] { return std::unique_ptr<IJanelaMensagemTefDedicado>(new TJanelaMensagemTefDedicadoTela); });
}
