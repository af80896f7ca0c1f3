#include "access/checagens_inicio.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/interface/pesquisa.h"
#include "core/log/log_arquivo.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/frm_basico.h"
#include "dbupgrade/construtor_banco.h"
#include "platform/sinais_encerramento.h"
#include "printing/screens/dialogos_impressao.h"
#include "printing/screens/lista_cadastro.h"
#include "printing/screens/pf_preview.h"
#include "printing/screens/tela_imp.h"
#include "refdata/cst_cfop_dao.h"
#include "rotinas/registro_relatorios_fabricante.h"
#include "shell/banco_local.h"
#include "shell/screens/atl_cliente.h"
#include "shell/screens/menu_prin.h"
#include "shell/troca_executavel.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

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

}  // namespace

int main(int argc, char** argv)
{
    plataforma::bloquearSinaisDeEncerramento();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movanta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Movanta"));
    apresentadorQt::instalar();

    RegistrarConstrutorBancoNovo([](const QString& caminho) { ConstruirBancoNovo(caminho); });
    RegistrarVinculosCSTCFOP();
    PIniciaRotinas();
    RegistrarRelatoriosFabricante();
    TPFPreview::RegistrarPFPreview();
    listaCadastro::registrar();
    try {
        PrepararBancoLocal();
        checagensInicio::AbrirBancoNaPartida();
        // A newer executable waiting in the versions folder takes this
        // one's place and is started; this run ends here.
        if (TrocarExecutavelNaPartida()) {
            LiberarLogArquivo();
            return 0;
        }
    } catch (const std::exception& e) {
        return falhaNaPartida(e);
    }
    TMenuPrin menu;
    dialogosImpressao::definirJanelaFilhaAtiva([&menu]() -> QWidget* {
        QMdiSubWindow* sub = menu.AreaMdi()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    });
    TMenuPrin::DefinirAtualizador([&menu] {
        FExecutaAtualizador(
            &menu,
            [&menu](bool conectar) {
                if (conectar) {
                    menu.DbMovanta.Open();
                    menu.CnMovanta.Open();
                    for (TSQLConnection* outra : {&menu.CnMovantaLocal, &menu.cnConexaoOC})
                        if (!outra->ParamValue(QStringLiteral("DataBase")).trimmed().isEmpty())
                            outra->Open();
                } else {
                    menu.cnConexaoOC.Close();
                    menu.CnMovantaLocal.Close();
                    menu.CnMovanta.Close();
                    menu.DbMovanta.Close();
                }
            },
            [&menu] { menu.PDesativaTimers(); });
    });
    try {
        if (!menu.AbrirConexoes()) {
            LiberarLogArquivo();
            return 1;
        }
        TTelaImp::CriarTelaImp(&menu.CnMovanta);
        TFrmBasico::DefinirConexaoPrincipal(&menu.CnMovanta);
        if (!menu.FormCreate()) {
            LiberarLogArquivo();
            return 1;
        }
    } catch (const std::exception& e) {
        return falhaNaPartida(e);
    }
    plataforma::aoSinalDeEncerramento([] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    menu.show();
    const int resultado = app.exec();
    // The log's closing line is written while the clock and the locale of the
    // application still exist.
    LiberarLogArquivo();
    return resultado;
}
