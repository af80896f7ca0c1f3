/*
 * Runs the quick menu search from choice to click. An event filter on the whole application
 * watches for Ctrl+F12 and clicks the Control button. Executar shows the search screen modally,
 * keeps only the chosen item's name, and then looks that name up in the menu to click it.
 */
#include "shell/menu/screens/movanta_desktop.h"

#include "access/menu/niveis_acesso_menu.h"
#include "core/screens/dialogo_modal.h"
#include "shell/menu/screens/f_movanta_desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

IItemMenuAcesso* itemMenuDesktop(IItemMenuAcesso* Pai, const QString& Nome, bool Topo)
{
    for (int i = 0; i < Pai->Count(); ++i) {
        IItemMenuAcesso* item = Pai->Items(i);
        // Only the first level passes Topo as true, so the user's own menu is skipped there and
        // the match comes from the regular menus.
        if (Topo && item->Caption() == QLatin1String(TNiveisAcessoMenu::CaptionMeuMenu))
            continue;
        if (item->Count() == 0 && item->Name() == Nome)
            return item;
        if (IItemMenuAcesso* achado = itemMenuDesktop(item, Nome, false))
            return achado;
    }
    return nullptr;
}

}  // namespace

TMovantaDesktop::TMovantaDesktop(QWidget* Dono, std::function<IItemMenuAcesso*()> Menu)
    : QObject(Dono), dono_(Dono), menu_(std::move(Menu))
{
    qApp->installEventFilter(this);
}

TMovantaDesktop::~TMovantaDesktop()
{
    qApp->removeEventFilter(this);
}

QRect TMovantaDesktop::Posicao() const
{
    const QRect dono = dono_->frameGeometry();
    const int esquerda = std::max(dono.left(), 0) + Esquerda;
    if (dono_->isMaximized())
        return {esquerda, Topo, Width, Heigth};
    // With the default sizes and offsets, an owner framed at 100, 50 gives 108, 58, 566 x 231.
    return {esquerda + 8, dono.top() + Topo + 8, Width, Heigth};
}

void TMovantaDesktop::Executar()
{
    QString escolhido;
    {
        TfMovantaDesktop tela(dono_);
        tela.setGeometry(Posicao());
        tela.CarregarMenu(menu_ ? menu_() : nullptr);
        tela.IniciarPesquisa();
        dialogoModal::executar(tela);
        escolhido = tela.Escolhido();
    }
    if (escolhido.isEmpty() || !menu_)
        return;
    // The root is asked for again, so no item pointer is kept across the modal loop.
    if (IItemMenuAcesso* raiz = menu_())
        if (IItemMenuAcesso* item = itemMenuDesktop(raiz, escolhido, true))
            item->Clicar();
}

bool TMovantaDesktop::AtalhoTeclado(int Tecla, Qt::KeyboardModifiers Modificadores)
{
    // Only the Ctrl bit is tested, so Ctrl+Shift+F12 passes too.
    if (!dono_ || Tecla != Qt::Key_F12 || !(Modificadores & Qt::ControlModifier))
        return false;
    // The owner's child windows live inside it: its window is the active one.
    QWidget* ativa = QApplication::activeWindow();
    if (ativa && ativa != dono_->window())
        return false;
    // Without a button the key still counts as handled.
    if (Control)
        Control->click();
    return true;
}

bool TMovantaDesktop::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_F12) {
        // Looked at once per key: where it arrives first, before it goes up
        // to the parents.
        QObject* primeiro = QApplication::focusWidget();
        if (!primeiro)
            primeiro = QApplication::activeWindow();
        if (!primeiro)
            primeiro = dono_;
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        if (Objeto == primeiro && AtalhoTeclado(tecla->key(), tecla->modifiers()))
            return true;
    }
    return QObject::eventFilter(Objeto, Evento);
}
