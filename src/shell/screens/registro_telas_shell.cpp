#include "shell/screens/registro_telas_shell.h"

#include "printing/screens/dialogos_impressao.h"
#include "shell/atualizacao/screens/atl_cliente.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/pesquisa/screens/pesquisa_parametro.h"
#include "shell/screens/telas_agenda.h"
#include "shell/screens/telas_cadastro_filial.h"
#include "shell/screens/telas_cidades.h"
#include "shell/screens/telas_tabulacao.h"
#include "shell/screens/telas_usuarios.h"
#include "shell/screens/telas_utilitarios.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void registrarTelasShell()
{
    RegistrarTelasTabulacao();
    RegistrarTelasAgenda();
    RegistrarTelasCidades();
    RegistrarTelasUtilitarios();
    RegistrarTelasCadastroFilial();
    RegistrarTelasUsuarios();
    TClassPesquisaParametro::Registrar();
}

void registrarJanelaPrincipal(TMenuPrin& Menu)
{
    TMenuPrin* menu = &Menu;
    Registro<dialogosImpressao::JanelaAtiva>::registrar([menu]() -> QWidget* {
        QMdiSubWindow* sub = menu->AreaMdi()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    });
    Registro<TMenuPrin::FuncaoRetornoFerramenta>::registrar([menu] {
        if (menu->Tag == 0)
            return false;
        menu->Tag = 0;
        return true;
    });
    Registro<TMenuPrin::FuncaoAtualizador>::registrar([menu] {
        FExecutaAtualizador(
            menu,
            [menu](bool conectar) {
                if (conectar) {
                    menu->DbMovanta.Open();
                    menu->CnMovanta.Open();
                    for (TSQLConnection* outra : {&menu->CnMovantaLocal, &menu->cnConexaoOC})
                        if (!outra->ParamValue(QStringLiteral("DataBase")).trimmed().isEmpty())
                            outra->Open();
                } else {
                    menu->cnConexaoOC.Close();
                    menu->CnMovantaLocal.Close();
                    menu->CnMovanta.Close();
                    menu->DbMovanta.Close();
                }
            },
            [menu] { menu->PDesativaTimers(); });
    });
}
