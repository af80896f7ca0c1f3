#include "access/screens/registro_telas_acesso.h"

#include "access/login/aviso_codigo_beneficio.h"
#include "access/biometria/screens/cad_digitais.h"
#include "access/menu/screens/configura_meu_menu.h"
#include "access/avisos/screens/html_view.h"
#include "access/liberacao/screens/senha_liberacao.h"
#include "access/liberacao/screens/senha_lparam.h"
#include "core/interface/cadastro_digitais.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/interface/liberacoes/liberacao_parametro.h"

void registrarTelasAcesso()
{
    // "Configuração" of the user's own menu opens its screen.
    TfrmConfiguraMeuMenu::Registrar();
    // Manager consents and the settings screens' releases are asked through
    // the access dialogs.
    Registro<ILiberacaoGerente>::registrar(TFSenhaLiberacao::Liberacao());
    Registro<ILiberacaoParametro>::registrar(TFSenhaLParam::Liberacao());
    Registro<ILiberacaoAdministrador>::registrar(TFSenhaLParam::LiberacaoAdministrador());
    // The login's notice on benefit codes, acknowledged for good only with
    // a supervisor's release.
    Registro<avisoCodigoBeneficio::Exibidor>::registrar(
        [] { TfHTMLView::PMostraRecurso(QStringLiteral("CODIGOBENEFICIO"), true, true); });
    // The user and customer registers enrol fingerprints on the shared reader.
    static TCadastroDigitaisTela cadastroDigitais;
    Registro<ICadastroDigitais>::registrar(&cadastroDigitais);
}
