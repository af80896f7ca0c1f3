/*
 * Builds the screen that invoices several orders together and passes what the clerk does to the
 * engine in motor_. Controls are created row by row and registered by name in controles_; the
 * engine reads and writes them by those names through the view the screen implements, and opens
 * windows through TDialogosTelaNfVarPed. Clicks, edits and keys reach the engine inside protegido,
 * which turns a failure into a message. Orders and items live in the engine, and the two grids are
 * redrawn from them. Abrir has to run before the screen is used, since it calls the engine's
 * FormCreate.
 */
#include "invoicing/several_orders/screens/f_nf_var_ped.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "core/texto/formato_br.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/electronic/abertura_nfe_nf_var_ped.h"
#include "invoicing/several_orders/execucao_nf_var_ped.h"
#include "invoicing/several_orders/printing/impressao_nf_var_ped.h"
#include "printing/screens/tela_imp.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "invoicing/several_orders/engine/screens/config_nf_var_ped_view.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/dialogs/imports/class_porto_seguro.h"
#include "invoicing/dialogs/invoicedata/screens/f_conf_observ.h"
#include "invoicing/dialogs/customer/screens/f_dados_cli_avulso.h"
#include "invoicing/dialogs/electronic/screens/associa_certificado_view.h"
#include "invoicing/dialogs/invoicedata/screens/f_dados_transp.h"
#include "core/screens/num_edit.h"
#include "invoicing/dialogs/taxes/screens/f_alerta_aliq.h"
#include "invoicing/dialogs/taxes/screens/f_inf_ret_impostos.h"
#include "invoicing/dialogs/taxes/screens/frm_deducoes_iss.h"
#include "invoicing/dialogs/customer/screens/f_libera_senha.h"
#include "invoicing/dialogs/imports/screens/f_informa_num_os_nfe.h"
#include "invoicing/dialogs/taxes/screens/altera_cfop_cst_na_nf.h"
#include "invoicing/dialogs/searches/screens/localiza_nfs.h"
#include "invoicing/dialogs/searches/screens/pedidos_nao_fat.h"
#include "access/biometria/biometria_cliente.h"
#include "access/biometria/screens/fsenha_biometrica.h"
#include "core/conexao/conexao.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

// The windows the engine opens from the screen: the manager's release, the
// print destination, the closing's item confirmation, the lookups and the
// customer's fingerprint. The partner's order fetch comes with the import
// of its registers.
class TDialogosTelaNfVarPed : public IDialogosNfVarPed {
public:
    // The screen owns this object through dialogos_, so the plain pointer stays good for as long
    // as the object lives. It serves as the parent of the windows that take one.
    explicit TDialogosTelaNfVarPed(QWidget* Tela) : tela_(Tela) {}
    void FConfirmaItensPedido(const QString& CFOPs, const QString& CFOPs2, const QString& CodEmpresa,
                              const QString& TipoPedido, const QString& CodPedido, const QString& CodOper,
                              bool AbaterTrocas) override
    {
        // CodOper goes before CodPedido here, unlike the order of this method's parameters. They
        // are texts of the same type, so a swap would compile unnoticed.
        TFAlteraCFOPCSTnaNF::Executar(CFOPs, CFOPs2, CodEmpresa, TipoPedido, AbaterTrocas, true, CodOper, CodPedido,
                                      true);
    }
    void FPedidosNaoFaturados(const QString& CodCliente, const QDateTime& DataIni, const QDateTime& DataFim) override
    {
        TFPedidosNaoFat::Executar(CodCliente, DataIni, DataFim);
    }
    bool PerguntaGenerica(const QString& Titulo, const QString& Mensagem, const QString& TextoCiente, int Largura,
                          int Altura, bool& Ciente) override
    {
        TfrmModalPerguntaGenerica pergunta(tela_);
        pergunta.DefineLargura(Largura);
        pergunta.DefineAltura(Altura);
        pergunta.DefineTitulo(Titulo);
        pergunta.DefineMensagem(Mensagem);
        pergunta.DefineTextoCiente(TextoCiente);
        // Two answers come back: the button as the result and the acknowledgement in Ciente, which
        // is read after a refusal as well.
        const bool sim = dialogoModal::executar(pergunta) == QDialog::Accepted;
        Ciente = pergunta.Ciente();
        return sim;
    }
    QString PesquisaCliente() override
    {
        // The search leaves its result in a place shared between calls. Emptying it first keeps a
        // search closed without a choice from returning the customer found before.
        ResultadoPesqCliente() = {};
        TFPesqCliente::Pesquisar(tela_);
        return ResultadoPesqCliente().CodClientePesq;
    }
    TNotaLocalizadaNfVarPed FLocalizaNF() override
    {
        TNota nota;
        TFLocalizaNFs::Executar(nota, tela_);
        // Filled by position: customer, number, series and issue date have to follow the field
        // order of TNotaLocalizadaNfVarPed. BtReimpressaoClick takes an empty number as no choice
        // made.
        return {nota.CodCliente, nota.NumNf, nota.Serie, nota.DtEmissao};
    }
    bool FLiberacaoBiometrica(const QString& CodCliente) override
    {
        TVerificacaoBiometrica verificacao;
        // Starts as not confirmed, so the release is given only if the identification clears the
        // flag. A window that closes and leaves the flag alone counts as a refusal.
        verificacao.NaoConfirmada = true;
        TFSenhaBiometrica::Identifica(TConexao::getInstancia()->GetConexao(), CodCliente, &verificacao, tela_);
        return !verificacao.NaoConfirmada;
    }
    bool FJanelaDigEmNfAberta(bool Trazer) override
    {
        // Goes through widgets at every level, not just top windows, since the entry form may sit
        // inside another one. A hidden form is passed over, and the first visible match ends the
        // search.
        for (QWidget* w : QApplication::allWidgets()) {
            if (w->objectName() != QLatin1String("FDigEmNf") || !w->isVisible())
                continue;
            if (Trazer) {
                // When the form has a parent, the parent is what gets raised and activated; the
                // form itself then takes the focus.
                QWidget* janela = w->parentWidget() ? w->parentWidget() : w;
                janela->raise();
                janela->activateWindow();
                w->setFocus();
            }
            return true;
        }
        return false;
    }
    bool FLiberaParametro(const QString& NomeForm) override
    {
        return Registro<ILiberacaoParametro>::exigido().SolicitaLiberacao(NomeForm, false);
    }
    QString DestinoImpressao(const QString& OpcaoMenu) override
    {
        TTelaImp* tela = TTelaImp::TelaImp();
        // The option is set at each call, before Executar, so that none is left from an earlier
        // printing. The text returned is the one PImprimeNota compares with "C" and "V".
        tela->OpcaoMenu = OpcaoMenu;
        return tela->Executar();
    }
    void ConfiguraObservacoesNF() override { TFConfObserv::Executar(); }
    bool FLiberaComSenha() override { return TFLiberaSenha::Liberar(); }
    void AlertaAliquotaISS() override { TFAlertaAliq::Mostrar(QString()); }
    std::optional<TRetencoesimpostosprodutos> InformarRetencoesImpostos(
        const std::optional<TRetencoesimpostosprodutos>& Retencoes, TVendaNF* Venda, const TCliente* Cliente,
        double ValorNota, double Reservado, double AliqIRRFCidade) override
    {
        return TFrmInfRetImpostos::InformarRetencoes(Retencoes, Venda, Cliente, ValorNota, Reservado, AliqIRRFCidade);
    }
    void InformarDeducoesISS(const QList<TVendaNF*>& Vendas) override { TfrmDeducoesISS::Executar(Vendas); }
    void FDadosTransporte(TTranspnf& Transporte, const TOpcoesDadosTransporteNfVarPed& Opcoes) override
    {
        // The dialog receives the address of the caller's record, so Transporte must outlive it;
        // the result of executar is not looked at. The volumes stay open to typing, the two
        // weights only when the options say so.
        TFDadosTransp dialogo(TConexao::getInstancia()->GetConexao(), Opcoes.EmitirNF, &Transporte);
        dialogo.QtdVolumes->setEnabled(true);
        dialogo.PesoBruto->setEnabled(Opcoes.PesosHabilitados);
        dialogo.PesoLiq->setEnabled(Opcoes.PesosHabilitados);
        dialogo.QtdVolumesCalculada = Opcoes.VolumesCalculados;
        dialogoModal::executar(dialogo);
    }
    void FDadosClienteAvulso(TClienteAvulso& Dados) override
    {
        TFDadosCliAvulso dialogo;
        TClienteAvulso editado;
        dialogo.Exibir(Dados, editado);
        Dados = editado;
    }
    std::optional<PortoCAPS::buscarDAV> FBuscarOSParceiro() override
    {
        return TFInformaNumOsNFe(TConexao::getInstancia()->GetConexao()).FBuscarOS();
    }
    void PImportaCadastrosParceiro(TSQLConnection* Conexao, const PortoCAPS::buscarDAV& Dados) override
    {
        TClassPortoSeguro(Conexao, sessaoAtual::codigoFilial(), ValoresLogin().DataMovimento)
            .PImportaCadastrosPortoSeguro(Dados);
    }
    // The NF-e windows are the entry form's.
    void PAssociaCertificado() override { TfrmAmarraCertificadoView::Executar(); }
    void MostrarContingenciaNFe(int Modo) override { digEmNf().MostrarContingenciaNFe(Modo); }
    void VerificaValidadeCertificado() override { digEmNf().VerificaValidadeCertificado(); }
    bool ExibeNotasPendentes() override { return digEmNf().ExibeNotasPendentes(); }
    void NotasPendentesSefaz() override { digEmNf().NotasPendentesSefaz(); }
    QString CaminhoCertutil() override { return digEmNf().CaminhoCertutil(); }
    void AtualizaCadeiaCertificado() override { digEmNf().AtualizaCadeiaCertificado(); }

private:
    // Looked up at each call and not kept, so this object holds no pointer to the entry form's
    // dialogs.
    static IDialogosDigEmNf& digEmNf() { return Registro<IDialogosDigEmNf>::exigido(); }
    QWidget* tela_;
};

TFNfVarPed::TFNfVarPed(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoNfVarPed>(controles_, *this)
{
    // showEvent asks for the clerk's access level by this object name; changing it would change
    // the form the rights are looked up under.
    setObjectName(QStringLiteral("FNfVarPed"));
    setWindowTitle(QStringLiteral("NF de Vários Pedidos"));
    // The engine comes first, the dialogs next and the controls last, because the handlers that
    // montarTela connects use both. Until montarTela has run no control is registered, so the
    // engine has nothing to read or write by name.
    motor_ = std::make_unique<TMotorNfVarPed>(*this);
    dialogos_ = std::make_unique<TDialogosTelaNfVarPed>(this);
    motor_->DefinirDialogos(dialogos_.get());
    montarTela();
}

// Defined here, after the headers that complete the engine's type, because deleting what a
// unique_ptr holds needs the full type.
TFNfVarPed::~TFNfVarPed() = default;

// Each TLinhaControles block adds controls to the screen, from top to bottom. The names given here
// are the contract with the engine, which finds controls by them, and with the casts below, which
// need the control created earlier and of the expected type. Renaming or retyping a control means
// following its name through both.
void TFNfVarPed::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 4);
    geral->setSpacing(4);
    {
        TLinhaControles l(this, controles_, geral);
        l.rotulo(QStringLiteral("Operação"), QStringLiteral("LbOperacao")).campo(QStringLiteral("CodOper"), 45)
            .lista(QStringLiteral("MostraOperacao"), 220)
            .campo(QStringLiteral("mskCFOPCabec"), 70)
            .campo(QStringLiteral("mskCFOPCabec2"), 70)
            .rotulo(QStringLiteral("Cliente"), QStringLiteral("LbCliente")).campo(QStringLiteral("CodCliente"), 75)
            .campo(QStringLiteral("MostraCliente"), 250)
            .rotulo(QStringLiteral("Pedidos de"), QStringLiteral("LbDataIni")).campo(QStringLiteral("DataIni"), 85)
            .rotulo(QStringLiteral("a"), QStringLiteral("LbDataFim")).campo(QStringLiteral("DataFim"), 85)
            .botao(QStringLiteral("BtLocaliza"), QStringLiteral("&Localizar"));
    }
    {
        TLinhaControles l(this, controles_, geral);
        l.caixa(QStringLiteral("CkPedObs"), QStringLiteral("Incluir pedidos na observação (dados adicionais)?"))
            .caixa(QStringLiteral("CkDesconsiderarCliente"),
                   QStringLiteral("Desconsiderar o cliente na localização dos pedidos"))
            .caixa(QStringLiteral("CbSelecionaFiliais"), QStringLiteral("Filtrar pedidos de todas as filiais"))
            .lista(QStringLiteral("cbTipoFrete"), 260, false);
        l.junta(new TRadioGroup(QStringLiteral("Situação do Pedido"),
                                {QStringLiteral("Pedidos liquidados"), QStringLiteral("Pedidos não liquidados"),
                                 QStringLiteral("Todos")},
                                3, this),
                QStringLiteral("tpSituacaoPedido"));
        l.junta(new TRadioGroup(QStringLiteral("Tipo de pedido"),
                                {QStringLiteral("Pedidos(PDV, NF, OS, Pré-Venda)"),
                                 QStringLiteral("Fiscal(Cupom, NFC-e, SAT, MF-e)")},
                                2, this),
                QStringLiteral("rdgTipopedido"));
    }
    qobject_cast<QComboBox*>(controles_.Controle(QStringLiteral("cbTipoFrete")))
        ->addItems({QStringLiteral("Por Conta do Remetente (CIF)"), QStringLiteral("Por Conta do Destinatário (FOB)"),
                    QStringLiteral("Por Conta de Terceiros (Autônomo)"),
                    QStringLiteral("Transp. Próprio por Conta do Remetente"),
                    QStringLiteral("Transp. Próprio por Conta do Destinatário"), QStringLiteral("Sem Frete")});
    DefinirIndice(QStringLiteral("cbTipoFrete"), -1);
    DefinirIndice(QStringLiteral("tpSituacaoPedido"), 2);
    DefinirIndice(QStringLiteral("rdgTipopedido"), 1);

    grade_ = new QTableView(this);
    grade_->setObjectName(QStringLiteral("grdPedidos"));
    // The seven columns follow the order of the cells AtualizarPedidos writes, so a change here
    // needs the same change there. The first has no title: it shows the X of a selected order.
    modelo_ = new QStandardItemModel(0, 7, grade_);
    modelo_->setHorizontalHeaderLabels({QString(), QStringLiteral("Tipo"), QStringLiteral("Pedido"),
                                        QStringLiteral("Data"), QStringLiteral("Valor"), QStringLiteral("Filial"),
                                        QStringLiteral("Acréscimo")});
    grade_->setModel(modelo_);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setColumnWidth(0, 25);
    // Cells cannot be edited; the filter lets eventFilter catch Space, which acts like a double
    // click, and Ctrl+Delete.
    grade_->installEventFilter(this);
    controles_.Registrar(grade_);
    geral->addWidget(grade_, 1);
    connect(grade_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        protegido([&] {
            // The text step comes after the change of selection, so it works on the new state.
            // Both share one protegido: if the first fails, the second does not run.
            motor_->Selecao().grdPedidosDblClick(i.row());
            motor_->Textos().PObservacaoSTCusto();
        });
    });

    {
        // The stock warning and the legend of the grid's return and exchange marks.
        TLinhaControles l(this, controles_, geral);
        l.rotulo(QStringLiteral("Esta função só emite NF de pedidos que já deram baixa no estoque"),
                 QStringLiteral("lblMensagemPedidoEstoque"));
        // The colours are those AtualizarPedidos paints: red for TipoDevolucao 1, magenta for 2.
        // The labels start empty but carry a name, so that their text can be set later.
        const std::pair<Qt::GlobalColor, const char*> legenda[] = {{Qt::red, "lblDevIntegral"},
                                                                   {Qt::magenta, "lblDevParcial"}};
        for (const auto& [cor, nome] : legenda) {
            auto* forma = new QFrame(this);
            forma->setFixedSize(14, 14);
            forma->setAutoFillBackground(true);
            QPalette paleta = forma->palette();
            paleta.setColor(QPalette::Window, cor);
            forma->setPalette(paleta);
            l.junta(forma, QString(), 14);
            l.rotulo(QString(), QString::fromLatin1(nome));
        }
        QWidget* aviso = controles_.Controle(QStringLiteral("lblMensagemPedidoEstoque"));
        QPalette paleta = aviso->palette();
        paleta.setColor(QPalette::WindowText, Qt::red);
        aviso->setPalette(paleta);
    }
    {
        TLinhaControles l(this, controles_, geral);
        l.caixa(QStringLiteral("chkMarcarTodos"), QStringLiteral("Marcar Todos"))
            .caixa(QStringLiteral("chkAlterarInfoItens"), QStringLiteral("Alterar informações dos itens"))
            .rotulo(QStringLiteral("Tecle ESC para encerrar a seleção"), QStringLiteral("LbInformacao"))
            .botao(QStringLiteral("btNaoFaturados"), QStringLiteral("&Não Faturados"))
            .botao(QStringLiteral("BtEncerraSelecao"), QStringLiteral("&Encerrar Seleção"))
            .botao(QStringLiteral("BtVisualizarItens"), QStringLiteral("&Visualizar Itens"))
            .botao(QStringLiteral("btOSPortoSeguro"), QStringLiteral("&OS Porto Seguro"))
            .rotulo(QStringLiteral("Total:")).rotulo(QStringLiteral("0,00"), QStringLiteral("lblTotSelecionados"))
            .rotulo(QStringLiteral("Desconto:")).rotulo(QStringLiteral("0,00"), QStringLiteral("labDesconto"))
            .rotulo(QStringLiteral("Acréscimo:")).rotulo(QStringLiteral("0,00"), QStringLiteral("lblAcrescimo"))
            .rotulo(QStringLiteral("Total NF:"), QStringLiteral("Label9"))
            .rotulo(QStringLiteral("0,00"), QStringLiteral("lbTotalNota"));
    }
    {
        TLinhaControles l(this, controles_, geral);
        l.rotulo(QStringLiteral("Desconto %"), QStringLiteral("LbDesconto")).campo(QStringLiteral("DescontoPerc"), 70)
            .rotulo(QStringLiteral("Desconto R$"), QStringLiteral("LbDescontoVlr"))
            .campo(QStringLiteral("DescontoVlr"), 80)
            .rotulo(QStringLiteral("Outras Despesas"), QStringLiteral("LbOutrasDespesas"))
            .campo(QStringLiteral("OutrasDespesas"), 80)
            .botao(QStringLiteral("btnFormaPagamento"), QStringLiteral("Formas Pa&gamento"))
            .botao(QStringLiteral("btnDeducaoBaseISS"), QStringLiteral("Dedução Base ISS"))
            .botao(QStringLiteral("btnInfRetImpostos"), QStringLiteral("Retenções"))
            .caixa(QStringLiteral("chkDestacarINSS"), QStringLiteral("Destacar INSS"));
    }
    {
        // The payment summary: a line per form, the forms' total and what
        // is still to be covered.
        TLinhaControles l(this, controles_, geral);
        // Creates FPagto1 to FPagto9, and the second loop hides them, so they take no room until
        // something shows them. A tenth payment line would need both loops widened.
        for (int i = 1; i <= 9; ++i)
            l.rotulo(QString(), QStringLiteral("FPagto%1").arg(i));
        l.rotulo(QStringLiteral("Total Pagamento")).campo(QStringLiteral("TotalFormasPagamento"), 80)
            .rotulo(QStringLiteral("Diferença")).campo(QStringLiteral("DiferencaTotal"), 80);
        for (int i = 1; i <= 9; ++i)
            controles_.Controle(QStringLiteral("FPagto%1").arg(i))->hide();
        // Read-only bars typing, not writes from the program, so these totals and CFOP codes can
        // still be filled through the view.
        for (const char* nome : {"TotalFormasPagamento", "DiferencaTotal", "mskCFOPCabec", "mskCFOPCabec2"})
            qobject_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(nome)))->setReadOnly(true);
    }
    {
        TLinhaControles l(this, controles_, geral);
        l.rotulo(QStringLiteral("Transportadora"), QStringLiteral("LbTranspt")).campo(QStringLiteral("CodTranspt"), 50)
            .botao(QStringLiteral("BtIncluirTransp"), QStringLiteral("+"), 24)
            .lista(QStringLiteral("MostraTransportadora"), 220, false)
            .botao(QStringLiteral("btDadosTransp"), QStringLiteral("Dados Transporte"))
            .rotulo(QStringLiteral("Nº NF"), QStringLiteral("LbNumerNf")).campo(QStringLiteral("NumerNf"), 80)
            .rotulo(QStringLiteral("Emissão"), QStringLiteral("LbDtEmissao")).campo(QStringLiteral("Dt_Emissao"), 85)
            .rotulo(QStringLiteral("Saída"), QStringLiteral("LbDataSaida")).campo(QStringLiteral("DataSaida"), 85)
            .campo(QStringLiteral("HoraSaida"), 50)
            .rotulo(QStringLiteral("CNAE"), QStringLiteral("lblCNAE")).campo(QStringLiteral("edtCodCNAE"), 70)
            .lista(QStringLiteral("MostraCNAE"), 200, false);
    }
    controles_.Controle(QStringLiteral("BtIncluirTransp"))->setToolTip(QStringLiteral("Inclui Tranportadora"));
    controles_.Controle(QStringLiteral("CkDesconsiderarCliente"))
        ->setToolTip(QStringLiteral("Use esta opção para gerar nota fiscal de vários cupons fiscais"));
    {
        // The CNAE code takes digits only; Enter and Escape reach the screen.
        auto* cnae = qobject_cast<QLineEdit*>(controles_.Controle(QStringLiteral("edtCodCNAE")));
        cnae->setMaxLength(7);
        // The star also accepts an empty text, so the code can be erased.
        cnae->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), cnae));
    }
    {
        TLinhaControles l(this, controles_, geral);
        l.rotulo(QStringLiteral("Série"), QStringLiteral("LbSerie")).campo(QStringLiteral("Serie"), 30);
        // The memos' menu: "Configurar" sets the default texts.
        auto* menuMemo = new QMenu(this);
        menuMemo->setObjectName(QStringLiteral("MenuMemo"));
        QAction* configurar = menuMemo->addAction(QStringLiteral("Configurar"));
        configurar->setObjectName(QStringLiteral("Configurar1"));
        connect(configurar, &QAction::triggered, this,
                [this] { protegido([this] { motor_->Textos().Configurar1Click(*dialogos_); }); });
        for (const char* nome : {"Observacao", "DadosAdic"}) {
            auto* memo = new QPlainTextEdit(this);
            memo->setFixedHeight(48);
            // The custom policy replaces the edit menu Qt would show on a right click, and one
            // menu serves both memos. The click position comes in the memo's own coordinates,
            // hence mapToGlobal before the menu opens.
            memo->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(memo, &QWidget::customContextMenuRequested, this,
                    [memo, menuMemo](const QPoint& Ponto) { menuMemo->exec(memo->mapToGlobal(Ponto)); });
            l.junta(memo, QString::fromLatin1(nome), 330);
        }
    }
    {
        TLinhaControles l(this, controles_, geral);
        l.caixa(QStringLiteral("CheckImprimir"), QStringLiteral("Emitir NF"))
            .rotulo(QStringLiteral("Agrupamento de itens ativo"), QStringLiteral("lblAgruparItens"))
            .botao(QStringLiteral("btnInfAgruparItens"), QStringLiteral("?"), 24)
            .botao(QStringLiteral("BtConfigurar"), QStringLiteral("Configurar"))
            .botao(QStringLiteral("BtFatura"), QStringLiteral("&Faturar"))
            .botao(QStringLiteral("BtReimpressao"), QStringLiteral("&Reimpressão"))
            .botao(QStringLiteral("btnStatusNfe"), QStringLiteral("NF-e Pendentes"))
            .botao(QStringLiteral("BtCancelar"), QStringLiteral("&Cancelar"))
            .botao(QStringLiteral("BtSair"), QStringLiteral("&Sair"));
    }
    {
        // The grouping warning is red and opens the help page like its button.
        QWidget* aviso = controles_.Controle(QStringLiteral("lblAgruparItens"));
        QPalette paleta = aviso->palette();
        paleta.setColor(QPalette::WindowText, Qt::red);
        aviso->setPalette(paleta);
        aviso->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal, so eventFilter waits for the mouse release on it.
        aviso->installEventFilter(this);
    }
    auto* painel = new QFrame(this);
    painel->setObjectName(QStringLiteral("panelValidaPedidos"));
    painel->setFrameShape(QFrame::Panel);
    controles_.Registrar(painel);
    auto* lp = new QVBoxLayout(painel);
    auto* rotulo = new QLabel(painel);
    rotulo->setObjectName(QStringLiteral("lblValidaPedidos"));
    controles_.Registrar(rotulo);
    lp->addWidget(rotulo);
    barra_ = new QProgressBar(painel);
    barra_->setObjectName(QStringLiteral("pgbBarraCarregamento"));
    controles_.Registrar(barra_);
    lp->addWidget(barra_);
    geral->addWidget(painel);

    // Comes after the rows above because it connects BtVisualizarItens, which has to exist by
    // then.
    montarPainelItens();

    qobject_cast<QLineEdit*>(controles_.Controle(QStringLiteral("Serie")))->setMaxLength(1);
    // "U" is also the series a reprint puts back when it ends.
    DefinirTexto(QStringLiteral("Serie"), QStringLiteral("U"));

    ligar(QStringLiteral("BtLocaliza"), [this] { motor_->Selecao().PLocalizaPedidos(); });
    ligar(QStringLiteral("BtEncerraSelecao"), [this] { motor_->Selecao().BtEncerraSelecaoClick(); });
    ligar(QStringLiteral("btNaoFaturados"), [this] { motor_->Selecao().btNaoFaturadosClick(); });
    ligar(QStringLiteral("BtCancelar"), [this] { motor_->BtCancelarClick(); });
    ligar(QStringLiteral("CkPedObs"), [this] {
        motor_->Textos().CkPedObsClick();
        motor_->Textos().PObservacaoSTCusto();
    });
    for (const char* nome : {"DescontoPerc", "DescontoVlr"}) {
        const QString campo = QString::fromLatin1(nome);
        // textEdited fires for typing only. When the program writes a discount field no handler
        // runs, so the two fields cannot call each other in circles. The handler of the field
        // typed in comes first, DescontoKeyUp after it.
        connect(qobject_cast<QLineEdit*>(controles_.Controle(campo)), &QLineEdit::textEdited, this, [this, campo] {
            protegido([&] {
                if (campo == QLatin1String("DescontoPerc"))
                    motor_->Cabecalho().DescontoPercChange();
                else
                    motor_->Cabecalho().DescontoVlrChange();
                motor_->Cabecalho().DescontoKeyUp(campo);
            });
        });
    }
    ligar(QStringLiteral("BtSair"), [this] { Fechar(); });
    ligar(QStringLiteral("btOSPortoSeguro"), [this] { motor_->btOSPortoSeguroClick(*dialogos_); });
    ligar(QStringLiteral("BtReimpressao"), [this] { motor_->Impressao().BtReimpressaoClick(*dialogos_); });
    ligar(QStringLiteral("btnStatusNfe"), [this] { motor_->AberturaNFe().btnStatusNfeClick(*dialogos_); });
    ligar(QStringLiteral("btnInfRetImpostos"), [this] { motor_->Encerramento().btnInfRetImpostosClick(*dialogos_); });
    ligar(QStringLiteral("btnDeducaoBaseISS"), [this] { motor_->Encerramento().btnDeducaoBaseISSClick(*dialogos_); });
    ligar(QStringLiteral("chkDestacarINSS"), [this] {
        motor_->Encerramento().chkDestacarINSSClick(Texto(QStringLiteral("chkDestacarINSS")) == QLatin1String("S"));
    });
    ligar(QStringLiteral("BtFatura"), [this] { motor_->Execucao().BtFaturaClick(*dialogos_); });
    ligar(QStringLiteral("btnFormaPagamento"), [this] { motor_->Encerramento().btnFormaPagamentoClick(); });
    ligar(QStringLiteral("btDadosTransp"), [this] { motor_->Cabecalho().btDadosTranspClick(*dialogos_); });
    // The carrier register, the one instance the menu opens.
    ligar(QStringLiteral("BtIncluirTransp"), [] {
        // Override cursors form a stack, so each set needs one restore. The failure path restores
        // before rethrowing, and the message protegido shows then appears with the normal cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            AbrirTelaMenu(QStringLiteral("CadTrans"));
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    });
    // The look-up lists and their code fields follow each other.
    connect(qobject_cast<QLineEdit*>(controles_.Controle(QStringLiteral("CodTranspt"))), &QLineEdit::textChanged, this,
            [this] {
                // textChanged also fires when the program sets the code. While a list is dropped
                // down the change is left alone, so the code's own handler does not run in the
                // middle of the choice.
                if (!ListaAberta())
                    protegido([this] { motor_->Cabecalho().CodTransptChange(); });
            });
    connect(qobject_cast<QLineEdit*>(controles_.Controle(QStringLiteral("CodOper"))), &QLineEdit::textChanged, this,
            [this] {
                if (!ListaAberta())
                    protegido([this] { motor_->Cabecalho().CodOperChange(); });
            });
    // activated comes from the clerk's choice and not from setCurrentIndex, so a code handler that
    // moves the list does not set this off in turn.
    connect(qobject_cast<QComboBox*>(controles_.Controle(QStringLiteral("MostraOperacao"))), &QComboBox::activated,
            this, [this] { protegido([this] { motor_->Cabecalho().MostraOperacaoClick(); }); });
    connect(qobject_cast<QComboBox*>(controles_.Controle(QStringLiteral("MostraTransportadora"))),
            &QComboBox::activated, this, [this] { protegido([this] { motor_->Cabecalho().MostraTransportadoraClick(); }); });
    connect(qobject_cast<QLineEdit*>(controles_.Controle(QStringLiteral("edtCodCNAE"))), &QLineEdit::textChanged, this,
            [this] { protegido([this] { motor_->Cabecalho().edtCodCNAEChange(); }); });
    connect(qobject_cast<QComboBox*>(controles_.Controle(QStringLiteral("MostraCNAE"))), &QComboBox::activated, this,
            [this] { protegido([this] { motor_->Cabecalho().MostraCNAEClick(); }); });
    ligar(QStringLiteral("BtConfigurar"), [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            TfrmConfigNfVarPed dialogo(this);
            // The wait cursor covers the building of the window; it is gone before the clerk
            // starts to use it.
            QApplication::restoreOverrideCursor();
            dialogoModal::executar(dialogo);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
    });
    ligar(QStringLiteral("btnInfAgruparItens"), [] { TfrmConfigNfVarPed::btnInfAgruparItensClick(); });
    ligar(QStringLiteral("chkMarcarTodos"), [this] {
        // A checked box reads as "S", so unchecking it goes through the same call with false. The
        // text step follows, as after a double click in the grid.
        motor_->Selecao().PMarcaTodosPedidos(Texto(QStringLiteral("chkMarcarTodos")) == QLatin1String("S"));
        motor_->Textos().PObservacaoSTCusto();
    });
}

// The item viewer: a panel over the whole screen, hidden until
// "&Visualizar Itens".
void TFNfVarPed::montarPainelItens()
{
    painelItens_ = new QFrame(this);
    painelItens_->setObjectName(QStringLiteral("PnlAlteraDescProd"));
    painelItens_->setFrameShape(QFrame::Panel);
    painelItens_->setAutoFillBackground(true);
    controles_.Registrar(painelItens_);
    auto* l = new QVBoxLayout(painelItens_);
    gradeItens_ = new QTableWidget(0, 5, painelItens_);
    gradeItens_->setObjectName(QStringLiteral("GridAlteraDescProd"));
    gradeItens_->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Referência"),
                                            QStringLiteral("Descrição"), QStringLiteral("Descrição2"),
                                            QStringLiteral("Descrição3")});
    gradeItens_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradeItens_->setSelectionMode(QAbstractItemView::SingleSelection);
    controles_.Registrar(gradeItens_);
    l->addWidget(gradeItens_, 1);
    {
        TLinhaControles b(painelItens_, controles_, l);
        b.botao(QStringLiteral("BtReservaSerie"), QStringLiteral("Reservar Série"))
            .botao(QStringLiteral("BtVoltar"), QStringLiteral("&Voltar"));
    }
    painelItens_->hide();
    connect(gradeItens_, &QTableWidget::currentCellChanged, this, [this](int Linha, int, int, int) {
        protegido([&] {
            // Whether a row may be edited is the engine's answer, asked again when the current
            // cell changes. The triggers belong to the whole table, so they have to follow the
            // current row.
            const bool editavel = motor_->Encerramento().GridAlteraDescProdSelectCell(Linha);
            gradeItens_->setEditTriggers(editavel ? QAbstractItemView::AllEditTriggers
                                                  : QAbstractItemView::NoEditTriggers);
        });
    });
    // The clerk's changes of reference and description go to the engine.
    connect(gradeItens_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        // itemChanged also fires while preencherGradeItens fills the cells. Without this flag
        // those writes would go back into the list they came from.
        if (preenchendoItens_)
            return;
        // A reference to the engine's own list, so the assignments below change the items the
        // engine holds. Row r of the table is item r, which would no longer be true if the table
        // were sorted. Columns 1 and 2 are the ones preencherGradeItens leaves editable.
        auto& itens = motor_->Encerramento().ItensVisualizados();
        const int linha = Item->row();
        if (linha < 0 || linha >= static_cast<int>(itens.size()))
            return;
        if (Item->column() == 1)
            itens[static_cast<size_t>(linha)].Referencia = Item->text();
        else if (Item->column() == 2)
            itens[static_cast<size_t>(linha)].Descricao = Item->text();
    });
    ligar(QStringLiteral("BtVisualizarItens"), [this] {
        // A false answer from the engine leaves the screen as it is, with the panel still hidden.
        if (!motor_->Encerramento().BtVisualizarItensClick())
            return;
        preencherGradeItens();
        // The panel is outside the screen's layout, so it takes the screen's size at each opening;
        // raise puts it above the controls it covers.
        painelItens_->setGeometry(rect());
        painelItens_->show();
        painelItens_->raise();
        controles_.Controle(QStringLiteral("BtVoltar"))->setFocus();
    });
    ligar(QStringLiteral("BtVoltar"), [this] {
        // Hidden before the engine's step, so a failure there still brings the main screen back.
        painelItens_->hide();
        motor_->Encerramento().BtVoltarClick();
        controles_.Controle(QStringLiteral("BtVisualizarItens"))->setFocus();
    });
}

void TFNfVarPed::preencherGradeItens()
{
    preenchendoItens_ = true;
    const auto& itens = motor_->Encerramento().ItensVisualizados();
    gradeItens_->setRowCount(static_cast<int>(itens.size()));
    for (int r = 0; r < static_cast<int>(itens.size()); ++r) {
        const TItemVisualizadoNfVarPed& i = itens[static_cast<size_t>(r)];
        const QString textos[] = {i.Codigo, i.Referencia, i.Descricao, i.Descricao2, i.Descricao3};
        for (int c = 0; c < 5; ++c) {
            auto* celula = new QTableWidgetItem(textos[c]);
            // Code, second and third description are for reading. The flag is taken off the cell
            // itself, so it holds even when the engine opens the row for editing.
            if (c != 1 && c != 2)
                celula->setFlags(celula->flags() & ~Qt::ItemIsEditable);
            // The table takes ownership of the cell and deletes the one it replaces.
            gradeItens_->setItem(r, c, celula);
        }
    }
    // Editing stays closed until a cell becomes current and the engine is asked about its row.
    gradeItens_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preenchendoItens_ = false;
}

void TFNfVarPed::ligar(const QString& Botao, const std::function<void()>& Acao)
{
    // The name must be that of a button or box already registered, so ligar is called after the
    // rows are built. Acao is copied into the connection and outlives the call that passed it.
    auto* b = qobject_cast<QAbstractButton*>(controles_.Controle(Botao));
    // A box the engine checks or unchecks runs nothing: only the clerk's
    // click does.
    connect(b, &QAbstractButton::clicked, this, [this, Acao] { protegido(Acao); });
}

// What a click or a key runs: a failure is shown to the clerk and the
// screen stays as the failed step left it.
void TFNfVarPed::protegido(const std::function<void()>& Acao)
{
    // Steps after the failing one in the same Acao are skipped. Qt does not support exceptions
    // leaving an event handler, which is why the slots and event overrides here call the engine
    // through this method.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

bool TFNfVarPed::Abrir()
{
    bool aberto = false;
    // aberto turns true only when the three steps before it went through; a failure shows its
    // message and Abrir returns false. ModoParceiro is asked after FormCreate, and the fields are
    // cleared before the button is set.
    protegido([&] {
        motor_->FormCreate();
        motor_->PCamposLimpa();
        Habilitar(QStringLiteral("btOSPortoSeguro"), motor_->ModoParceiro());
        aberto = true;
    });
    return aberto;
}

void TFNfVarPed::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    protegido([this] {
        // The access level is looked up again at each showing. The NF-e step below has its own
        // protegido, so trouble with the rights or the texts does not keep it from running.
        motor_->PAjustaBotoesNivelAcesso(FNivelAcessoNomeForm(objectName()));
        motor_->Textos().PObservacaoSTCusto();
    });
    protegido([this] { motor_->AberturaNFe().FormShowNFe(*dialogos_); });
}

bool TFNfVarPed::event(QEvent* Evento)
{
    // The base handles the event first, and its result is what goes back. motor_ is tested because
    // Qt can deliver events before the constructor has made the engine. The steps below run at
    // each activation, so coming back from another window calls them again.
    const bool r = TFrmChildBasico::event(Evento);
    if (Evento->type() == QEvent::WindowActivate && motor_)
        protegido([this] {
            motor_->Cabecalho().PCarregaOperacoes();
            motor_->AberturaNFe().FormActivateNFe(*dialogos_);
        });
    return r;
}

void TFNfVarPed::closeEvent(QCloseEvent* Evento)
{
    // The window stays while a billing runs; with the item viewer open it
    // goes back to the screen instead.
    if (motor_->Execucao().FaturamentoEmAndamento()) {
        Evento->ignore();
        return;
    }
    if (painelItens_->isVisible()) {
        Evento->ignore();
        // Goes through the button so that the engine's BtVoltarClick runs and the focus returns,
        // as when the clerk presses it.
        Clicar(QStringLiteral("BtVoltar"));
        return;
    }
    // A failure here is shown and the window closes all the same, since protegido lets the next
    // line run.
    protegido([this] { motor_->FormClose(); });
    TFrmChildBasico::closeEvent(Evento);
}

// Gives -1 when no row is current, as an invalid index reports; the callers receive it unchanged.
int TFNfVarPed::linhaAtual() const { return grade_->currentIndex().row(); }

bool TFNfVarPed::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grade_ && Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        if (k->key() == Qt::Key_Space) {
            protegido([this] { motor_->Selecao().grdPedidosDblClick(linhaAtual()); });
            // Returning true keeps the key from the table, which would otherwise act on Space
            // itself.
            return true;
        }
        // Rows cannot be deleted.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
            return true;
    }
    // The type is tested first, so the label is looked up by name for mouse releases and not for
    // each event that passes through the filter.
    if (Evento->type() == QEvent::MouseButtonRelease &&
        Objeto == controles_.Controle(QStringLiteral("lblAgruparItens"))) {
        protegido([] { TfrmConfigNfVarPed::btnInfAgruparItensClick(); });
        return true;
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TFNfVarPed::TeclaEnter(int& Tecla)
{
    // Enter is tried in order: the grid, a look-up list without a code, the checked fields, then
    // the base. Tecla at 0 with true returned marks the key as used up here.
    if (focusWidget() == grade_) {
        protegido([this] { motor_->Selecao().grdPedidosDblClick(linhaAtual()); });
        Tecla = 0;
        return true;
    }
    // The fields checked when left with Enter keep the focus when refused.
    const QString nome = focusWidget() ? focusWidget()->objectName() : QString();
    // Enter on a look-up list with no code typed drops it down.
    const std::pair<const char*, const char*> listas[] = {{"MostraTransportadora", "CodTranspt"},
                                                         {"MostraCNAE", "edtCodCNAE"},
                                                         {"MostraOperacao", "CodOper"}};
    for (const auto& [lista, codigo] : listas) {
        // The test looks at the code field paired with the list: MostraCNAE drops down only while
        // edtCodCNAE is blank. A list already open is left to the steps below.
        if (nome == QLatin1String(lista) && Texto(QString::fromLatin1(codigo)).trimmed().isEmpty() && !ListaAberta()) {
            qobject_cast<QComboBox*>(focusWidget())->showPopup();
            Tecla = 0;
            return true;
        }
    }
    // Read together with campos by position, so a new field needs its check at the same place in
    // both. Enter in DataSaida finds index 4, and checagens[4] calls FValidaDataSaida. An entry
    // missing from one would shift the later fields onto the wrong checks.
    const std::function<bool()> checagens[] = {[this] { return motor_->Cabecalho().CodOperExit(true); },
                                               [this] { return motor_->Cabecalho().CodOperExit(false); },
                                               [this] { return motor_->Cabecalho().CodClienteExit2(true, *dialogos_); },
                                               [this] { return motor_->Cabecalho().CodTransptExit2(); },
                                               [this] { return motor_->Cabecalho().FValidaDataSaida(); },
                                               [this] { return motor_->Cabecalho().FValidaHoraSaida(); },
                                               [this] { return motor_->Cabecalho().FValidaCNAE(); }};
    const QStringList campos = {QStringLiteral("CodOper"),    QStringLiteral("MostraOperacao"),
                                QStringLiteral("CodCliente"), QStringLiteral("CodTranspt"),
                                QStringLiteral("DataSaida"),  QStringLiteral("HoraSaida"),
                                QStringLiteral("edtCodCNAE")};
    if (const qsizetype i = campos.indexOf(nome); i >= 0) {
        // Starts as refused, so a check that throws holds the focus as well.
        bool aceito = false;
        protegido([&] { aceito = checagens[i](); });
        // A check may itself move the focus. Enter is then used up too, or the base would go on to
        // handle it from the new field.
        if (!aceito || focusWidget() != controles_.Controle(nome)) {
            Tecla = 0;
            return true;
        }
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

bool TFNfVarPed::TeclaEsc(int& Tecla)
{
    // Escape is used up here whichever branch follows: both paths return true.
    Tecla = 0;
    if (ListaAberta()) {
        auto* combo = qobject_cast<QComboBox*>(focusWidget());
        combo->hidePopup();
        // For the carrier, Escape also drops the choice: the list is closed first, then code and
        // index are emptied and the focus goes to the code field. The other lists just close.
        if (combo->objectName() == QLatin1String("MostraTransportadora")) {
            DefinirTexto(QStringLiteral("CodTranspt"), QString());
            combo->setCurrentIndex(-1);
            Focar(QStringLiteral("CodTranspt"));
        }
        return true;
    }
    // Stays Nada if the engine fails, so an error does not close the screen. The engine is told
    // whether the grid has the focus and decides what Escape means.
    auto resultado = TMotorNfVarPed::TResultadoEsc::Nada;
    protegido([&] { resultado = motor_->TeclaEsc(focusWidget() == grade_); });
    if (resultado == TMotorNfVarPed::TResultadoEsc::Fechar)
        Fechar();
    return true;
}

bool TFNfVarPed::TeclaF10(int& Tecla)
{
    // With the button hidden F10 does nothing, yet true is returned; Tecla is zeroed only when the
    // click is made.
    if (Visivel(QStringLiteral("btNaoFaturados"))) {
        Clicar(QStringLiteral("btNaoFaturados"));
        Tecla = 0;
    }
    return true;
}

// --- IVisaoNfVarPed ----------------------------------------------------------
int TFNfVarPed::Indice(const QString& Controle) const
{
    // The grid's index is its current row, read from the view; other names are answered by
    // controles_.
    if (Controle == QLatin1String("grdPedidos"))
        return linhaAtual();
    return controles_.Indice(Controle);
}
void TFNfVarPed::DefinirIndice(const QString& Controle, int Indice) { controles_.DefinirIndice(Controle, Indice); }
void TFNfVarPed::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    controles_.DefinirLista(Controle, CodigosDescricoes);
}

void TFNfVarPed::Progresso(int Maximo, int Posicao)
{
    // The maximum goes first: QProgressBar ignores a value beyond its range, so the reverse order
    // could lose Posicao when the range grows.
    barra_->setMaximum(Maximo);
    barra_->setValue(Posicao);
}

void TFNfVarPed::AtualizarPedidos()
{
    // Taken before the rows change, as shrinking the model can remove the current one.
    const int atual = linhaAtual();
    const auto& pedidos = motor_->Pedidos();
    modelo_->setRowCount(static_cast<int>(pedidos.size()));
    for (int i = 0; i < static_cast<int>(pedidos.size()); ++i) {
        const TLinhaPedidoNfVarPed& p = pedidos[i];
        const QStringList celulas{p.Selecionado == 1 ? QStringLiteral("X") : QString(), p.TPPED, p.Codpedido,
                                  formatoBR::data(p.Datapedido), formatoBR::numero(p.Totalpedido, 2), p.Codempresa,
                                  formatoBR::numero(p.Valoracrescimo, 2)};
        for (int c = 0; c < celulas.size(); ++c) {
            // A new item for each cell, which the model owns and puts in place of the old one. A
            // colour from an earlier return mark therefore does not linger when another order
            // comes to that row.
            auto* item = new QStandardItem(celulas[c]);
            if (p.TipoDevolucao == 1)
                item->setBackground(Qt::red);
            else if (p.TipoDevolucao == 2)
                item->setBackground(Qt::magenta);
            modelo_->setItem(i, c, item);
        }
    }
    // Keeps the row number, not the order: with row 5 current and three orders in the new list,
    // the cursor goes to row 0. An empty list leaves no current row.
    if (atual >= 0 && atual < modelo_->rowCount())
        grade_->setCurrentIndex(modelo_->index(atual, 0));
    else if (modelo_->rowCount() > 0)
        grade_->setCurrentIndex(modelo_->index(0, 0));
}
