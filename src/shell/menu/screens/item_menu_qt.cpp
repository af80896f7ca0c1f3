/*
 * Presents a live Qt menu as a tree of nodes that the access code can walk and edit. The
 * constructors build the whole tree at once, one node per action, descending into submenus.
 * Captions, hints and the enabled and visible states are read from the actions at each call, so
 * nothing there goes stale. The structure is a copy, though: items must be moved, added or removed
 * through the methods here, which change the node list and the Qt widget together.
 */
#include "shell/menu/screens/item_menu_qt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

const char* const TItemMenuQt::PropriedadeHint = "Hint";
const char* const TItemMenuQt::PropriedadeListaJanelas = "ListaJanelas";

TItemMenuQt::TItemMenuQt(QMenuBar* Barra) : barra_(Barra)
{
    carregarFilhos(Barra->actions());
}

TItemMenuQt::TItemMenuQt(QAction* Acao) : acao_(Acao)
{
    if (Acao->menu())
        carregarFilhos(Acao->menu()->actions());
}

void TItemMenuQt::carregarFilhos(const QList<QAction*>& Acoes)
{
    // Because marked actions are skipped, an index in filhos_ may differ from the position in the
    // widget's action list. The editing methods therefore find a neighbour by its action, not by
    // its number.
    for (QAction* a : Acoes)
        if (!a->property(PropriedadeListaJanelas).toBool())
            filhos_.push_back(std::make_unique<TItemMenuQt>(a));
}

QString TItemMenuQt::Name() const
{
    return acao_ ? acao_->objectName() : barra_->objectName();
}

QString TItemMenuQt::Caption() const
{
    if (!acao_)
        return {};
    return acao_->isSeparator() ? QStringLiteral("-") : acao_->text();
}

QString TItemMenuQt::Hint() const
{
    return acao_ ? acao_->property(PropriedadeHint).toString() : QString();
}

int TItemMenuQt::Count() const
{
    return static_cast<int>(filhos_.size());
}

IItemMenuAcesso* TItemMenuQt::Items(int Indice)
{
    // An index out of range, negative ones included, makes at() throw. The node stays owned by
    // this one.
    return filhos_.at(static_cast<size_t>(Indice)).get();
}

void TItemMenuQt::SetEnabled(bool Valor)
{
    if (acao_)
        acao_->setEnabled(Valor);
    else
        barra_->setEnabled(Valor);
}

bool TItemMenuQt::Enabled() const
{
    return acao_ ? acao_->isEnabled() : barra_->isEnabled();
}

bool TItemMenuQt::Visible() const
{
    return acao_ ? acao_->isVisible() : true;
}

void TItemMenuQt::Clicar()
{
    if (acao_)
        acao_->trigger();
}

QWidget* TItemMenuQt::conteiner(bool Criar)
{
    if (!acao_)
        return barra_;
    if (!acao_->menu() && Criar && !acao_->isSeparator()) {
        // QAction::setMenu takes no ownership, so the new menu gets the action's parent widget as
        // its parent.
        auto* menu = new QMenu(acao_->text(), qobject_cast<QWidget*>(acao_->parent()));
        acao_->setMenu(menu);
    }
    return acao_->menu();
}

void TItemMenuQt::MoverItem(int De, int Para)
{
    QWidget* w = conteiner(false);
    const int n = Count();
    if (!w || De < 0 || De >= n || Para < 0 || Para >= n || De == Para)
        return;
    // Read before the move below empties this slot.
    QAction* movida = filhos_[static_cast<size_t>(De)]->acao_;
    auto filho = std::move(filhos_[static_cast<size_t>(De)]);
    filhos_.erase(filhos_.begin() + De);
    filhos_.insert(filhos_.begin() + Para, std::move(filho));
    w->removeAction(movida);
    // Placed before the item that now follows it, or at the end.
    QAction* antes = nullptr;
    // With A, B, C and a move from 0 to 2, the list is now B, C, A; 2 + 1 is not below 3, so A is
    // appended.
    if (Para + 1 < n)
        antes = filhos_[static_cast<size_t>(Para + 1)]->acao_;
    if (antes)
        w->insertAction(antes, movida);
    else
        w->addAction(movida);
}

IItemMenuAcesso* TItemMenuQt::InserirItem(int Posicao, const QString& Caption, const QString& Hint,
                                          std::function<void()> AoClicar)
{
    QWidget* w = conteiner(true);
    if (!w)
        return nullptr;
    // With three items, -1 becomes 0 and 99 becomes 3, which appends.
    const int pos = std::clamp(Posicao, 0, Count());
    auto* acao = new QAction(Caption, w);
    if (Caption == QLatin1String("-"))
        acao->setSeparator(true);
    acao->setProperty(PropriedadeHint, Hint);
    if (AoClicar)
        QObject::connect(acao, &QAction::triggered, acao, [f = std::move(AoClicar)] { f(); });
    // Looked up before the new node enters filhos_, while pos still names the item to be pushed
    // down.
    QAction* antes = pos < Count() ? filhos_[static_cast<size_t>(pos)]->acao_ : nullptr;
    if (antes)
        w->insertAction(antes, acao);
    else
        w->addAction(acao);
    auto filho = std::make_unique<TItemMenuQt>(acao);
    TItemMenuQt* retorno = filho.get();
    filhos_.insert(filhos_.begin() + pos, std::move(filho));
    return retorno;
}

void TItemMenuQt::RemoverItem(int Indice)
{
    QWidget* w = conteiner(false);
    if (!w || Indice < 0 || Indice >= Count())
        return;
    QAction* acao = filhos_[static_cast<size_t>(Indice)]->acao_;
    filhos_.erase(filhos_.begin() + Indice);
    w->removeAction(acao);
    if (QMenu* sub = acao->menu())
        sub->deleteLater();
    // Deleted later, since the removal may run inside this action's own click.
    acao->deleteLater();
}
