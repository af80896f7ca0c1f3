/*
 * Shows the reasons a CST allows in a grid and returns the code of the one marked. InformarMotivo
 * builds the dialog, runs it modally and turns its end state into a number. The mark lives in the
 * check state of column 0: marcaAtual sets it, btnOkClick tests it before closing, and
 * MotivoMarcado reads it once the dialog has ended. Grid rows and motivos_ share one index, so the
 * rows must stay in the order they were filled.
 */
#include "invoicing/dialogs/taxes/screens/frm_inf_motivo_desoneracao.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmInfMotivoDesoneracao::TFrmInfMotivoDesoneracao(const QString& CST, const QString& CodCliente, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono)
{
    setObjectName(u"frmInfMotivoDesoneracao"_s);
    setWindowTitle(u"Informa motivo de desoneração"_s);
    resize(560, 330);
    // With an empty customer code cliente_ stays null, and that null pointer is what the SUFRAMA
    // check in btnOkClick receives.
    if (!CodCliente.isEmpty())
        cliente_ = TClienteBO::getInstancia()->RetornaCliente(CodCliente);

    auto* l = new QVBoxLayout(this);
    lblTitulo = new QLabel(u"Motivo da desoneração do CST "_s + CST + u" "_s, this);
    lblTitulo->setObjectName(u"lblTitulo"_s);
    l->addWidget(lblTitulo);

    motivos_ = TInfMotivoDesoneracaoBO::Motivos(CST);
    grdMotivoDesoneracao = new QTableWidget(static_cast<int>(motivos_.size()), 4, this);
    grdMotivoDesoneracao->setObjectName(u"grdMotivoDesoneracao"_s);
    grdMotivoDesoneracao->setHorizontalHeaderLabels({u" "_s, u"Código"_s, u"Descrição"_s, u"CodigosTributarios"_s});
    grdMotivoDesoneracao->setColumnHidden(3, true);
    grdMotivoDesoneracao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMotivoDesoneracao->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMotivoDesoneracao->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMotivoDesoneracao->verticalHeader()->hide();
    grdMotivoDesoneracao->horizontalHeader()->setStretchLastSection(false);
    grdMotivoDesoneracao->setColumnWidth(0, 24);
    grdMotivoDesoneracao->setColumnWidth(1, 60);
    grdMotivoDesoneracao->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    for (int i = 0; i < motivos_.size(); ++i) {
        auto* marca = new QTableWidgetItem;
        // The box is drawn through the role alone, without ItemIsUserCheckable, so a single click
        // on it does not toggle it. Marks change through marcaAtual, which keeps them down to one
        // row.
        marca->setData(Qt::CheckStateRole, Qt::Unchecked);
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grdMotivoDesoneracao->setItem(i, 0, marca);
        grdMotivoDesoneracao->setItem(i, 1, new QTableWidgetItem(QString::number(motivos_.at(i).Codigo)));
        grdMotivoDesoneracao->setItem(i, 2, new QTableWidgetItem(motivos_.at(i).Descricao));
        grdMotivoDesoneracao->setItem(i, 3, new QTableWidgetItem(QString()));
    }
    // Gives the space bar a row to mark as soon as the dialog opens; with no reasons the current
    // row stays -1 and marcaAtual does nothing.
    if (!motivos_.isEmpty())
        grdMotivoDesoneracao->setCurrentCell(0, 1);
    // The filter sees the grid's keys before the grid does, which lets space and Enter replace the
    // table's own handling.
    grdMotivoDesoneracao->installEventFilter(this);
    l->addWidget(grdMotivoDesoneracao);
    l->addWidget(new QLabel(
        u"Marque uma das opções acima, clicando duas vezes sobre a mesma ou utilize a barra de espaço."_s, this));

    auto* botoes = new QHBoxLayout;
    btnOk = new QPushButton(u"Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    // A button in a QDialog is auto-default unless told otherwise, and Enter could then click it.
    for (QPushButton* b : {btnOk, btnCancelar})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    l->addLayout(botoes);

    // A double click makes its cell current before the signal comes, so marcaAtual can read the
    // row from the grid instead of from the arguments.
    connect(grdMotivoDesoneracao, &QTableWidget::cellDoubleClicked, this, [this] { marcaAtual(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmInfMotivoDesoneracao::~TFrmInfMotivoDesoneracao() = default;

int TFrmInfMotivoDesoneracao::InformarMotivo(const QString& CST, const QString& CodCliente)
{
    try {
        TFrmInfMotivoDesoneracao dialogo(CST, CodCliente);
        const int resultado = dialogoModal::executar(dialogo);
        // Must be tested before the result: btnOkClick accepts the dialog after the warning too,
        // so a marked reason of code 7 would otherwise come back as 7 instead of -5.
        if (dialogo.AvisouSuframa())
            return -5;
        if (resultado != QDialog::Accepted)
            return -1;
        return dialogo.MotivoMarcado();
    } catch (const EMovanta& e) {
        // This clause can name the real class of the error; the next one writes the fixed word
        // Exception in the same place, after a carriage return.
        throw Exception(e.Message() + u"\r"_s + QLatin1String(e.ClassName()));
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + u"\rException"_s);
    }
}

int TFrmInfMotivoDesoneracao::MotivoMarcado() const
{
    // Row i was filled from motivos_[i], so the code is taken from the list rather than parsed
    // from the cell text.
    for (int i = 0; i < grdMotivoDesoneracao->rowCount(); ++i)
        if (grdMotivoDesoneracao->item(i, 0)->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            return motivos_.at(i).Codigo;
    return -1;
}

void TFrmInfMotivoDesoneracao::marcaAtual()
{
    const int atual = grdMotivoDesoneracao->currentRow();
    if (atual < 0)
        return;
    // Rewrites the whole column, so the new mark clears the old one: with row 0 marked and row 2
    // current, row 2 alone ends marked. Marking a marked row again leaves it marked; there is no
    // toggle.
    for (int i = 0; i < grdMotivoDesoneracao->rowCount(); ++i)
        grdMotivoDesoneracao->item(i, 0)->setData(Qt::CheckStateRole, i == atual ? Qt::Checked : Qt::Unchecked);
}

void TFrmInfMotivoDesoneracao::btnOkClick()
{
    int marcada = -1;
    for (int i = 0; i < grdMotivoDesoneracao->rowCount(); ++i)
        if (grdMotivoDesoneracao->item(i, 0)->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            marcada = i;
    // Leaving without a reason needs a confirmation and ends as a rejection, which InformarMotivo
    // reports as -1. If the clerk declines, the dialog stays open with the focus back on the grid.
    if (marcada < 0) {
        if (TMessageUtil::Confirmar(u"Deseja sair sem informar um motivo para a desoneração do ICMS do item."_s))
            reject();
        else
            grdMotivoDesoneracao->setFocus();
        return;
    }
    // The warning does not keep the dialog open: it sets the flag InformarMotivo looks at, and the
    // dialog is accepted all the same.
    if (TInfMotivoDesoneracaoBO::FaltaInscricaoSuframa(motivos_.at(marcada).Descricao, cliente_.get())) {
        avisouSuframa_ = true;
        TMessageUtil::MostrarAlerta(TInfMotivoDesoneracaoBO::AvisoSuframa());
    }
    accept();
}

void TFrmInfMotivoDesoneracao::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // The key filter acts on events sent to the grid, so the grid needs the focus for space to
    // work at once.
    grdMotivoDesoneracao->setFocus();
}

void TFrmInfMotivoDesoneracao::keyPressEvent(QKeyEvent* Evento)
{
    // Escape goes through the Cancel button, so both ways out run the same connected slot.
    if (Evento->key() == Qt::Key_Escape)
        btnCancelar->click();
    else
        TDialogoTeclas::keyPressEvent(Evento);
}

bool TFrmInfMotivoDesoneracao::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grdMotivoDesoneracao && Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        if (tecla->key() == Qt::Key_Space) {
            marcaAtual();
            return true;
        }
        // Enter in the grid moves the focus on without marking anything. Returning true ends the
        // event here, so it reaches neither the table nor the dialog's keyPressEvent.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
