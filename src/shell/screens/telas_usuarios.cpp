#include "shell/screens/telas_usuarios.h"

#include "access/screens/cad_usuarios.h"
#include "shell/screens/menu_itens.h"
#include "shell/screens/menu_prin.h"

#include <QApplication>

void RegistrarTelasUsuarios()
{
    RegistrarTelaMenu(QStringLiteral("CadUsu"), [] {
        // The rights grid is built from the main window's menu.
        IItemMenuAcesso* menu = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* janela = qobject_cast<TMenuPrin*>(w)) {
                menu = janela->MenuRaiz();
                break;
            }
        return new TCadUsuarios(menu);
    });
}
