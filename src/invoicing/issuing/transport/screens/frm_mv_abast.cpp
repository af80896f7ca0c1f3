/*
 * Opens the modal windows the invoice engine asks for, and builds one of them: a check list of
 * fuel dispensings whose ticked rows are handed to the selection object for saving. Registrar
 * publishes a single static TDialogosTelaFatura in the registry as the IDialogosFatura
 * implementation, so it has to run before the dialogs are requested there. Most of its methods
 * start a window class directly; TFInfSenha and TFrmFormaPagamento take theirs from registry
 * entries, which must have been filled too.
 */
#include "invoicing/issuing/transport/screens/frm_mv_abast.h"

#include "access/liberacao/screens/senha_alcada.h"

#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_child_basico.h"
#include "invoicing/entrydialogs/invoicedata/screens/f_info_exportacao_nfe.h"
#include "invoicing/issuing/transport/abastecimentos_fatura.h"
#include "model/fiscal/screens/financeiro_devolucao_view.h"
#include "printing/screens/tela_imp.h"

#include <QHeaderView>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

// Selecao is held by reference and has to outlive the window. Row i of the list is line i of
// Linhas(), and BtGravarClick relies on that order, so the list must not be sorted or filtered.
TFrmMVAbast::TFrmMVAbast(TSelecaoAbastecimentos& Selecao, QWidget* Dono) : QDialog(Dono), selecao_(Selecao)
{
    setObjectName(QStringLiteral("FrmMVAbast"));
    setWindowTitle(QStringLiteral("Seleciona Abastecimentos"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(420, 320);

    auto* layout = new QVBoxLayout(this);
    cabecalho_ = new QStandardItemModel(0, 4, this);
    cabecalho_->setHorizontalHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Hora"), QStringLiteral("Bico"), QStringLiteral("Litragem")});
    HeaderControl1 = new QHeaderView(Qt::Horizontal, this);
    HeaderControl1->setObjectName(QStringLiteral("HeaderControl1"));
    HeaderControl1->setModel(cabecalho_);
    HeaderControl1->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(HeaderControl1);

    CLBMVABAST = new QListWidget(this);
    CLBMVABAST->setObjectName(QStringLiteral("CLBMVABAST"));
    for (const QString& linha : selecao_.Linhas()) {
        auto* item = new QListWidgetItem(linha, CLBMVABAST);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(CLBMVABAST, 1);

    auto* rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("Panel1"));
    auto* botoes = new QHBoxLayout(rodape);
    BtGravar = new QPushButton(QStringLiteral("Gravar"), rodape);
    BtGravar->setObjectName(QStringLiteral("BtGravar"));
    // Qt makes push buttons inside a dialog auto-default; this is turned off so that Enter in the
    // list does not save.
    BtGravar->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtGravar);
    layout->addWidget(rodape);
    connect(BtGravar, &QPushButton::clicked, this, [this] { BtGravarClick(); });
}

// With rows 0 and 2 ticked, marcadas is {0, 2}, which the selection object turns into dispensings.
// An empty list is passed on as well. accept comes last, so the window closes after the save call.
void TFrmMVAbast::BtGravarClick()
{
    QList<int> marcadas;
    for (int i = 0; i < CLBMVABAST->count(); ++i)
        if (CLBMVABAST->item(i)->checkState() == Qt::Checked)
            marcadas << i;
    selecao_.PGravaAbastecimentos(selecao_.FAbastecimentosSelecionados(marcadas));
    accept();
}

void TFrmMVAbast::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    // The first time, in the middle of the main window's client area.
    if (!posicionado_) {
        // Show events come again each time the window is shown, so the flag preserves a position
        // the user has chosen. Without an MDI area inside a QMainWindow the default placement
        // stands.
        posicionado_ = true;
        if (QMdiArea* area = TFrmChildBasico::AreaPrincipal())
            if (auto* principal = qobject_cast<QMainWindow*>(area->window()))
                move(principal->mapToGlobal(TFrmChildBasico::PosicaoNaJanela(*principal, size())));
    }
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TDialogosTelaFatura::Registrar()
{
    // Static because the registry is given its address, which must stay valid after this function
    // returns.
    static TDialogosTelaFatura dialogos;
    Registro<IDialogosFatura>::registrar(&dialogos);
}

bool TDialogosTelaFatura::SenhaAlcadaDevolucao()
{
    TFSenhaAlcada alcada;
    alcada.DevolucaoDiferenca = true;
    alcada.Mostrar();
    return alcada.Liberado;
}

int TDialogosTelaFatura::FinanceiroDevolucao(const QString& CodEmpresa, const QString& CodCliente, double Valor,
                                             const QString& CodPedido, const QString& TipoPedido)
{
    // TipoPedido goes before CodPedido and Valor comes last, unlike in this method's own
    // parameters; both codes are QString, so the compiler would not notice a swap.
    return TFrmFinanceiroDevolucao::Executar(CodEmpresa, CodCliente, TipoPedido, CodPedido, Valor);
}

QString TDialogosTelaFatura::DestinoImpressao(const QString& OpcaoMenu)
{
    TTelaImp* tela = TTelaImp::TelaImp();
    tela->OpcaoMenu = OpcaoMenu;
    return tela->Executar();
}

void TDialogosTelaFatura::TFInfSenha(const QString& CodSenha, ILiberacaoPedido& Liberacao)
{
    const auto& dialogo = Registro<TDialogoInfSenhaFatura>::atual();
    // naoImplementada must not return, as the next line would call through an empty entry.
    if (!dialogo)
        registroDetalhe::naoImplementada();
    dialogo(CodSenha, Liberacao);
}

// The window class needs its leading :: in here, because inside this class the plain name means
// this method. The window lives on the stack for the length of the modal run.
void TDialogosTelaFatura::TFrmMVAbast(TSelecaoAbastecimentos& Selecao)
{
    ::TFrmMVAbast janela(Selecao);
    dialogoModal::executar(janela);
}

std::shared_ptr<TInfoExportacaoNFE> TDialogosTelaFatura::InformarExportacaoNFE(TSQLConnection* Conexao,
                                                                             const QString& CodOper,
                                                                             std::shared_ptr<TInfoExportacaoNFE> Dados)
{
    return TFInfoExportacaoNFe::Executar(Conexao, CodOper, std::move(Dados));
}

IDialogosFatura::TRetornoFormasPagamento TDialogosTelaFatura::TFrmFormaPagamento(
    TFormaPagamentoMovanta& Forma, const TAberturaFormasPagamento& Abertura)
{
    const auto& tela = Registro<TTelaFormasPagamentoFatura>::atual();
    if (!tela)
        registroDetalhe::naoImplementada();
    return tela(Forma, Abertura);
}
