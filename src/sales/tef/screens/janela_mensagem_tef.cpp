/*
 * Shows a short message in a window that does not hold up its caller and goes away by itself. The
 * function that Registrar installs builds, centres and shows the window and then starts its timer.
 * The timeout leads to PFechaMensagem, which runs the callback and closes the window, and closing
 * deletes it.
 */
#include "sales/tef/screens/janela_mensagem_tef.h"

#include "sales/tef/tef.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

TJanelaMensagemTefTela::TJanelaMensagemTefTela(const QStringList& Linhas, std::function<void()> AoFechar)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      aoFechar_(std::move(AoFechar))
{
    setObjectName(u"JanelaMensagem"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Informação"_s);
    int largura = 300;
    int altura = 130;
    // A missing line reads as empty text, so a shorter list is accepted. Labels sit 20 pixels
    // apart, and the window grows from 300 x 130 when one would pass its edge.
    for (int i = 0; i < 4; ++i) {
        auto* rotulo = new QLabel(Linhas.value(i), this);
        rotulo->setObjectName(u"Label"_s + QString::number(i + 1));
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
        rotulo->adjustSize();
        rotulo->move(16, 16 + 20 * i);
        largura = qMax(largura, rotulo->geometry().right() + 16);
        altura = qMax(altura, rotulo->geometry().bottom() + 16);
    }
    resize(largura, altura);
    setEnabled(false);
    timer_ = new QTimer(this);
    timer_->setObjectName(u"TimerMensagem"_s);
    timer_->setInterval(5000);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &TJanelaMensagemTefTela::PFechaMensagem);
}

void TJanelaMensagemTefTela::PFechaMensagem()
{
    // Clearing the pointer lets a second call skip the timer. Its deletion is deferred because
    // this usually runs inside the timer's own signal.
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
        timer_ = nullptr;
    }
    if (aoFechar_)
        aoFechar_();
    close();
}

void TJanelaMensagemTefTela::Registrar()
{
    Registro<TJanelaMensagemTef>::registrar([](const QStringList& Linhas, std::function<void()> AoFechar) -> QObject* {
        auto* janela = new TJanelaMensagemTefTela(Linhas, std::move(AoFechar));
        if (const QScreen* tela = QGuiApplication::primaryScreen())
            janela->move(tela->availableGeometry().center() - janela->rect().center());
        janela->show();
        // Lets the window paint before the caller goes on with its work.
        QCoreApplication::processEvents();
        janela->raise();
        janela->timer_->start();
        return janela;
    });
}
