#include "shell/screens/telas_usuarios.h"

#include "access/cadastro_usuarios/acessos_usuario.h"
#include "access/cadastro_usuarios/screens/cad_usuarios.h"
#include "access/cadastro_usuarios/screens/pesquisa_usuario_view.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "rotinas/impressao/configura_impressao.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"

#include <QApplication>

namespace {

// The rights report of the user register: every user's rights, in the
// order the database gives them.
void imprimirAcessos(TCadUsuarios& Form)
{
    const QString opcao = TTelaImp::TelaImp()->Executar();
    if (opcao == QLatin1String("C"))
        return;
    TPrintFast motor;
    motor.Preview = opcao == QLatin1String("V");
    motor.PageHeader = true;
    motor.PageWidth = 130;
    THeaderData& cabecalho = motor.HeaderData();
    cabecalho.Title1 = QStringLiteral("Relatório de Usuários");
    cabecalho.Left2 = ValoresLogin().NomeFilial;
    cabecalho.Left3 = ValoresSistema().TituloSistema;
    cabecalho.ColHeader1 = QStringLiteral("Usuário,000;Sistema,011;Opção,024;Acesso,036;Permissão,048");

    TSQLConnection* conexao = TFrmBasico::ConexaoPrincipal();
    TMotorImpressaoPrintFast adaptador(motor);
    if (!FConfiguraImpressaoSimples(adaptador, Form.objectName().left(8), conexao))
        return;
    for (const auto& c : acessosUsuario::MontaRelatorio(acessosUsuario::LinhasRelatorio(conexao)))
        motor.ImprimeTexto(QString(), c.Texto, c.Coluna, c.NovaLinha);
    motor.NovaPagina();
    motor.FinalizaImpressao();
}

}  // namespace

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
    Registro<TCadUsuarios::ImpressorRelatorio>::registrar(&imprimirAcessos);
    Registro<TCadUsuarios::PesquisaUsuario>::registrar([](QWidget* Dono) {
        QString usuario;
        TFrmPesquisaUsuarios::Pesquisar(usuario, Dono);
        return usuario;
    });
}
