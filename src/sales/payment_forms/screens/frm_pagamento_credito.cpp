/*
 * Puts a modal window around a TPagamentoCredito engine, which owns the data set behind the grid,
 * carries out the marking and supplies the amounts shown. Double-click and Space both go to the
 * engine's MarcarCredito, and the amounts are then copied back into the boxes. Executar builds the
 * form, runs it and takes the credits out of the engine only after an accept, which btnOkClick
 * gives once Confirmar returns true. Registrar hands Executar to the registry slot for this
 * dialog.
 */
#include "sales/payment_forms/screens/frm_pagamento_credito.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/titulos/creditos.h"
#include "sales/payment_forms/pagamento_credito.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor kCremeCreditos(255, 251, 240);


// Striped cells; the marker column drawn as its check image.
class DelegadoCreditos : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and so deletes it, since a view does not own its item
    // delegate. The marker images are fetched once here rather than on every paint.
    DelegadoCreditos(QTableView* Grade) : QStyledItemDelegate(Grade), grade_(Grade), imagens_(ImagensMarcador(Grade))
    {
    }
    void paint(QPainter* Canvas, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        // The cell is drawn first because the marker in column 0 goes on top of it.
        PDesenhaCelulaZebrada(Canvas, grade_, Opcao.rect, Indice, Opcao.state, kCremeCreditos, Qt::white, false);
        if (Indice.column() == 0)
            PDesenhaMarcadorGrid(Canvas, grade_, Opcao.rect, Indice, imagens_, Opcao.state);
    }

private:
    QTableView* grade_;
    QList<QPixmap> imagens_;
};

// Built without focus or input, so the cashier cannot reach the box and its number changes only
// through SetValue.
TNumEdit* valorSomenteLeitura(QWidget* Dono, const QString& Nome)
{
    auto* n = new TNumEdit(Dono);
    n->setObjectName(Nome);
    n->setReadOnly(true);
    n->setFocusPolicy(Qt::NoFocus);
    n->SetDecimals(2);
    return n;
}

}  // namespace

// The engine is created before any widget because the grid is bound to its data set; if that
// throws, no part of the body runs.
TfrmPagamentoCredito::TfrmPagamentoCredito(TSQLConnection* Conexao, const QString& CodEmpresa,
                                           const QString& CodCliente, double Valor, QWidget* Pai)
    : TFrmBasico(Pai), motor_(std::make_unique<TPagamentoCredito>(Conexao, CodEmpresa, CodCliente, Valor))
{
    setObjectName(u"frmPagamentoCredito"_s);
    setWindowTitle(u"Crédito"_s);
    auto* geral = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(u"Valor restante:"_s, this));
    lblSaldo = new QLabel(this);
    lblSaldo->setObjectName(u"lblSaldo"_s);
    topo->addWidget(lblSaldo);
    topo->addStretch();
    geral->addLayout(topo);

    dbgCreditos = new QTableView(this);
    dbgCreditos->setObjectName(u"dbgCreditos"_s);
    PLigaGradeDataSet(dbgCreditos, &motor_->cdsCreditos());
    dbgCreditos->setItemDelegate(new DelegadoCreditos(dbgCreditos));
    // Double-click means marking here, so it must not open a cell editor as well.
    dbgCreditos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgCreditos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgCreditos->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgCreditos->verticalHeader()->hide();
    dbgCreditos->setColumnHidden(8, true);  // the credit's position in the list
    dbgCreditos->setColumnWidth(0, 28);
    dbgCreditos->setColumnWidth(1, 220);
    dbgCreditos->setMinimumSize(820, 260);
    connect(dbgCreditos, &QTableView::doubleClicked, this, &TfrmPagamentoCredito::dbgCreditosDblClick);
    geral->addWidget(dbgCreditos);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(u"Selecionado"_s, this));
    VlrSelecionado = valorSomenteLeitura(this, u"VlrSelecionado"_s);
    rodape->addWidget(VlrSelecionado);
    rodape->addWidget(new QLabel(u"Valor Restante"_s, this));
    vlrRestante = valorSomenteLeitura(this, u"vlrRestante"_s);
    rodape->addWidget(vlrRestante);
    rodape->addStretch();
    btnOk = new QPushButton(u"F4 - &Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"F5 - &Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    for (QPushButton* b : {btnOk, btnCancelar}) {
        // Buttons in a QDialog are auto-default, which would let Enter press one of them.
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    geral->addLayout(rodape);
    connect(btnOk, &QPushButton::clicked, this, &TfrmPagamentoCredito::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // A current row from the start lets Space work at once; an empty list leaves the grid without
    // one.
    if (motor_->cdsCreditos().RecordCount() > 0)
        dbgCreditos->setCurrentIndex(dbgCreditos->model()->index(0, 1));
    atualizarValores();
}

// Defined here because unique_ptr needs the complete TPagamentoCredito to delete it, and the
// header only declares that class.
TfrmPagamentoCredito::~TfrmPagamentoCredito() = default;

void TfrmPagamentoCredito::atualizarValores()
{
    lblSaldo->setText(u"R$ "_s + formatoBR::numero(motor_->ValorPagar(), 2, false));
    VlrSelecionado->SetValue(motor_->TotalSelecionado());
    vlrRestante->SetValue(motor_->SaldoRestante());
}

void TfrmPagamentoCredito::dbgCreditosDblClick()
{
    // When the engine reports false the amounts on screen are left as they are.
    if (motor_->MarcarCredito())
        atualizarValores();
}

void TfrmPagamentoCredito::btnOkClick()
{
    // The dialog closes only when Confirmar returns true. A false result or an exception shows a
    // message and keeps it open, so the cashier can change the marks or cancel.
    try {
        if (motor_->Confirmar()) {
            accept();
            return;
        }
        TMessageUtil::MostrarAlerta(u"Selecione algum crédito para fazer o pagamento."_s);
        dbgCreditos->setFocus();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Não foi possível confirma reserva de créditos.\r"_s + MensagemDe(e));
    }
}

bool TfrmPagamentoCredito::TeclaF4(int& Tecla)
{
    // The key takes the same path as the button, with the same checks and messages.
    Tecla = 0;
    btnOkClick();
    return false;
}

bool TfrmPagamentoCredito::TeclaF5(int& Tecla)
{
    Tecla = 0;
    reject();
    return false;
}

bool TfrmPagamentoCredito::TeclaEnter(int& Tecla)
{
    // Enter only moves the focus on; it does not confirm.
    FocaProximo(true);
    Tecla = 0;
    return true;
}

bool TfrmPagamentoCredito::FormKeyDown(QKeyEvent* Evento)
{
    // Space marks only while the grid itself has the focus, so on a button it keeps its usual
    // effect.
    if (Evento->key() == Qt::Key_Space && focusWidget() == dbgCreditos) {
        dbgCreditosDblClick();
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

void TfrmPagamentoCredito::showEvent(QShowEvent* Evento)
{
    // The grid takes the focus after the base handler has run, so this choice is the last one.
    TFrmBasico::showEvent(Evento);
    dbgCreditos->setFocus();
}

std::unique_ptr<TColCreditos> TfrmPagamentoCredito::Executar(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                             const QString& CodCliente, double Valor)
{
    TfrmPagamentoCredito tela(Conexao, CodEmpresa, CodCliente, Valor);
    // The form lives on the stack and its engine is still read after closing, so Qt must not
    // delete it on close.
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    if (dialogoModal::executar(tela) != QDialog::Accepted)
        return nullptr;
    // Ownership passes to the caller, so the credits outlive the form and its engine.
    return tela.motor_->RetirarCreditos();
}

void TfrmPagamentoCredito::Registrar()
{
    Registro<TDialogoPagamentoCredito>::registrar(&TfrmPagamentoCredito::Executar);
}
