/*
 * Asks for a reference month and a total, and hands them back only when both are filled in and the
 * month is accepted. InformarCreditamento runs the dialog and copies the results out;
 * verificaPeriodo is the single place that sets periodo_, and it runs both on Enter in the month
 * field and on OK.
 */
#include "invoicing/dialogs/taxes/screens/frm_creditamento_icms_op.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "invoicing/dialogs/taxes/creditamento_icms_op_bo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

TFrmCreditamentoIcmsOp::TFrmCreditamentoIcmsOp(QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter | TDialogoTeclas::Esc, Dono)
{
    setObjectName(u"frmCreditamentoIcmsOp"_s);
    setWindowTitle(u"Créditamento ICMS OP"_s);
    auto* f = new QFormLayout(this);
    edtData = new QLineEdit(this);
    edtData->setObjectName(u"edtData"_s);
    // The mask demands two digits, a slash and four digits. The slash is part of text() even when
    // nothing was typed, which periodoEmBranco has to allow for.
    edtData->setInputMask(u"99/9999;_"_s);
    edtTotalIcmsOp = new TNumEdit(this);
    edtTotalIcmsOp->setObjectName(u"edtTotalIcmsOp"_s);
    edtTotalIcmsOp->SetDecimals(2);
    edtTotalIcmsOp->SetShowSeparator(true);
    edtTotalIcmsOp->setMaxLength(10);
    edtTotalIcmsOp->SetValue(0);
    f->addRow(u"Período Referência"_s, edtData);
    f->addRow(u"Total ICMS OP"_s, edtTotalIcmsOp);
    auto* botoes = new QHBoxLayout;
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    // With auto-default off the dialog doesn't choose one of these buttons to press on Enter; that
    // key is handled in keyPressEvent.
    for (QPushButton* b : {btnOk, btnCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    f->addRow(botoes);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

bool TFrmCreditamentoIcmsOp::InformarCreditamento(QDate& Periodo, double& TotalIcmsOp)
{
    try {
        TFrmCreditamentoIcmsOp dialogo;
        if (Periodo.isValid())
            dialogo.edtData->setText(Periodo.toString(u"MM/yyyy"_s));
        dialogo.edtTotalIcmsOp->SetValue(TotalIcmsOp);
        if (dialogoModal::executar(dialogo) != QDialog::Accepted)
            return false;
        // periodo_ is already set here, since the OK button accepts only after verificaPeriodo has
        // passed.
        Periodo = dialogo.Periodo();
        TotalIcmsOp = dialogo.edtTotalIcmsOp->Value();
        return true;
    } catch (const std::exception& e) {
        // Whatever standard exception was raised leaves as the application's Exception, carrying
        // its message text.
        throw Exception(MensagemDe(e));
    }
}

// An untouched field reads "/", so the slash is removed before testing for emptiness.
bool TFrmCreditamentoIcmsOp::periodoEmBranco() const
{
    return QString(edtData->text()).remove(u'/').trimmed().isEmpty();
}

// Lets the business rule judge the month against today's date and fill periodo_; an empty answer
// means accepted. The text is put back in the edit afterwards, in the form the check left it. A
// refusal clears the field and returns the focus to it.
bool TFrmCreditamentoIcmsOp::verificaPeriodo()
{
    QString texto = edtData->text();
    const QString recusa = TCreditamentoIcmsOpBO::VerificaPeriodo(texto, QDate::currentDate(), periodo_);
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        edtData->setFocus();
        edtData->clear();
        return false;
    }
    edtData->setText(texto);
    return true;
}

// The month is checked again here because a mouse click on OK doesn't pass through keyPressEvent.
// A total of zero counts as not filled in.
void TFrmCreditamentoIcmsOp::btnOkClick()
{
    if (periodoEmBranco() || edtTotalIcmsOp->Value() <= 0) {
        TMessageUtil::MostrarErro(u"O Campo \"Período Referência\" e o campo \"Total ICMS OP\"\r devem estar "
                                  "preenchidos."_s);
        edtData->setFocus();
        return;
    }
    if (verificaPeriodo())
        accept();
}

// Answering no keeps the dialog open with the typed values intact.
void TFrmCreditamentoIcmsOp::btnCancelarClick()
{
    if (TMessageUtil::Confirmar(u"Não será permitido gravar a nota com os campos \"Período Referência\" e \r\"Total "
                                "ICMS OP\" sem preenchimento. Caso necessário, clique no botão \r\"Creditamento de "
                                "ICMS OP\" para realizar o preenchimento.\rDeseja realmente cancelar?"_s))
        reject();
    else
        edtData->setFocus();
}

void TFrmCreditamentoIcmsOp::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

// Enter on a refused month is swallowed, so the focus stays on the field; otherwise the base class
// handles the key.
void TFrmCreditamentoIcmsOp::keyPressEvent(QKeyEvent* Evento)
{
    const bool enter = Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter;
    if (enter && focusWidget() == edtData && !verificaPeriodo())
        return;
    TDialogoTeclas::keyPressEvent(Evento);
}
