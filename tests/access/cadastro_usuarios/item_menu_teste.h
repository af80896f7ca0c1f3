/*
 * An in-memory menu tree for tests that need a menu without real widgets. A node owns its
 * children, add builds the tree from the top down, and the interface methods address children by
 * position. The enabled state, the visibility and the click action are public, so a test can read
 * or set them directly.
 */
#pragma once

#include "access/menu/niveis_acesso_menu.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A menu item of the test's own menu tree.
class ItemMenuTeste : public IItemMenuAcesso {
public:
    ItemMenuTeste(QString nome, QString caption, QString hint)
        : nome_(std::move(nome)), caption_(std::move(caption)), hint_(std::move(hint))
    {
    }
    // Returns the new child, so chained calls go one level deeper. The pointer survives later
    // additions and moves, which relocate only the unique_ptr.
    ItemMenuTeste* add(const QString& nome, const QString& caption, const QString& hint = {})
    {
        filhos_.push_back(std::make_unique<ItemMenuTeste>(nome, caption, hint));
        return filhos_.back().get();
    }
    QString Name() const override { return nome_; }
    QString Caption() const override { return caption_; }
    QString Hint() const override { return hint_; }
    int Count() const override { return static_cast<int>(filhos_.size()); }
    IItemMenuAcesso* Items(int i) override { return filhos_[static_cast<size_t>(i)].get(); }
    void SetEnabled(bool v) override { habilitado = v; }
    bool Enabled() const override { return habilitado; }
    bool Visible() const override { return visivel; }
    void Clicar() override
    {
        if (aoClicar)
            aoClicar();
    }
    void MoverItem(int de, int para) override
    {
        // The target counts positions after the removal: moving 0 to 2 in A,B,C gives B,C,A.
        auto item = std::move(filhos_[static_cast<size_t>(de)]);
        filhos_.erase(filhos_.begin() + de);
        filhos_.insert(filhos_.begin() + para, std::move(item));
    }
    IItemMenuAcesso* InserirItem(int posicao, const QString& caption, const QString& hint,
                                 std::function<void()> clique) override
    {
        auto item = std::make_unique<ItemMenuTeste>(QString(), caption, hint);
        item->aoClicar = std::move(clique);
        // Out-of-range positions are pulled in: with three children, 10 appends at 3 and -1
        // becomes 0.
        posicao = std::clamp(posicao, 0, Count());
        filhos_.insert(filhos_.begin() + posicao, std::move(item));
        return filhos_[static_cast<size_t>(posicao)].get();
    }
    // Destroys the child with its subtree, so pointers kept to them become invalid.
    void RemoverItem(int indice) override { filhos_.erase(filhos_.begin() + indice); }

    // The captions of the children, and of theirs in brackets.
    QString arvore() const
    {
        QStringList r;
        for (const auto& f : filhos_)
            r << (f->filhos_.empty() ? f->caption_ : f->caption_ + QLatin1Char('[') + f->arvore() + QLatin1Char(']'));
        return r.join(QLatin1Char(','));
    }

    bool habilitado = true;
    bool visivel = true;
    std::function<void()> aoClicar;

private:
    QString nome_, caption_, hint_;
    std::vector<std::unique_ptr<ItemMenuTeste>> filhos_;
};
