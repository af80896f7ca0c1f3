#pragma once

#include "core/funcoes/registro.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The main menu as data: one row per item, in menu order. Each leaf's Nome
// (at most 8 characters) is its key in ACESSOS and its Hint names the forms,
// separated by ";", under which the screens it opens find their access
// level; both are stored in the database through the access rows, so they
// never change. The main window builds its menu bar, tool bar and dispatch
// from this table.

// What the mouse pointer shows while the item works.
enum class TCursorMenu {
    Padrao,        // hourglass, then each control's own pointer
    Seta,          // hourglass, then the arrow
    SemAmpulheta,  // the pointer is left alone
};

// Settings that must be in place before a movement screen opens.
enum class TVerificacaoMenu {
    Nenhuma,
    Lancamento,   // Lanca
    SaidaPedido,  // SaidPed
    EmissaoNF,    // EmisNf
};

enum class TAcaoMenu {
    Tela,                // opens its screen once, as a child window
    InformativoVersao,   // opens PARADIV LINKINFORMATIVOVERSAO
    Universidade,        // opens the training site of the installation settings
    Chat,                // opens the support chat of the billing parameters
    Sair,                // closes the main window (with its close checks)
    NaoImplementada,     // always "Rotina não implementada!"
};

struct TItemMenu {
    QString Caminho;   // captions of the menus above the item, "/"-separated
    QString Nome;
    QString Caption;
    QString Hint;
    QString Atalho;    // key sequence in portable text ("Ctrl+F2"); empty: none
    QString Classe;    // the screen's class ("TFCadClie"); its form name drops the "T"
    QString Botao;     // the tool-bar button that repeats the item; empty: none
    TCursorMenu Cursor = TCursorMenu::Seta;
    TVerificacaoMenu Verificacao = TVerificacaoMenu::Nenhuma;
    TAcaoMenu Acao = TAcaoMenu::Tela;
    bool Visivel = true;
    bool JanelaTopo = false;  // a top-level window rather than a child window

    // The form name of the screen ("FCadClie"), empty when the item opens none.
    QString NomeForm() const;
};

// The menu captions of the menu bar, in order.
const QStringList& MenusPrincipais();
// Every leaf item, in menu order.
const QList<TItemMenu>& ItensMenu();
// The row of an item name; nullptr when there is none.
const TItemMenu* ItemMenu(const QString& Nome);

// The screens the menu can open. A folder that implements one of the
// menu's screens registers its factory under the item's name at start-up;
// the factory creates the screen (a widget freed when it closes, its object
// name the form name). Items without a factory tell the user the routine is
// not available.
using FabricaTelaMenu = std::function<QWidget*()>;
void RegistrarTelaMenu(const QString& NomeItem, FabricaTelaMenu Fabrica);
// Removes a registration (tests).
void RemoverTelaMenu(const QString& NomeItem);
FabricaTelaMenu TelaMenu(const QString& NomeItem);

// Opens a menu item's screen from another screen (a register whose key or
// button opens the register of what a field refers to), as the same one
// instance the menu item opens. The main window registers how it opens its
// items while it exists; with none registered the user is told "Rotina não
// implementada!".
struct AbridorTelaMenu : FuncaoRegistrada<void(const QString& NomeItem)> {};
void AbrirTelaMenu(const QString& NomeItem);

// The screens no menu item opens, by form name ("FCadTipoVenda"): a folder
// that implements one registers its factory at start-up, and another screen
// opens it (a button of the entry form, a register naming another) as one
// instance, a child window of the main window. Such a screen finds its access
// level under its form name, which no menu hint names. The main window
// registers how it opens them while it exists; with none registered, or no
// factory for the name, the user is told "Rotina não implementada!".
void RegistrarTelaForm(const QString& NomeForm, FabricaTelaMenu Fabrica);
void RemoverTelaForm(const QString& NomeForm);
FabricaTelaMenu TelaForm(const QString& NomeForm);
struct AbridorTelaForm : FuncaoRegistrada<void(const QString& NomeForm)> {};
void AbrirTelaForm(const QString& NomeForm);
