#pragma once

#include "access/menu/niveis_acesso_menu.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class TSQLConnection;

// The user's own menu "M&eu Menu" as its configuration screen edits it: the
// options the main menu offers, which of them the user has chosen, his wish
// to have the menus sorted, and the save of both in transaction 1 of the
// connection given (not owned), after which the own menu is built again.
class TConfiguracaoMeuMenu {
public:
    TConfiguracaoMeuMenu(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema,
                         IItemMenuAcesso* Raiz);

    const std::vector<TNiveisAcessoMenu::OpcaoMeuMenu>& Opcoes() const { return opcoes_; }
    // The text an option is listed with: its path and its caption without "&".
    static QString Texto(const TNiveisAcessoMenu::OpcaoMeuMenu& Opcao);
    // Whether each option (in the order of Opcoes) is in the user's menu.
    QList<bool> Marcadas();
    bool OrdenaMenu();

    // Writes the options checked and the sort wish (a transaction left
    // running on the connection is committed first). When the screen was
    // closed without "&Ok" and an option changed, Salvar decides: false
    // drops every change, the sort wish too, and leaves the menu as it was.
    // A failure is rolled back and raised.
    void Grava(const QList<bool>& Marcadas, bool Ordena, bool Aceito, const std::function<bool()>& Salvar);
    // Builds "M&eu Menu" at the top of the menu from the user's rows.
    static void MontaMeuMenu(TSQLConnection* Conexao, const QString& Usuario, IItemMenuAcesso* Raiz,
                             const QString& Sistema);

private:
    TSQLConnection* conexao_;
    QString usuario_;
    QString sistema_;
    IItemMenuAcesso* raiz_;
    std::vector<TNiveisAcessoMenu::OpcaoMeuMenu> opcoes_;
};
