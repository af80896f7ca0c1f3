/*
 * Shows the sales of an exchange in a grid and turns the clerk's choice into a number for the
 * caller. MostraPedidos builds the form, CarregaPedidos parses the text lines into cdsPedidos, and
 * the click handlers set decisao_ before closing the dialog. The in-memory data set is the shared
 * state: the grid displays it, the refund works on its current row, and the totals are summed from
 * what is left in it. Rows must therefore be loaded before the dialog is shown. A cash refund
 * removes its row and keeps the dialog open until the last one is gone; the other buttons settle
 * the whole list at once.
 */
#include "model/pedidos/screens/sem_abatimento_financeiro.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/rotinas_numero.h"
#include "model/pedidos/financeiro_troca_bo.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QLatin1String kMascaraGrade("#,##0.00");

}  // namespace

TfrmSemAbatimentoFinanceiro::TfrmSemAbatimentoFinanceiro(QWidget* Pai)
    : TFrmBasico(Pai), conexao_(TConexao::getInstancia()->GetConexao())
{
    // MostraPedidos keeps the form on the stack and reads Decisao() after it closes, so closing
    // must not delete the object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("frmSemAbatimentoFinanceiro"));
    setWindowTitle(QStringLiteral("Financeiro Troca"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    // Read once per form and shared by the credit rule and formataValor; the latter also copes
    // with a null pointer.
    paramtrocas_ = TParametrosBO::getInstancia(conexao_)->RetornaParamtrocas();

    cdsPedidos = new TClientDataSet(this);
    cdsPedidos->setObjectName(QStringLiteral("cdsPedidos"));
    cdsPedidos->AddField(QStringLiteral("Filial")).DisplayLabel = QStringLiteral("Filial");
    cdsPedidos->AddField(QStringLiteral("TipoPedido")).DisplayLabel = QStringLiteral("Tipo");
    cdsPedidos->AddField(QStringLiteral("CodPedido")).DisplayLabel = QStringLiteral("Código Pedido");
    cdsPedidos->AddField(QStringLiteral("Cliente")).DisplayLabel = QStringLiteral("Cliente");
    for (const char* campo : {"TotalAberto", "ValorTroca"}) {
        TCampoMemoria& f = cdsPedidos->AddField(QLatin1String(campo));
        f.EditMask = kMascaraGrade;
        f.DataType = db::TipoCampo::Numerico;
        // Only the displayed text is masked. The stored value stays numeric, which the refund rule
        // and totalListado rely on when they read it back.
        f.OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
            Texto = formatarMascara(kMascaraGrade, Campo.AsFloat());
        };
    }
    cdsPedidos->FieldByName(QStringLiteral("TotalAberto")).DisplayLabel = QStringLiteral("Total Aberto");
    cdsPedidos->FieldByName(QStringLiteral("ValorTroca")).DisplayLabel = QStringLiteral("Valor Troca");
    cdsPedidos->CreateDataSet();

    auto* pnlLabel = new QWidget(this);
    pnlLabel->setObjectName(QStringLiteral("pnlLabel"));
    auto* layoutLabel = new QHBoxLayout(pnlLabel);
    layoutLabel->addWidget(new QLabel(QStringLiteral("O(s) pedidos abaixo não comporta(m) o abatimento financeiro."),
                                      pnlLabel));

    auto* pnlPedidos = new QWidget(this);
    pnlPedidos->setObjectName(QStringLiteral("pnlPedidos"));
    dbgPedidos = new QTableView(pnlPedidos);
    dbgPedidos->setObjectName(QStringLiteral("dbgPedidos"));
    // The grid and the data set are tied together here, so the handlers can read the selected sale
    // through FieldByName instead of asking the view.
    PLigaGradeDataSet(dbgPedidos, cdsPedidos);
    dbgPedidos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPedidos->setSelectionMode(QAbstractItemView::SingleSelection);
    // Read only: no row can be edited or deleted from the keyboard, and Tab
    // leaves the grid for the next control.
    dbgPedidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPedidos->setTabKeyNavigation(false);
    dbgPedidos->horizontalHeader()->setStretchLastSection(true);
    // Lets eventFilter see the grid's key releases, so moving through the rows by keyboard also
    // refreshes the refund button.
    dbgPedidos->installEventFilter(this);
    auto* layoutPedidos = new QVBoxLayout(pnlPedidos);
    layoutPedidos->addWidget(dbgPedidos, 1);
    layoutPedidos->addWidget(
        new QLabel(QStringLiteral("Atenção: A movimentação será feita usando o valor total da troca."), pnlPedidos));

    auto* pnlBotoes = new QWidget(this);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    lblValorTroca = new QLabel(pnlBotoes);
    lblValorTroca->setObjectName(QStringLiteral("lblValorTroca"));
    lblHint = new QLabel(QStringLiteral("Não permitido para vendas parcialmente liquidadas."), pnlBotoes);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setVisible(false);
    btnCredito = new QPushButton(QStringLiteral("Cré&dito"), pnlBotoes);
    btnCredito->setObjectName(QStringLiteral("btnCredito"));
    btnDevCxa = new QPushButton(QStringLiteral("D&evolução Caixa"), pnlBotoes);
    btnDevCxa->setObjectName(QStringLiteral("btnDevCxa"));
    btnNaoGerar = new QPushButton(QStringLiteral("&Não Gerar"), pnlBotoes);
    btnNaoGerar->setObjectName(QStringLiteral("btnNaoGerar"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), pnlBotoes);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // In a dialog, push buttons are auto-default, and Enter pressed in the grid could trigger one
    // of them. Here each choice has to be a deliberate one.
    for (QPushButton* b : {btnCredito, btnDevCxa, btnNaoGerar, btnCancelar})
        b->setAutoDefault(false);
    connect(btnCredito, &QPushButton::clicked, this, &TfrmSemAbatimentoFinanceiro::btnCreditoClick);
    connect(btnDevCxa, &QPushButton::clicked, this, &TfrmSemAbatimentoFinanceiro::btnDevCxaClick);
    connect(btnNaoGerar, &QPushButton::clicked, this, &TfrmSemAbatimentoFinanceiro::btnNaoGerarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmSemAbatimentoFinanceiro::btnCancelarClick);
    connect(dbgPedidos, &QTableView::clicked, this, [this] { AtualizaBotaoDevolucao(); });
    connect(dbgPedidos->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmSemAbatimentoFinanceiro::dbgPedidosTitleClick);
    auto* layoutBotoes = new QHBoxLayout(pnlBotoes);
    layoutBotoes->addWidget(new QLabel(QStringLiteral("Valor de Troca R$"), pnlBotoes));
    layoutBotoes->addWidget(lblValorTroca);
    layoutBotoes->addWidget(lblHint);
    layoutBotoes->addStretch();
    for (QPushButton* b : {btnCredito, btnDevCxa, btnNaoGerar, btnCancelar})
        layoutBotoes->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlLabel);
    layout->addWidget(pnlPedidos, 1);
    layout->addWidget(pnlBotoes);

    tmrHintDevCxa = new QTimer(this);
    tmrHintDevCxa->setObjectName(QStringLiteral("tmrHintDevCxa"));
    // The pointer is polled ten times a second because a disabled button gets no mouse events of
    // its own, and the hint matters only while btnDevCxa is disabled.
    tmrHintDevCxa->setInterval(100);
    connect(tmrHintDevCxa, &QTimer::timeout, this, &TfrmSemAbatimentoFinanceiro::tmrHintDevCxaTimer);

    setFixedSize(720, 360);
    PCentralizaForm(this);
}

TfrmSemAbatimentoFinanceiro::~TfrmSemAbatimentoFinanceiro() = default;

// Appends to whatever cdsPedidos already holds, while the label shows the sum of this list only.
// An exception stops at the offending line: the rows before it stay in the data set and the label
// is not updated.
void TfrmSemAbatimentoFinanceiro::CarregaPedidos(const QStringList& Lista, const QString& Idtroca)
{
    idtroca_ = Idtroca;
    double total = 0;
    for (const QString& linha : Lista) {
        // The line order differs from the column order. For "PV0000001234/01/00000123/V/150/0",
        // the row gets branch "01", type "V", order "0000001234" (the document without its first
        // two characters, at most ten kept), the customer code with its name, open total 0 and
        // exchange value 150. Fields after the sixth are ignored.
        const QStringList campos = linha.trimmed().split(QLatin1Char('/'));
        if (campos.size() < 6)
            throw Exception(QStringLiteral("Erro no formato da linha: ") + linha);
        try {
            const double valorTroca = conversaoTexto::converterReal(campos[4]);
            const double totalAberto = conversaoTexto::converterReal(campos[5]);
            cdsPedidos->AppendRecord({campos[1], campos[3], campos[0].mid(2, 10).trimmed(),
                                      campos[2] + QStringLiteral(" - ") + TFinanceiroTrocaBO::NomeCliente(campos[2]), totalAberto,
                                      valorTroca});
            total += valorTroca;
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Erro ao preencher pedidos sem abatimento financeiro: ") + MensagemDe(e));
        }
    }
    lblValorTroca->setText(formatarMascara(kMascaraGrade, total));
}

int TfrmSemAbatimentoFinanceiro::MostraPedidos(const QStringList& Lista, const QString& Idtroca)
{
    // If the window is closed without a choice, the decision is still the initial 0, the same
    // answer as cancelling.
    TfrmSemAbatimentoFinanceiro form;
    form.CarregaPedidos(Lista, Idtroca);
    dialogoModal::executar(form);
    return form.Decisao();
}

void TfrmSemAbatimentoFinanceiro::Registrar()
{
    Registro<TTrocaBO::TFinanceiroTroca>::registrar(&TfrmSemAbatimentoFinanceiro::MostraPedidos);
}

void TfrmSemAbatimentoFinanceiro::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // The current row and the focus are set before the buttons are refreshed, because
    // AtualizaBotaoDevolucao looks at both.
    if (cdsPedidos->Active() && !cdsPedidos->IsEmpty()) {
        cdsPedidos->First();
        dbgPedidos->setFocus();
        dbgPedidos->setCurrentIndex(dbgPedidos->model()->index(0, 0));
    }
    AtualizaBotaoDevolucao();
    AtualizaBotaoCredito();
    tmrHintDevCxa->start();
}

bool TfrmSemAbatimentoFinanceiro::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The base class handles the event first and its answer is returned unchanged; this filter
    // only observes. It waits for the release because the grid moves its current row on the key
    // press.
    const bool tratado = TFrmBasico::eventFilter(Objeto, Evento);
    if (Objeto == dbgPedidos && Evento->type() == QEvent::KeyRelease)
        AtualizaBotaoDevolucao();
    return tratado;
}

void TfrmSemAbatimentoFinanceiro::AtualizaBotaoCredito()
{
    // The click handler asks the same rule again, so the button state and the action have to keep
    // using the same check.
    btnCredito->setEnabled(TFinanceiroTrocaBO::PermiteCredito(paramtrocas_.get()));
}

void TfrmSemAbatimentoFinanceiro::AtualizaBotaoDevolucao()
{
    // Any call made while the focus is elsewhere, even on the refund button itself, disables the
    // button until a click or key release in the grid brings it back.
    if (!dbgPedidos->hasFocus()) {
        btnDevCxa->setEnabled(false);
        return;
    }
    // A cash refund only for a sale with nothing left open.
    btnDevCxa->setEnabled(!cdsPedidos->IsEmpty() && TFinanceiroTrocaBO::PermiteDevolucao(
                                                     cdsPedidos->FieldByName(QStringLiteral("TotalAberto")).AsFloat()));
}

void TfrmSemAbatimentoFinanceiro::AtualizaHint(const QPoint& PosicaoGlobal)
{
    // Both rectangle and pointer are in screen coordinates. A button 100 pixels wide starting at x
    // = 500 matches x from 500 to 599.
    const QRect botao(btnDevCxa->mapToGlobal(QPoint(0, 0)), btnDevCxa->size());
    lblHint->setVisible(botao.contains(PosicaoGlobal) && !btnDevCxa->isEnabled());
}

void TfrmSemAbatimentoFinanceiro::tmrHintDevCxaTimer()
{
    AtualizaHint(QCursor::pos());
}

QString TfrmSemAbatimentoFinanceiro::formataValor(double Valor) const
{
    // The mask from the exchange parameters wins; the grid's mask covers both missing parameters
    // and an empty mask.
    const QString mascara = paramtrocas_ ? paramtrocas_->GetMascaraValor() : QString();
    return formatarMascara(mascara.isEmpty() ? QString(kMascaraGrade) : mascara, Valor);
}

double TfrmSemAbatimentoFinanceiro::totalListado()
{
    // Rows are read by position, so the current record, which the refund button depends on, does
    // not move. With 100, 50 and 25 listed, refunding the 50 makes the next total 125.
    const int coluna = cdsPedidos->FieldByName(QStringLiteral("ValorTroca")).Index();
    double total = 0;
    for (int i = 0; i < cdsPedidos->RecordCount(); ++i)
        total += cdsPedidos->ValorNaLinha(i, coluna).toDouble();
    return total;
}

// Rebuilds the data set without the current row and keeps the sort order and a sensible position.
// It needs a current row, which btnDevCxaClick ensures by returning early on an empty list.
void TfrmSemAbatimentoFinanceiro::removeLinhaAtual()
{
    // The rows are read again without the current one, in their order.
    const int atual = cdsPedidos->RecNo() - 1;
    QList<QVariantList> restantes;
    for (int i = 0; i < cdsPedidos->RecordCount(); ++i) {
        if (i == atual)
            continue;
        QVariantList valores;
        for (int c = 0; c < cdsPedidos->FieldCount(); ++c)
            valores << cdsPedidos->ValorNaLinha(i, c);
        restantes << valores;
    }
    // The sort settings are saved before Close and applied again once the rows are back. Controls
    // stay disabled meanwhile, so the grid does not follow the half-filled states.
    const QString indice = cdsPedidos->IndexName();
    const QString campos = cdsPedidos->IndexFieldNames();
    cdsPedidos->DisableControls();
    cdsPedidos->Close();
    cdsPedidos->CreateDataSet();
    for (const QVariantList& valores : restantes)
        cdsPedidos->AppendRecord(valores);
    if (!indice.isEmpty())
        cdsPedidos->SetIndexName(indice);
    else if (!campos.isEmpty())
        cdsPedidos->SetIndexFieldNames(campos);
    cdsPedidos->EnableControls();
    // RecNo counts from 1 and atual from 0, so atual + 1 selects the row that took the removed
    // one's place. Removing row 3 of 3 gives min(3, 2) = 2, the new last row.
    if (!cdsPedidos->IsEmpty())
        cdsPedidos->SetRecNo(qMin(atual + 1, cdsPedidos->RecordCount()));
}

void TfrmSemAbatimentoFinanceiro::btnDevCxaClick()
{
    if (cdsPedidos->IsEmpty())
        return;
    // Everything needed is copied out first, since removeLinhaAtual later discards this row.
    const QString filial = cdsPedidos->FieldByName(QStringLiteral("Filial")).AsString();
    const QString tipo = cdsPedidos->FieldByName(QStringLiteral("TipoPedido")).AsString();
    const QString codigo = cdsPedidos->FieldByName(QStringLiteral("CodPedido")).AsString();
    const double valor = cdsPedidos->FieldByName(QStringLiteral("ValorTroca")).AsFloat();
    // The column holds the customer code, " - " and the name. An eight-character code such as
    // "00000123" comes back whole, without the name.
    const QString cliente = cdsPedidos->FieldByName(QStringLiteral("Cliente")).AsString().left(8).trimmed();
    // Told once the refund is kept: inside the exchange's transaction, when
    // the exchange commits (never, when it fails).
    const QString gerada = QStringLiteral("Devolução gerada no valor R$ ") + formataValor(valor) + QLatin1Char('.');
    TTrocaBO* trocas = TTrocaBO::getInstancia();
    // When refunds are postponed, the entry carries its own message and nothing is written here.
    // Otherwise the refund is written at once, and a failure leaves the row listed so the clerk
    // can choose again.
    if (trocas->AdiaDevolucoesCaixa) {
        // Asked before the exchange's transaction: the save writes it.
        trocas->DevolucoesCaixa.append({filial, tipo, codigo, cliente, valor, gerada});
    } else {
        try {
            TFinanceiroTrocaBO(conexao_).DevolveEmCaixa(filial, tipo, codigo, cliente, idtroca_, valor);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
            AtualizaBotaoDevolucao();
            return;
        }
        // The text is captured by value because the callback may run after this handler has
        // returned.
        conexao_->AposConfirmar([gerada] { TMessageUtil::MostrarInformacao(gerada); });
    }
    removeLinhaAtual();
    lblValorTroca->setText(formataValor(totalListado()));
    // Decision 2 is reached only when the last row has been refunded; with rows left, the dialog
    // stays open for another choice.
    if (cdsPedidos->IsEmpty()) {
        decisao_ = 2;
        accept();
    }
    AtualizaBotaoDevolucao();
}

// The rule, the question and the manager's release come in that order. Stopping at any of them
// leaves the decision, the credit value and the dialog as they were.
void TfrmSemAbatimentoFinanceiro::btnCreditoClick()
{
    if (!TFinanceiroTrocaBO::PermiteCredito(paramtrocas_.get()))
        return;
    if (!TMessageUtil::Perguntar(QStringLiteral("Deseja gerar crédito na troca?")))
        return;
    const TResultadoLiberacaoGerente liberacao = ILiberacaoGerente::SolicitaRegistrada(true, this);
    if (!liberacao.Liberado)
        return;
    decisao_ = 3;
    // Only rows still listed count: with 100 and 50, refunding the 50 in cash first leaves a
    // credit of 100.
    TTrocaBO::getInstancia()->ValorCreditoTroca = totalListado();
    accept();
}

void TfrmSemAbatimentoFinanceiro::btnNaoGerarClick()
{
    // The decision is set before the dialog closes, because MostraPedidos reads it as soon as the
    // dialog returns.
    decisao_ = 1;
    accept();
}

void TfrmSemAbatimentoFinanceiro::btnCancelarClick()
{
    decisao_ = 0;
    reject();
}

void TfrmSemAbatimentoFinanceiro::dbgPedidosTitleClick(int Coluna)
{
    // Sorting changes which row stands at each position; removeLinhaAtual restores the chosen
    // order after a refund.
    POrdenaColunaGrid(dbgPedidos, Coluna, cdsPedidos);
}
