#pragma once

#include "access/menu/niveis_acesso_menu.h"

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

// The access walk's view of the main window's Qt menu: the root stands for
// the menu bar, every other node for one action (a submenu's action has the
// submenu's actions as its items). The item name is the action's object
// name, the hint its "Hint" property. Actions that list the open child
// windows are not part of the menu the walk sees.
class TItemMenuQt : public IItemMenuAcesso {
public:
    explicit TItemMenuQt(QMenuBar* Barra);
    explicit TItemMenuQt(QAction* Acao);

    QString Name() const override;
    QString Caption() const override;
    QString Hint() const override;
    int Count() const override;
    IItemMenuAcesso* Items(int Indice) override;
    void SetEnabled(bool Valor) override;
    bool Enabled() const override;
    bool Visible() const override;
    void Clicar() override;
    void MoverItem(int De, int Para) override;
    IItemMenuAcesso* InserirItem(int Posicao, const QString& Caption, const QString& Hint,
                                 std::function<void()> AoClicar) override;
    void RemoverItem(int Indice) override;

    // The property an action carries its hint in, and the one that marks the
    // window-list actions.
    static const char* const PropriedadeHint;
    static const char* const PropriedadeListaJanelas;

private:
    void carregarFilhos(const QList<QAction*>& Acoes);
    // The widget holding the children's actions (the bar or the submenu);
    // with Criar, an item without a submenu gets one.
    QWidget* conteiner(bool Criar);

    QMenuBar* barra_ = nullptr;
    QAction* acao_ = nullptr;
    std::vector<std::unique_ptr<TItemMenuQt>> filhos_;
};
