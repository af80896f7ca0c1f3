#include "core/excecao.h"
#include "core/log_arquivo.h"
#include "core/message_util.h"
#include "core/screens/apresentador_qt.h"
#include "dbupgrade/construtor_banco.h"
#include "platform/sinais_encerramento.h"
#include "refdata/cst_cfop_dao.h"
#include "shell/banco_local.h"
#include "shell/screens/menu_prin.h"

#include <QApplication>

int main(int argc, char** argv)
{
    plataforma::bloquearSinaisDeEncerramento();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movanta"));
    QApplication::setApplicationDisplayName(QStringLiteral("Movanta"));
    apresentadorQt::instalar();

    RegistrarConstrutorBancoNovo([](const QString& caminho) { ConstruirBancoNovo(caminho); });
    RegistrarVinculosCSTCFOP();
    TMenuPrin menu;
    try {
        PrepararBancoLocal();
        menu.AbrirConexoes();
    } catch (const std::exception& e) {
        const QString texto = MensagemDe(e);
        GetLogArquivo()->Erro("TMenuPrin", texto);
        TMessageUtil::MostrarErro(texto);
        LiberarLogArquivo();
        return 1;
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
