#include "access/login/checagens_inicio.h"
#include "app/registro_programa.h"
#include "access/screens/registro_telas_acesso.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/pesquisa.h"
#include "core/log/log_arquivo.h"
#include "core/screens/frm_basico.h"
#include "core/screens/registro_telas_core.h"
#include "dbupgrade/atualizacao_partida.h"
#include "dbupgrade/registro_atualizacao_bd.h"
#include "dbupgrade/screens/registro_telas_atualizacao_bd.h"
#include "model/registro_modelo.h"
#include "model/screens/registro_telas_modelo.h"
#include "invoicing/registro_invoicing.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "nfe/registro_nfe.h"
#include "nfe/send/screens/f_enviar_nfe.h"
#include "nfse/engine/registrar_nfse.h"
#include "nfse/support/atualizar_nfe.h"
#include "nfse/screens/frm_progresso_nfse.h"
#include "sales/registro_sales.h"
#include "sales/screens/registro_telas_sales.h"
#include "platform/sinais_encerramento.h"
#include "printing/screens/registro_telas_impressao.h"
#include "printing/screens/tela_imp.h"
#include "refdata/registro_refdata.h"
#include "refdata/screens/registro_telas_refdata.h"
#include "rotinas/registro_rotinas.h"
#include "rotinas/screens/registro_telas_rotinas.h"
#include "shell/inicio/banco_local.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/screens/registro_telas_shell.h"
#include "shell/inicio/troca_executavel.h"

#include <QApplication>

namespace {

// A start-up that cannot go on: logged, shown, and the program ends.
int falhaNaPartida(const std::exception& e)
{
    const QString texto = MensagemDe(e);
    GetLogArquivo()->Erro("TMenuPrin", texto);
    TMessageUtil::MostrarErro(texto);
    LiberarLogArquivo();
    return 1;
}

// The system asked the program to end before its main window was up: the
// start-up stops where it stands, as an ordinary end of the program.
int encerradoNaPartida(int sinal)
{
    GetLogArquivo()->Info("TMenuPrin",
                          QStringLiteral("Encerramento pedido pelo sistema (sinal %1) durante a partida.").arg(sinal));
    LiberarLogArquivo();
    return 0;
}

// A failure while the start-up was being ended is the stop, not a fault.
int falhaOuEncerramento(const std::exception& e)
{
    if (const int sinal = plataforma::sinalDeEncerramentoRecebido())
        return encerradoNaPartida(sinal);
    return falhaNaPartida(e);
}

}  // namespace

int main(int argc, char** argv)
{
    plataforma::bloquearSinaisDeEncerramento();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movanta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Movanta"));
    registrarTelasCore();
    // Until the main window is up, a request to end closes whatever box or
    // dialog the start-up waits on and leaves every event loop; the start-up
    // then stops at its next step. Afterwards the windows are closed as the
    // user would close them.
    bool partidaConcluida = false;
    plataforma::aoSinalDeEncerramento([&partidaConcluida] {
        QApplication::closeAllWindows();
        if (partidaConcluida)
            QApplication::quit();
        else
            QCoreApplication::exit(0);
    });

    PIniciaRotinas();
    // Each library registers what it offers the layers below it, from the
    // ground up.
    registrarPrograma();
    try {
        PrepararBancoLocal();
        checagensInicio::AbrirBancoNaPartida();
        // A newer executable waiting in the versions folder takes this
        // one's place and is started; this run ends here.
        if (TrocarExecutavelNaPartida()) {
            LiberarLogArquivo();
            return 0;
        }
        // A database whose structure is older than the program's is brought
        // up to date before anybody works on it.
        atualizacaoPartida::AtualizarEstruturaNaPartida();
    } catch (const std::exception& e) {
        return falhaOuEncerramento(e);
    }
    if (const int sinal = plataforma::sinalDeEncerramentoRecebido())
        return encerradoNaPartida(sinal);
    TMenuPrin menu;
    registrarJanelaPrincipal(menu);
    try {
        const bool aberto = menu.AbrirConexoes();
        if (const int sinal = plataforma::sinalDeEncerramentoRecebido())
            return encerradoNaPartida(sinal);
        if (!aberto) {
            LiberarLogArquivo();
            return 1;
        }
        TTelaImp::CriarTelaImp(&menu.CnMovanta);
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(&menu.CnMovanta);
        const bool criado = menu.FormCreate();
        if (const int sinal = plataforma::sinalDeEncerramentoRecebido())
            return encerradoNaPartida(sinal);
        if (!criado) {
            LiberarLogArquivo();
            return 1;
        }
    } catch (const std::exception& e) {
        return falhaOuEncerramento(e);
    }
    partidaConcluida = true;
    menu.show();
    const int resultado = app.exec();
    // The log's closing line is written while the clock and the locale of the
    // application still exist.
    LiberarLogArquivo();
    return resultado;
}
