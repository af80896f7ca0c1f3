#pragma once

#include "access/menu/configuracao_meu_menu.h"
#include "core/screens/frm_basico.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class TSQLConnection;

// "Opção de Menu": the user picks options of the main menu for his own
// first menu "M&eu Menu" and says whether he wants the menus sorted. The
// choices are saved when the screen closes, in one transaction of the
// connection given (TConfiguracaoMeuMenu): "&Ok" commits them, "&Sair" and Esc ask
// "Deseja salvar as alterações?" when an option changed (No drops every
// change, the sort wish too, and leaves the menu as it was). The own menu is
// then rebuilt from the table. "&Cancelar" only reloads the checks from the
// table.
class TfrmConfiguraMeuMenu : public TFrmBasico {
    Q_OBJECT
public:
    TfrmConfiguraMeuMenu(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema,
                         IItemMenuAcesso* Raiz, QWidget* Pai = nullptr);
    ~TfrmConfiguraMeuMenu() override;

    // Shows the screen modally for the user and system, then saves and
    // rebuilds the own menu. A database failure while saving is rolled
    // back and shown.
    static void Configurar(TSQLConnection* Conexao, const QString& Usuario, const QString& Sistema,
                           IItemMenuAcesso* Raiz);
    // Rebuilds "M&eu Menu" at the top of the menu from the user's rows.
    static void MontaMeuMenu(TSQLConnection* Conexao, const QString& Usuario, IItemMenuAcesso* Raiz,
                             const QString& Sistema);
    // Makes "Configuração" of the own menu open this screen.
    static void Registrar();

    // Fills the check list from the table (also what "&Cancelar" does).
    void CarregaOpcoes();
    void DesmarcarTodas();
    // Saves the checks and the sort wish (Aceito: closed with "&Ok"), then
    // rebuilds the own menu unless the user dropped the changes.
    void Salvar(bool Aceito);

    QListWidget* Lista() const { return OpcaoMenu; }

private:
    void ckOrdenarMenusClick(bool Marcado);

    TConfiguracaoMeuMenu meuMenu_;

    QListWidget* OpcaoMenu;
    QPushButton* SpeedButton1;
    QCheckBox* ckOrdenarMenus;
    QPushButton* btOk;
    QPushButton* BtCancelar;
    QPushButton* btSair;
};
