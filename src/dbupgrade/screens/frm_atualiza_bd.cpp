/*
 * Shows a database upgrade while it runs and holds its error list until the user leaves.
 * JanelaAtualizacaoBD is the adapter the upgrade talks to: Abrir creates the form, progress and
 * errors are forwarded to it, and Concluir releases it. The two share the form's FEmExecucao flag,
 * which makes the button, Esc and window closing refuse to leave during the run. The upgrade does
 * not return to the event loop between calls, so the form repaints and processes events itself.
 */
#include "dbupgrade/screens/frm_atualiza_bd.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/valores_login.h"
#include "dbupgrade/atualizacao_partida.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace {

// The upgrade's window: the screen, shown while the upgrade runs and kept,
// with its errors, until the user leaves it.
class JanelaAtualizacaoBD : public IJanelaAtualizacaoBD {
public:
    void Abrir() override
    {
        // The flag is raised before show(), so a close request handled by the first processEvents
        // is already refused.
        tela_ = std::make_unique<TFrmAtualizaBD>();
        tela_->FEmExecucao = true;
        PCentralizaForm(tela_.get());
        tela_->show();
        QCoreApplication::processEvents();
    }
    void PMostraProgresso(const QString& Mensagem, int Painel) override
    {
        // Outside the span from Abrir to Concluir there is no form, and the message is dropped.
        if (tela_)
            tela_->PMostraProgresso(Mensagem, Painel);
    }
    void PAdicionaErro(const QString& Funcao, const QString& Descricao) override
    {
        if (tela_)
            tela_->PAdicionaErro(Funcao, Descricao);
    }
    void Concluir(bool HouveErro) override
    {
        if (!tela_)
            return;
        // The flag must fall before the modal run below; otherwise "&Sair" would keep answering
        // with the alert and the dialog could not be left. Without errors the modal run is skipped
        // and the form goes away at once.
        tela_->FEmExecucao = false;
        tela_->PMostraProgresso(QStringLiteral("Fim das atualizações"), 0);
        tela_->PMostraProgresso(QString(), 1);
        if (HouveErro)
            dialogoModal::executar(*tela_);
        tela_.reset();
    }

private:
    // Null except between Abrir and the end of Concluir; this pointer is the form's sole owner.
    std::unique_ptr<TFrmAtualizaBD> tela_;
};

}  // namespace

TFrmAtualizaBD::TFrmAtualizaBD(QWidget* Pai) : TFrmBasico(Pai)
{
    // The form belongs to JanelaAtualizacaoBD's unique_ptr, so Qt must not delete it on close as
    // well, which would destroy it twice.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("FrmAtualizaBD"));
    setWindowTitle(QStringLiteral("Atualização do Banco de Dados ") + ValoresLogin().Versao);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint);
    setFixedSize(713, 498);

    TabErro = new TClientDataSet(this);
    TabErro->setObjectName(QStringLiteral("TabErro"));
    // The field order is a contract: AppendRecord in PAdicionaErro fills by position, and the
    // column widths below use the same indexes 0 and 1.
    TabErro->AddField(QStringLiteral("Funcao")).DisplayLabel = QStringLiteral("Rotina");
    TabErro->AddField(QStringLiteral("Descricao")).DisplayLabel = QStringLiteral("Descrição do Erro");
    TabErro->CreateDataSet();

    dbgTransacao = new QTableView(this);
    dbgTransacao->setObjectName(QStringLiteral("dbgTransacao"));
    PLigaGradeDataSet(dbgTransacao, TabErro);
    dbgTransacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgTransacao->setFixedHeight(359);
    QFont titulos = dbgTransacao->horizontalHeader()->font();
    titulos.setBold(true);
    dbgTransacao->horizontalHeader()->setFont(titulos);
    dbgTransacao->setColumnWidth(0, 248);
    dbgTransacao->setColumnWidth(1, 449);

    BtCancelar = FNovoBotao(this, "BtCancelar", QStringLiteral("&Sair"));
    connect(BtCancelar, &QPushButton::clicked, this, &TFrmAtualizaBD::BtCancelarClick);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    Painel0 = new QLabel(StatusBar);
    Painel0->setObjectName(QStringLiteral("Painel0"));
    Painel0->setFixedWidth(200);
    Painel1 = new QLabel(StatusBar);
    Painel1->setObjectName(QStringLiteral("Painel1"));
    StatusBar->addWidget(Painel0);
    StatusBar->addWidget(Painel1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dbgTransacao);
    layout->addStretch(1);
    layout->addLayout(botoes);
    layout->addWidget(StatusBar);
}

TFrmAtualizaBD::~TFrmAtualizaBD() = default;

void TFrmAtualizaBD::Registrar()
{
    // Static because the registry keeps its address for later use. No form exists yet at this
    // point; Abrir builds it.
    static JanelaAtualizacaoBD janela;
    Registro<IJanelaAtualizacaoBD>::registrar(&janela);
}

void TFrmAtualizaBD::PMostraProgresso(const QString& Mensagem, int Painel)
{
    (Painel == 0 ? Painel0 : Painel1)->setText(Mensagem);
    // repaint() draws immediately instead of queuing, and processEvents keeps the window
    // responsive. It also delivers clicks and close requests in the middle of the upgrade, which
    // is why the exits test FEmExecucao.
    repaint();
    QCoreApplication::processEvents();
}

void TFrmAtualizaBD::PAdicionaErro(const QString& Funcao, const QString& Descricao)
{
    // A text of 130 characters keeps its first 100.
    TabErro->AppendRecord({Funcao.left(100), Descricao.left(100)});
    QCoreApplication::processEvents();
}

void TFrmAtualizaBD::BtCancelarClick()
{
    if (FEmExecucao) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O Processo de atualização está em execução e não poderá ser finalizado."));
        return;
    }
    done(QDialog::Rejected);
}

void TFrmAtualizaBD::closeEvent(QCloseEvent* Evento)
{
    // While the upgrade runs the window stays; a request of the system to
    // end the program closes every window, and the program then ends once
    // the upgrade is over, with no question left waiting.
    if (FEmExecucao) {
        Evento->ignore();
        return;
    }
    TFrmBasico::closeEvent(Evento);
}

void TFrmAtualizaBD::reject()
{
    // Esc and the window's close button leave as "&Sair" does.
    if (FEmExecucao) {
        // During a run this reaches the refusing branch of BtCancelarClick, so the user sees the
        // alert and the dialog stays open.
        BtCancelarClick();
        return;
    }
    TFrmBasico::reject();
}
