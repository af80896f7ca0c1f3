#include "access/aviso_codigo_beneficio.h"
#include "access/checagens_inicio.h"
#include "access/passos_cadastro_filial.h"
#include "access/screens/cad_digitais.h"
#include "access/screens/cad_fili.h"
#include "access/screens/configura_meu_menu.h"
#include "access/screens/html_view.h"
#include "access/screens/senha_liberacao.h"
#include "access/screens/senha_lparam.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/interface/pesquisa.h"
#include "core/log/log_arquivo.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/janela_progresso.h"
#include "core/screens/frm_basico.h"
#include "dbupgrade/atualizacao_partida.h"
#include "dbupgrade/construtor_banco.h"
#include "dbupgrade/screens/frm_atualiza_bd.h"
#include "model/produto/screens/telas_cadastro_produto.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/screens/reserva_seriais.h"
#include "model/fiscal/devolucoes/devolucao_venda_compra.h"
#include "model/fiscal/notas/notas_saida_emitidas.h"
#include "model/impostos/beneficios/codigo_beneficio_filial.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/pagamentos/screens/servicos_boleto_desktop.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/screens/sem_abatimento_financeiro.h"
#include "platform/sinais_encerramento.h"
#include "printing/screens/dialogos_impressao.h"
#include "printing/screens/impressora_sistema_qt.h"
#include "printing/screens/lista_cadastro.h"
#include "printing/screens/pf_preview.h"
#include "printing/screens/tela_imp.h"
#include "refdata/cep_service.h"
#include "refdata/cst_cfop_dao.h"
#include "refdata/screens/mostra_contas.h"
#include "rotinas/registro_relatorios_fabricante.h"
#include "shell/banco_local.h"
#include "shell/screens/atl_cliente.h"
#include "shell/screens/menu_prin.h"
#include "shell/screens/telas_agenda.h"
#include "shell/screens/telas_cidades.h"
#include "shell/screens/telas_utilitarios.h"
#include "rotinas/screens/formulario_email_registro.h"
#include "shell/screens/telas_cadastro_filial.h"
#include "shell/screens/pesquisa_parametro.h"
#include "shell/screens/telas_tabulacao.h"
#include "shell/screens/telas_usuarios.h"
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
    apresentadorQt::instalar();
    // Work the user waits for runs behind a window that can cancel it.
    janelaProgresso::instalar();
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

    RegistrarConstrutorBancoNovo([](const QString& caminho) { ConstruirBancoNovo(caminho); });
    // An older database's structure is brought up to date in this window.
    TFrmAtualizaBD::Registrar();
    RegistrarVinculosCSTCFOP();
    PIniciaRotinas();
    RegistrarRelatoriosFabricante();
    TPFPreview::RegistrarPFPreview();
    // Reports reach the workstation's printers through Qt's printing.
    TImpressoraSistemaQt::Registrar();
    listaCadastro::registrar();
    RegistrarTelasCadastroProduto();
    RegistrarTelasTabulacao();
    RegistrarTelasAgenda();
    RegistrarTelasCidades();
    // The registers fill an address from a postal code through the web look-up.
    TCEPService::Registrar();
    RegistrarTelasUtilitarios();
    // Screens send one message (the contact form) through the e-mail form.
    formularioEmail::registrar();
    RegistrarEscolhaContaContabil();
    // "Configuração" of the user's own menu opens its screen.
    TfrmConfiguraMeuMenu::Registrar();
    RegistrarTelasCadastroFilial();
    // The branch register offers the tax characteristics when the company
    // takes its tax rules from the tax-data partner.
    TCadFili::DefinirUsoParceiroTributario(
        [] { return TParceiroTributarioBO::getInstancia()->UtilizaParceiroTributario(); });
    // A branch's save and delete carry what depends on the branch: its
    // generators, default settings, special regimes and the like.
    static TPassosCadastroFilial passosCadastroFilial(
        [](const QString& Estado) { codigoBeneficioFilial::PConfiguraCodigoBeneficio(Estado); });
    IPassosCadastroFilial::Registrar(&passosCadastroFilial);
    RegistrarTelasUsuarios();
    TClassPesquisaParametro::Registrar();
    TItemBO::RegistrarProdutosDosKits();
    TServicosBoletoDesktop::Registrar();
    // The order items reach the stock through the process's stock object,
    // which lives as long as the program.
    TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
        return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
    });
    // Their tax questions (a product's CSOSN, an exempt tax situation) go
    // to the tax engine.
    TItemBO::DefinirImpostos(std::make_shared<TImpostosPedido>());
    // Each kind of sale is saved by its document class.
    RegistrarDocumentosDav();
    // Purchase returns reach the sale returns for the documents the branch
    // issued itself.
    TDevolucaoVendaCompra::Registrar();
    // Manager consents and the settings screens' releases are asked through
    // the access dialogs.
    ILiberacaoGerente::Registrar(TFSenhaLiberacao::Liberacao());
    ILiberacaoParametro::Registrar(TFSenhaLParam::Liberacao());
    // The login's notice on benefit codes, acknowledged for good only with
    // a supervisor's release.
    avisoCodigoBeneficio::definirExibidor(
        [] { TfHTMLView::PMostraRecurso(QStringLiteral("CODIGOBENEFICIO"), true, true); });
    // The user and customer registers enrol fingerprints on the shared reader.
    static TCadastroDigitaisTela cadastroDigitais;
    ICadastroDigitais::Registrar(&cadastroDigitais);
    // An exchange whose sales cannot take the financial deduction asks the
    // clerk on the "Financeiro Troca" screen.
    TfrmSemAbatimentoFinanceiro::Registrar();
    // Enter on an empty serial cell picks the serials from the stock.
    TFReservaSeriais::Registrar();
    // Returns and the billing read the issued invoices from their records.
    TNotasSaidaEmitidas::Registrar();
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
        const bool aberto = menu.AbrirConexoes();
        if (const int sinal = plataforma::sinalDeEncerramentoRecebido())
            return encerradoNaPartida(sinal);
        if (!aberto) {
            LiberarLogArquivo();
            return 1;
        }
        TTelaImp::CriarTelaImp(&menu.CnMovanta);
        TFrmBasico::DefinirConexaoPrincipal(&menu.CnMovanta);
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
