/*
 * Lets the user divide a return's value among open documents, holding the amounts in a dataset
 * that the grid mirrors. Executar prepares the form, loads the documents and runs it modally; each
 * typed amount passes through DefineValorAbater into the dataset, and the total is summed from
 * there. btnFinalizarClick checks the total and the balances before writing anything off and sets
 * the code Executar returns. Grid row and dataset record are matched by position alone, so the
 * grid must not be sorted on its own.
 */
#include "model/fiscal/screens/financeiro_devolucao_view.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/texto/arredondamento.h"
#include "model/fiscal/devolucoes/abate_financeiro_devolucao.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is that of the header labels and of the texts built in preencheGrade; a new column has
// to be added in all three, and in the column counts of 6.
enum ColunaFinanceiro { ColFilial, ColTipo, ColDocumento, ColVencimento, ColSaldo, ColAbater };

// The editor of "Valor a abater": only digits, commas and dots are typed
// (editing keys pass).
class EditorValorAbater : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(Pai, Opcao, Indice);
        // The validator belongs to the line edit and is destroyed with it. It filters characters,
        // not form: "1,2,3" can be typed and is refused later by DefineValorAbater.
        if (auto* linha = qobject_cast<QLineEdit*>(editor))
            linha->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), linha));
        return editor;
    }
};

// Two decimals in Brazilian format: 1234.5 gives "1.234,50".
QString textoValor(double Valor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 2);
}

}  // namespace

TFrmFinanceiroDevolucao::TFrmFinanceiroDevolucao(QWidget* Pai)
    : TFrmBasico(Pai),
      cdsFinanceiro_(TAbateFinanceiroDevolucao::CriaDataSet()),
      abate_(std::make_unique<TAbateFinanceiroDevolucao>(TConexao::getInstancia()->GetConexao()))
{
    setObjectName(QStringLiteral("FrmFinanceiroDevolucao"));
    setWindowTitle(QStringLiteral("Financeiro para Devolução"));
    setFixedSize(566, 385);

    lblValorDevolucao = new QLabel(this);
    lblValorDevolucao->setObjectName(QStringLiteral("lblValorDevolucao"));
    QFont negrito = lblValorDevolucao->font();
    negrito.setBold(true);
    lblValorDevolucao->setFont(negrito);
    lblValorDevolucao->setStyleSheet(QStringLiteral("color: navy"));

    grdFinanceiro = new QTableWidget(0, 6, this);
    grdFinanceiro->setObjectName(QStringLiteral("grdFinanceiro"));
    grdFinanceiro->setHorizontalHeaderLabels({QStringLiteral("Filial"), QStringLiteral("Tp. Docto"),
                                              QStringLiteral("Documento"), QStringLiteral("Dt. Vencimento"),
                                              QStringLiteral("Saldo do Documento"), QStringLiteral("Valor a abater")});
    grdFinanceiro->setColumnWidth(ColFilial, 26);
    grdFinanceiro->setColumnWidth(ColDocumento, 104);
    grdFinanceiro->setColumnWidth(ColVencimento, 78);
    grdFinanceiro->setColumnWidth(ColSaldo, 120);
    grdFinanceiro->setColumnWidth(ColAbater, 120);
    grdFinanceiro->setAlternatingRowColors(true);
    grdFinanceiro->setStyleSheet(QStringLiteral("alternate-background-color: #FFFBF0; background-color: white"));
    grdFinanceiro->setSortingEnabled(false);
    grdFinanceiro->setItemDelegateForColumn(ColAbater, new EditorValorAbater(grdFinanceiro));
    grdFinanceiro->horizontalHeader()->setSectionsClickable(true);
    // cellChanged also fires when code fills a cell. preenchendo_ tells those changes from typed
    // ones; without it, the formatted text written by valorDaLinha would come back here as a new
    // entry.
    connect(grdFinanceiro, &QTableWidget::cellChanged, this, [this](int Linha, int Coluna) {
        if (!preenchendo_ && Coluna == ColAbater)
            DefineValorAbater(Linha, grdFinanceiro->item(Linha, Coluna)->text());
    });
    // Sends the selection to the editable column whichever cell was chosen. The call fires this
    // signal again, this time with ColAbater, and stops there; a row below zero means there is no
    // current cell.
    connect(grdFinanceiro, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna, int, int) {
        if (Linha >= 0 && Coluna != ColAbater)
            grdFinanceiro->setCurrentCell(Linha, ColAbater);
    });

    btnLimparTodos = new QPushButton(QStringLiteral("&Limpar todos"), this);
    btnLimparTodos->setObjectName(QStringLiteral("btnLimparTodos"));
    connect(btnLimparTodos, &QPushButton::clicked, this, [this] { LimpaValores(); });
    edtTotalAbater = new TNumEdit(this);
    edtTotalAbater->setObjectName(QStringLiteral("edtTotalAbater"));
    edtTotalAbater->SetDecimals(2);
    edtTotalAbater->SetShowSeparator(true);
    edtTotalAbater->setReadOnly(true);

    auto* grupoOpcoes = new QGroupBox(this);
    grupoOpcoes->setObjectName(QStringLiteral("rgOpcao"));
    rbGerarCredito = new QRadioButton(QStringLiteral("Gerar crédito com o fornecedor"), grupoOpcoes);
    rbGerarCredito->setObjectName(QStringLiteral("rbGerarCredito"));
    rbDesconsiderar = new QRadioButton(QStringLiteral("Desconsiderar"), grupoOpcoes);
    rbDesconsiderar->setObjectName(QStringLiteral("rbDesconsiderar"));
    opcoes_ = new QButtonGroup(this);
    opcoes_->addButton(rbGerarCredito, 0);
    opcoes_->addButton(rbDesconsiderar, 1);
    auto* layoutOpcoes = new QHBoxLayout(grupoOpcoes);
    layoutOpcoes->addWidget(rbGerarCredito);
    layoutOpcoes->addWidget(rbDesconsiderar);

    btnFinalizar = new QPushButton(QStringLiteral("&Finalizar"), this);
    btnFinalizar->setObjectName(QStringLiteral("btnFinalizar"));
    connect(btnFinalizar, &QPushButton::clicked, this, [this] { btnFinalizarClick(); });
    stbStatus = new QStatusBar(this);

    auto* total = new QHBoxLayout;
    total->addWidget(btnLimparTodos);
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total a Abater"), this));
    total->addWidget(edtTotalAbater);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblValorDevolucao);
    layout->addWidget(grdFinanceiro);
    layout->addLayout(total);
    layout->addWidget(grupoOpcoes);
    layout->addWidget(btnFinalizar, 0, Qt::AlignRight);
    layout->addWidget(stbStatus);
}

TFrmFinanceiroDevolucao::~TFrmFinanceiroDevolucao() = default;

int TFrmFinanceiroDevolucao::Executar(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido,
                                      const QString& CodPedido, double Valor)
{
    if (CodEmpresa.trimmed().isEmpty() || CodCliente.trimmed().isEmpty() || TipoPedido.trimmed().isEmpty()
        || CodPedido.trimmed().isEmpty())
        return SemMovimento;
    // Failures of loading as well as of the modal run are raised again as one type. EMovanta comes
    // first because it can name its own class; the others are labelled "Exception".
    try {
        TFrmFinanceiroDevolucao form;
        // The form lives on the stack and its result is read after it closes, so Qt must not
        // delete it.
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.Prepara(TipoPedido, CodPedido, Valor);
        form.CarregaFinanceiro(CodEmpresa, CodCliente);
        dialogoModal::executar(form);
        return form.Resultado();
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\rException"));
    }
}

void TFrmFinanceiroDevolucao::Prepara(const QString& TipoPedido, const QString& CodPedido, double Valor)
{
    // Type and code are joined without a separator: "1" and "000123" make "1000123".
    // AbateFinanceiro receives this reference with the dataset.
    referencia_ = TipoPedido + CodPedido;
    valor_ = Valor;
    lblValorDevolucao->setText(QStringLiteral("Valor da devolução: ") + textoValor(Valor));
}

void TFrmFinanceiroDevolucao::CarregaFinanceiro(const QString& CodEmpresa, const QString& CodCliente)
{
    // The documents are searched by the supplier code found for the customer, not by the customer
    // code itself.
    abate_->CarregaFinanceiro(*cdsFinanceiro_, CodEmpresa, abate_->RetornaCodFornecedor(CodCliente));
    preencheGrade();
    const bool semDocumentos = cdsFinanceiro_->IsEmpty();
    rbGerarCredito->parentWidget()->setEnabled(semDocumentos);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both are set. With documents listed neither option stays checked and their box is
    // disabled; with none, the credit is preselected and the grid is disabled instead.
    opcoes_->setExclusive(false);
    rbGerarCredito->setChecked(semDocumentos);
    rbDesconsiderar->setChecked(false);
    opcoes_->setExclusive(true);
    grdFinanceiro->setEnabled(!semDocumentos);
    TotalAbater();
}

void TFrmFinanceiroDevolucao::preencheGrade()
{
    // Held until the last cell is in place, so that filling the grid stores nothing back in the
    // dataset. The method may run again at any time: setItem replaces the cells of the previous
    // filling.
    preenchendo_ = true;
    TClientDataSet& d = *cdsFinanceiro_;
    grdFinanceiro->setRowCount(d.RecordCount());
    int linha = 0;
    for (d.First(); !d.Eof(); d.Next(), ++linha) {
        const QString textos[] = {
            d.FieldByName(QStringLiteral("CODEMPRESA")).AsString(),
            d.FieldByName(QStringLiteral("TIPODOCTO")).AsString(),
            d.FieldByName(QStringLiteral("CODDOCTO")).AsString(),
            d.FieldByName(QStringLiteral("DT_VENCIMENTO")).Value().toDateTime().toString(QStringLiteral("dd/MM/yyyy")),
            textoValor(d.FieldByName(QStringLiteral("SALDODOCTO")).AsFloat()),
            textoValor(d.FieldByName(QStringLiteral("VALORABATER")).AsFloat()),
        };
        for (int coluna = 0; coluna < 6; ++coluna) {
            auto* celula = new QTableWidgetItem(textos[coluna]);
            if (coluna != ColAbater)
                celula->setFlags(celula->flags() & ~Qt::ItemIsEditable);
            if (coluna == ColFilial || coluna == ColTipo || coluna == ColVencimento)
                celula->setTextAlignment(Qt::AlignCenter);
            grdFinanceiro->setItem(linha, coluna, celula);
        }
    }
    d.First();
    preenchendo_ = false;
}

void TFrmFinanceiroDevolucao::valorDaLinha(int Linha, double Valor)
{
    TClientDataSet& d = *cdsFinanceiro_;
    // Records count from 1 and grid rows from 0: row 0 is record 1.
    d.SetRecNo(Linha + 1);
    d.Edit();
    d.FieldByName(QStringLiteral("VALORABATER")).SetValue(Valor);
    d.Post();
    // The cell gets the formatted value, so a typed "10" becomes "10,00". The dataset keeps what
    // was typed in full: 10,005 is stored as 10.005 though the cell has room for two decimals.
    preenchendo_ = true;
    if (auto* celula = grdFinanceiro->item(Linha, ColAbater))
        celula->setText(textoValor(Valor));
    preenchendo_ = false;
}

void TFrmFinanceiroDevolucao::DefineValorAbater(int Linha, const QString& Texto)
{
    if (Linha < 0 || Linha >= cdsFinanceiro_->RecordCount())
        return;
    QString numero = Texto.trimmed();
    // Typed the Brazilian way: thousands with dots, decimals with a comma.
    if (numero.contains(QLatin1Char(',')))
        numero = numero.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // "1.234,56" arrives here as "1234.56". An empty text or one with two commas does not convert
    // and takes the path of the invalid value.
    double valor = numero.toDouble(&ok);
    if (!ok || valor >= 1000000000.0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor inválido para o campo."));
        valor = 0;
    }
    // A refused value is stored too, as zero, so the cell, the dataset and the total agree after
    // the alert instead of leaving the rejected text in view.
    valorDaLinha(Linha, valor);
    TotalAbater();
}

void TFrmFinanceiroDevolucao::TotalAbater()
{
    // The field shows cents; the checks compare the sum itself.
    totalAbater_ = TAbateFinanceiroDevolucao::TotalAbater(*cdsFinanceiro_);
    edtTotalAbater->SetValue(totalAbater_);
}

void TFrmFinanceiroDevolucao::LimpaValores()
{
    // The total can be zeroed without summing because the loop below zeroes every record;
    // valorDaLinha does not recompute it.
    totalAbater_ = 0;
    edtTotalAbater->SetValue(0);
    for (int linha = 0; linha < cdsFinanceiro_->RecordCount(); ++linha)
        valorDaLinha(linha, 0);
    cdsFinanceiro_->First();
    focaGrade();
}

void TFrmFinanceiroDevolucao::focaGrade()
{
    // currentRow is -1 when no cell is current, and the first row is taken then; otherwise the row
    // the user was on is kept.
    if (grdFinanceiro->rowCount() > 0)
        grdFinanceiro->setCurrentCell(std::max(0, grdFinanceiro->currentRow()), ColAbater);
    grdFinanceiro->setFocus();
}

void TFrmFinanceiroDevolucao::btnFinalizarClick()
{
    // Each attempt starts from "no movement", so a check that fails below leaves 0 as the answer
    // if the user then gives up and closes the form.
    resultado_ = SemMovimento;
    if (!cdsFinanceiro_->Active())
        return;
    try {
        if (cdsFinanceiro_->IsEmpty()) {
            // Nothing to write off: the chosen option alone decides, and the form closes with 1
            // for the credit or 0 for "Desconsiderar".
            resultado_ = rbGerarCredito->isChecked() ? GerarCredito : SemMovimento;
        } else {
            if (totalAbater_ <= 0) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Informe algum valor para fazer o abatimento no financeiro."));
                focaGrade();
                return;
            }
            // Both sides get the same rounding before the comparison, because a sum of doubles
            // carries a tail: 0.1 + 0.2 is not exactly 0.3. The total must match the return,
            // neither less nor more.
            if (FArredondaFormato(4, totalAbater_) != FArredondaFormato(4, valor_)) {
                TMessageUtil::MostrarAlerta(QStringLiteral("O valor a abater tem de ser o mesmo do documento de origem."));
                focaGrade();
                return;
            }
            // The total may be right while one document receives more than it owes: 100 against
            // balances of 30 and 70 cannot be split as 50 and 50. The grid is filled again from
            // the dataset before the alert.
            if (TAbateFinanceiroDevolucao::ValorMaiorQueSaldo(*cdsFinanceiro_)) {
                preencheGrade();
                TMessageUtil::MostrarAlerta(QStringLiteral("Valor a abater não pode ser maior que o saldo do documento."));
                focaGrade();
                return;
            }
            // When AbateFinanceiro answers false the code stays 0, but the form closes all the
            // same.
            resultado_ = abate_->AbateFinanceiro(*cdsFinanceiro_, referencia_) ? Abatido : SemMovimento;
        }
    } catch (const EMovanta& e) {
        throw Exception(QStringLiteral("Houve um erro ao abater o valor no financeiro dessa nota.\r") + e.Message()
                        + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao abater o valor no financeiro dessa nota.\r") + MensagemDe(e)
                        + QStringLiteral("\rException"));
    }
    // Reached when no check failed and nothing was thrown. The flag goes before done() so that
    // PodeFechar, if consulted while closing, does not ask whether to leave without movement.
    fechandoComOk_ = true;
    done(QDialog::Accepted);
}

bool TFrmFinanceiroDevolucao::PodeFechar(int& Tecla)
{
    Q_UNUSED(Tecla);
    // A "yes" is remembered, so a closing that passes here twice asks once; after a "no" the
    // question comes back at the next attempt.
    if (!fechandoComOk_ && !saidaConfirmada_)
        saidaConfirmada_ = TMessageUtil::PerguntarPadraoNao(
            QStringLiteral("Deseja sair dessa tela sem gerar movimentação financeira?"), QStringLiteral("Confirmação"));
    return fechandoComOk_ || saidaConfirmada_;
}

void TFrmFinanceiroDevolucao::closeEvent(QCloseEvent* Evento)
{
    // Closing the window goes through the same question as the keys; the key argument is a dummy
    // here, as PodeFechar does not use it.
    int tecla = 0;
    if (!PodeFechar(tecla)) {
        Evento->ignore();
        return;
    }
    TFrmBasico::closeEvent(Evento);
}

void TFrmFinanceiroDevolucao::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    focaGrade();
}
