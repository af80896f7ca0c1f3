/*
 * Lets the user attach a product remittance invoice and an ISS base deduction to each service of a
 * set of sales. DefineVendas fills both grids and keeps the services in servicos_, the working
 * copy behind the service grid. Selecting a row loads its entry into the edits; OK checks the
 * edits, writes them to the entry and passes it with vendas_ to the controller's Grava. Limpar
 * changes only the working copy, so the sales follow when OK is pressed on that row. DefineVendas
 * must run before the dialog is of use.
 */
#include "invoicing/dialogs/taxes/screens/frm_deducoes_iss.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace deducoesIssTela {

// Stored in NumNfRemessa in place of a number when the product invoice is issued in the same run.
// It can't clash with a typed number, as that edit takes digits only.
const QString kGerada = QStringLiteral("GERADA");

// Creates an empty grid for selecting whole rows, one at a time. Cells can't be edited in place:
// the service values change only through the edits below the grid.
QTableWidget* grade(QWidget* Pai, const QString& Nome, const QStringList& Colunas)
{
    auto* g = new QTableWidget(0, Colunas.size(), Pai);
    g->setObjectName(Nome);
    g->setHorizontalHeaderLabels(Colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The item has no owner until setItem gives it to a table.
QTableWidgetItem* celula(const QString& Texto, bool Numero = false)
{
    auto* c = new QTableWidgetItem(Texto);
    if (Numero)
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

}  // namespace deducoesIssTela

using namespace deducoesIssTela;

// The sales are set before the modal run, so the grids are already filled when the dialog appears.
void TfrmDeducoesISS::Executar(const QList<TVendaNF*>& Vendas)
{
    TfrmDeducoesISS dialogo;
    dialogo.DefineVendas(Vendas);
    dialogoModal::executar(dialogo);
}

TfrmDeducoesISS::TfrmDeducoesISS(QWidget* Dono) : QDialog(Dono)
{
    setObjectName(QStringLiteral("frmDeducoesISS"));
    setWindowTitle(QStringLiteral("Deduções de base do ISS"));
    // The controls are placed by absolute coordinates, without a layout to move them, so the
    // window size is fixed. Coordinates inside a group box are relative to that box.
    setFixedSize(640, 520);
    auto* produtos = new QGroupBox(QStringLiteral("Produtos"), this);
    produtos->setGeometry(8, 8, 624, 190);
    dbgProdutos = grade(produtos, QStringLiteral("dbgProdutos"),
                        {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
    dbgProdutos->setGeometry(8, 20, 608, 130);
    (new QLabel(QStringLiteral("Valor total"), produtos))->setGeometry(400, 158, 80, 18);
    edtTotalProdutos = new TNumEdit(produtos);
    edtTotalProdutos->setObjectName(QStringLiteral("edtTotalProdutos"));
    edtTotalProdutos->setReadOnly(true);
    edtTotalProdutos->setGeometry(486, 156, 130, 21);

    auto* servicos = new QGroupBox(QStringLiteral("Serviços"), this);
    servicos->setGeometry(8, 204, 624, 270);
    dbgServicos = grade(servicos, QStringLiteral("dbgServicos"), {QStringLiteral("Descrição"), QStringLiteral("Valor")});
    dbgServicos->setGeometry(8, 20, 608, 130);
    auto* legenda = new QLabel(servicos);
    legenda->setGeometry(8, 156, 14, 14);
    legenda->setAutoFillBackground(true);
    // The same palette role as in pintaLinha, so the swatch matches the highlighted rows under any
    // colour theme.
    legenda->setBackgroundRole(QPalette::ToolTipBase);
    (new QLabel(QStringLiteral("Serviços com dedução na base do ISS"), servicos))->setGeometry(28, 154, 300, 18);
    (new QLabel(QStringLiteral("Nº Nf Remessa Produto"), servicos))->setGeometry(8, 180, 150, 18);
    edtNumNfProduto = new QLineEdit(servicos);
    edtNumNfProduto->setObjectName(QStringLiteral("edtNumNfProduto"));
    edtNumNfProduto->setMaxLength(8);
    // The pattern accepts an empty text too, since the number is optional. The limit of 8
    // characters equals the width completaNumero pads to.
    edtNumNfProduto->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtNumNfProduto));
    edtNumNfProduto->setGeometry(8, 198, 100, 21);
    (new QLabel(QStringLiteral("Série Remessa Produto"), servicos))->setGeometry(160, 180, 150, 18);
    edtSerieNFProduto = new QLineEdit(servicos);
    edtSerieNFProduto->setObjectName(QStringLiteral("edtSerieNFProduto"));
    edtSerieNFProduto->setMaxLength(3);
    edtSerieNFProduto->setGeometry(160, 198, 60, 21);
    chkNfSendoGerada = new QCheckBox(QStringLiteral("Nf sendo gerada"), servicos);
    chkNfSendoGerada->setObjectName(QStringLiteral("chkNfSendoGerada"));
    chkNfSendoGerada->setGeometry(300, 198, 130, 21);
    (new QLabel(QStringLiteral("Valor dedução da base ISS"), servicos))->setGeometry(8, 226, 170, 18);
    edtValorDeducao = new TNumEdit(servicos);
    edtValorDeducao->setObjectName(QStringLiteral("edtValorDeducao"));
    edtValorDeducao->SetDecimals(2);
    edtValorDeducao->setGeometry(180, 224, 110, 21);
    btnOK = new QPushButton(QStringLiteral("&OK"), servicos);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(440, 224, 80, 25);
    btnLimpar = new QPushButton(QStringLiteral("&Limpar"), servicos);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    btnLimpar->setGeometry(530, 224, 80, 25);
    BitBtn1 = new QPushButton(QStringLiteral("&Voltar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(552, 484, 80, 28);
    // Auto-default is off because Enter is used here to move between the fields (see
    // keyPressEvent).
    for (QPushButton* b : {btnOK, btnLimpar, BitBtn1})
        b->setAutoDefault(false);

    // Each change of current cell reloads the edits from servicos_, so typed values that were not
    // confirmed with OK are replaced.
    connect(dbgServicos, &QTableWidget::currentCellChanged, this, [this] { mostraLinha(); });
    // A typed number and "issued in this run" exclude each other. Ticking the box has to empty the
    // number, because confirma gives a typed number precedence and would otherwise not store
    // kGerada.
    connect(chkNfSendoGerada, &QCheckBox::toggled, this, [this](bool Marcado) {
        if (Marcado) {
            edtNumNfProduto->clear();
            edtSerieNFProduto->clear();
        }
        edtNumNfProduto->setEnabled(!Marcado);
        edtSerieNFProduto->setEnabled(!Marcado);
    });
    // The edit emits returnPressed before the key reaches the dialog's keyPressEvent. ficar_
    // carries the verdict across: true after a refusal, so that the focus is not moved on.
    connect(edtValorDeducao, &QLineEdit::returnPressed, this, [this] { ficar_ = !verificaValor(); });
    connect(edtNumNfProduto, &QLineEdit::returnPressed, this, [this] { completaNumero(); });
    connect(edtSerieNFProduto, &QLineEdit::returnPressed, this, [this] { ficar_ = !verificaSerie(); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmDeducoesISS::confirma);
    connect(btnLimpar, &QPushButton::clicked, this, &TfrmDeducoesISS::limpa);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

// Loads the working copy and both grids, then selects the first row of each. The products are only
// shown and totalled; they are not kept after this call.
void TfrmDeducoesISS::DefineVendas(const QList<TVendaNF*>& Vendas)
{
    vendas_ = Vendas;
    chkNfSendoGerada->setEnabled(false);
    servicos_ = TDeducaoBaseISSController::Servicos(Vendas);
    dbgServicos->setRowCount(servicos_.size());
    for (int i = 0; i < servicos_.size(); ++i) {
        dbgServicos->setItem(i, 0, celula(servicos_[i].Descricao));
        dbgServicos->setItem(i, 1, celula(formatoBR::numero(servicos_[i].Valor, 2), true));
        // Painted after both cells are set, since pintaLinha can colour only items that exist.
        pintaLinha(i);
    }
    const auto produtos = TDeducaoBaseISSController::Produtos(Vendas);
    dbgProdutos->setRowCount(produtos.size());
    double total = 0;
    for (int i = 0; i < produtos.size(); ++i) {
        dbgProdutos->setItem(i, 0, celula(produtos[i].CodProd));
        dbgProdutos->setItem(i, 1, celula(produtos[i].Descricao));
        dbgProdutos->setItem(i, 2, celula(formatoBR::numero(produtos[i].Valor, 2), true));
        total += produtos[i].Valor;
    }
    edtTotalProdutos->SetValue(total);
    // "Issued in this run" can be ticked only if the run has products with a positive total; the
    // box was disabled at the top for the other case.
    if (total > 0)
        chkNfSendoGerada->setEnabled(true);
    if (!produtos.isEmpty())
        dbgProdutos->setCurrentCell(0, 0);
    if (!servicos_.isEmpty())
        dbgServicos->setCurrentCell(0, 0);
    // Selecting a cell loads the edits through the signal, but no signal comes if that cell was
    // already current. The direct call covers this case and does nothing when there are no
    // services.
    mostraLinha();
}

// Returns the entry behind the selected row, or nullptr when no row is selected. It relies on grid
// rows and servicos_ having the same order, so the grid must not be sorted on its own. The pointer
// is into the list and must not be kept once servicos_ is replaced.
TServicoDeducaoISS* TfrmDeducoesISS::atual()
{
    const int linha = dbgServicos->currentRow();
    return linha >= 0 && linha < servicos_.size() ? &servicos_[linha] : nullptr;
}

// Copies the selected entry into the edits. For kGerada only the box is ticked: its toggled
// handler empties and disables number and series, so the marker never appears as text.
void TfrmDeducoesISS::mostraLinha()
{
    const TServicoDeducaoISS* l = atual();
    if (!l)
        return;
    if (l->NumNfRemessa != kGerada) {
        chkNfSendoGerada->setChecked(false);
        edtNumNfProduto->setText(l->NumNfRemessa);
        edtSerieNFProduto->setText(l->SerieNfRemessa);
    } else {
        chkNfSendoGerada->setChecked(true);
    }
    edtValorDeducao->SetValue(l->ValorDeducao);
}

// Highlights a service whose deduction is above zero and gives other rows the normal colours, so
// it must be called again after each change of ValorDeducao.
void TfrmDeducoesISS::pintaLinha(int Linha)
{
    const bool comDeducao = servicos_[Linha].ValorDeducao > 0;
    for (int c = 0; c < dbgServicos->columnCount(); ++c) {
        if (QTableWidgetItem* item = dbgServicos->item(Linha, c)) {
            item->setBackground(palette().brush(comDeducao ? QPalette::ToolTipBase : QPalette::Base));
            item->setForeground(palette().brush(comDeducao ? QPalette::ToolTipText : QPalette::Text));
        }
    }
}

// Checks the deduction against the value of the selected service, or against 0 when none is
// selected. An empty answer means accepted; a refusal shows the reason, resets the amount to 0 and
// returns the focus to it.
bool TfrmDeducoesISS::verificaValor()
{
    const TServicoDeducaoISS* l = atual();
    const QString recusa =
        TDeducaoBaseISSController::VerificaValorDeducao(edtValorDeducao->Value(), l ? l->Valor : 0);
    if (recusa.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(recusa);
    edtValorDeducao->SetValue(0);
    edtValorDeducao->setFocus();
    return false;
}

// Pads the number with zeros on the left to 8 digits: "123" becomes "00000123". An empty number
// stays empty, because confirma would take a row of zeros for a typed number.
void TfrmDeducoesISS::completaNumero()
{
    if (edtNumNfProduto->isEnabled() && !edtNumNfProduto->text().isEmpty())
        edtNumNfProduto->setText(TFuncoes::PreencherZerosEsquerda(edtNumNfProduto->text(), 8));
}

// Looks up the remittance invoice by branch, number, series and the customer of the services. It
// returns true without a lookup when the series is blank or its edit is disabled for an invoice
// issued in this run. A refusal empties both edits, as they identify the invoice together.
bool TfrmDeducoesISS::verificaSerie()
{
    if (!edtSerieNFProduto->isEnabled() || edtSerieNFProduto->text().trimmed().isEmpty())
        return true;
    QString serie = edtSerieNFProduto->text();
    const QString recusa = TDeducaoBaseISSController::getInstancia()->VerificaNFRemessa(
        sessaoAtual::codigoFilial(), edtNumNfProduto->text(), serie,
        TDeducaoBaseISSController::ClienteServico(vendas_));
    // The series goes back to the edit in the form the check left it, since confirma reads the
    // edit and not this variable.
    edtSerieNFProduto->setText(serie);
    if (recusa.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(recusa);
    edtNumNfProduto->clear();
    edtSerieNFProduto->clear();
    edtNumNfProduto->setFocus();
    return false;
}

// Repeats the checks made on Enter, because the user may have left a field with the mouse. The
// number is padded before verificaSerie, which passes it to the lookup.
void TfrmDeducoesISS::confirma()
{
    if (!verificaValor())
        return;
    completaNumero();
    if (!verificaSerie())
        return;
    TServicoDeducaoISS* l = atual();
    if (!l)
        return;
    try {
        if (!edtNumNfProduto->text().isEmpty())
            l->NumNfRemessa = edtNumNfProduto->text();
        else if (chkNfSendoGerada->isChecked())
            l->NumNfRemessa = kGerada;
        l->SerieNfRemessa = edtSerieNFProduto->text();
        // An amount of zero means no deduction, so the number and series just stored are cleared
        // again: an entry never keeps an invoice reference without an amount.
        if (edtValorDeducao->Value() != 0) {
            l->ValorDeducao = edtValorDeducao->Value();
        } else {
            l->NumNfRemessa.clear();
            l->SerieNfRemessa.clear();
            l->ValorDeducao = 0;
        }
        // Repainting and the success message come after Grava, so neither happens if it throws;
        // the reason is shown instead.
        TDeducaoBaseISSController::Grava(*l, vendas_);
        pintaLinha(dbgServicos->currentRow());
        TMessageUtil::MostrarInformacao(QStringLiteral("Dados gravados com sucesso."));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao gravar dados da dedução. Motivo: \r") + MensagemDe(e));
    }
}

// After confirmation, empties the selected entry, removes its highlight and reloads the edits.
// Grava isn't called here; pressing OK on the row afterwards passes the empty entry on.
void TfrmDeducoesISS::limpa()
{
    TServicoDeducaoISS* l = atual();
    if (!l || !TMessageUtil::Confirmar(QStringLiteral("Confirma a retirada das informações de dedução para este "
                                                      "serviço?")))
        return;
    l->NumNfRemessa.clear();
    l->SerieNfRemessa.clear();
    l->ValorDeducao = 0;
    pintaLinha(dbgServicos->currentRow());
    mostraLinha();
}

void TfrmDeducoesISS::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

// Enter moves to the next field unless the field's own check has just refused. With a refused
// amount ficar_ is true, the focus stays and the flag is reset, so the next Enter is judged
// afresh. Neither Enter nor Escape reaches QDialog; Escape closes like the Voltar button.
void TfrmDeducoesISS::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!ficar_)
            focusNextChild();
        ficar_ = false;
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(Evento);
    }
}
