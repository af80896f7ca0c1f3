/*
 * Runs four small modal dialogs and hands their results back to the caller. Each static entry
 * point builds its dialog on the stack, runs it through dialogoModal::executar and reads the
 * outcome before the dialog goes out of scope; the controls are its children and go with it. The
 * rules and the writes live in valoresFiscais and TCreditamentoIcmsOpBO: a check answers a text,
 * and a text that is not empty is shown as a warning. Fields are normalised before accept(),
 * because the entry points for the deferral and the IPI code read the field's text afterwards.
 * Enter is handled by event filters or keyPressEvent, not by a default button.
 */
#include "invoicing/entrydialogs/invoicedata/screens/valores_fiscais_dialogos.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"
#include "core/funcoes/funcoes.h"
#include "invoicing/dialogs/taxes/creditamento_icms_op_bo.h"
#include "invoicing/entrydialogs/invoicedata/valores_fiscais_bo.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace valoresFiscaisTela {

QPushButton* botao(QWidget* Dono, const QString& Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Dono);
    b->setObjectName(Nome);
    // QDialog makes its push buttons auto-default, so Enter in a field could click one of them.
    // Turning this off leaves Enter to the dialogs' own handling.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* edicao(QWidget* Dono, const QString& Nome)
{
    auto* e = new QLineEdit(Dono);
    // The object name matters beyond styling: btnOkClick of the settlement dialog finds the field
    // to correct by it.
    e->setObjectName(Nome);
    return e;
}

bool enter(QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only after the type test above. Key_Return is the main key and Key_Enter
    // the one on the keypad, so both have to be compared.
    const int k = static_cast<QKeyEvent*>(Evento)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

double valorDe(const QLineEdit* E)
{
    // Text that lerNumero cannot read counts as 0, so no error is raised here. The zero then meets
    // the checks of the caller: a settlement may refuse it, while a deferral percentage accepts
    // it.
    return formatoBR::lerNumero(E->text().trimmed()).value_or(0);
}

}  // namespace valoresFiscaisTela

using namespace valoresFiscaisTela;

// --- settlement ---------------------------------------------------------------

TUValorApuracaoICMSST::TUValorApuracaoICMSST(const QString& Tipo, const TNfsaidcapuracaoicmsst* Atual, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), atual_(Atual), tipo_(Atual ? Atual->GetTipoApuracao() : 0)
{
    setObjectName(u"UValorApuracaoICMSST"_s);
    setWindowTitle(u"Valor do "_s + Tipo);
    auto* f = new QFormLayout(this);
    edtData = edicao(this, u"edtData"_s);
    // Each 9 demands a digit and the underscore marks an open position. text() drops the open
    // positions but keeps the slash, so an untouched field reads "/" and not an empty text.
    edtData->setInputMask(u"99/9999;_"_s);
    edtValorICMSST = edicao(this, u"edtValorICMSST"_s);
    edtValorFEM = edicao(this, u"edtValorFEM"_s);
    f->addRow(u"Período (mm/aaaa)"_s, edtData);
    f->addRow(u"ICMS ST"_s, edtValorICMSST);
    f->addRow(u"FEM"_s, edtValorFEM);
    btnOk = botao(this, u"btnOk"_s, u"&Ok"_s);
    f->addRow(btnOk);
    if (Atual && Atual->GetDt_emissao().isValid())
        edtData->setText(Atual->GetDt_emissao().date().toString(u"MM/yyyy"_s));
    edtValorICMSST->setText(formatoBR::numero(Atual ? Atual->GetValoricmsst() : 0, 2));
    edtValorFEM->setText(formatoBR::numero(Atual ? Atual->GetValorfem() : 0, 2));
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
}

// Checks the typed month against today's date and fills periodo_, which btnOkClick later passes to
// NovaApuracao. The text goes back into the field after the call, so the user sees whatever form
// the check leaves in it. A refusal empties the field and returns the focus to it.
bool TUValorApuracaoICMSST::VerificaPeriodo()
{
    QString texto = edtData->text();
    const QString recusa = TCreditamentoIcmsOpBO::VerificaPeriodo(texto, QDate::currentDate(), periodo_);
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        edtData->clear();
        edtData->setFocus();
        return false;
    }
    edtData->setText(texto);
    return true;
}

void TUValorApuracaoICMSST::btnOkClick()
{
    // Checked again here because a click on OK can come without Enter ever being pressed in the
    // period field. It also makes sure that periodo_ matches the text now shown.
    if (!VerificaPeriodo())
        return;
    QString foco;
    const QString recusa =
        valoresFiscais::VerificaValoresApuracao(valorDe(edtValorICMSST), valorDe(edtValorFEM), tipo_, foco);
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        // Foco holds an object name such as "edtValorICMSST". Renaming a field in the constructor
        // without changing VerificaValoresApuracao would break this lookup.
        if (auto* campo = findChild<QLineEdit*>(foco))
            campo->setFocus();
        return;
    }
    // Resultado is set before accept(), since InformaValores replaces the caller's record only
    // when the dialog was accepted and a record exists.
    Resultado = valoresFiscais::NovaApuracao(periodo_, valorDe(edtValorICMSST), valorDe(edtValorFEM), atual_);
    accept();
}

void TUValorApuracaoICMSST::InformaValores(const QString& Tipo, std::unique_ptr<TNfsaidcapuracaoicmsst>& Apuracao)
{
    try {
        TUValorApuracaoICMSST dialogo(Tipo, Apuracao.get());
        // The move destroys the old record, to which atual_ still points. This works because
        // atual_ is read only while the dialog runs; code added after this point must not use it.
        if (dialogoModal::executar(dialogo) == QDialog::Accepted && dialogo.Resultado)
            Apuracao = std::move(dialogo.Resultado);
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

void TUValorApuracaoICMSST::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TUValorApuracaoICMSST::keyPressEvent(QKeyEvent* Evento)
{
    const bool enter = Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter;
    // A refused period swallows the key, so the base class never sees it and the focus stays on
    // the field. In other cases the key goes on to TDialogoTeclas.
    if (enter && focusWidget() == edtData && !VerificaPeriodo())
        return;
    TDialogoTeclas::keyPressEvent(Evento);
}

// --- benefit code --------------------------------------------------------------

TfrmCodBeneficio::TfrmCodBeneficio(const QString& CST, const QString& CodProd, bool Obrigatorio, QWidget* Dono)
    : QDialog(Dono), cst_(CST), codProd_(CodProd), obrigatorio_(Obrigatorio)
{
    setObjectName(u"frmCodBeneficio"_s);
    setWindowTitle(u"Código Benefício"_s);
    auto* l = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    edtCodBeneficio = edicao(this, u"edtCodBeneficio"_s);
    edtCodBeneficio->setMaxLength(10);
    btnInformacao = botao(this, u"btnInformacao"_s, u"?"_s);
    linha->addWidget(edtCodBeneficio);
    linha->addWidget(btnInformacao);
    l->addLayout(linha);
    l->addWidget(new QLabel(u"Ao confirmar, o cadastro do produto será atualizado."_s, this));
    auto* botoes = new QHBoxLayout;
    btnOK = botao(this, u"btnOK"_s, u"OK"_s);
    btnCancelar = botao(this, u"btnCancelar"_s, u"Cancelar"_s);
    botoes->addStretch();
    botoes->addWidget(btnOK);
    botoes->addWidget(btnCancelar);
    l->addLayout(botoes);
    edtCodBeneficio->installEventFilter(this);
    // textEdited fires for typing but not for setText, so writing the upper-case text back does
    // not call this handler again. The cursor goes to the end only when something had to be
    // changed.
    connect(edtCodBeneficio, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        if (Texto != Texto.toUpper()) {
            edtCodBeneficio->setText(Texto.toUpper());
            edtCodBeneficio->setCursorPosition(edtCodBeneficio->text().size());
        }
    });
    connect(btnInformacao, &QPushButton::clicked, this, [] {
        TMessageUtil::MostrarInformacao(
            u"Os códigos de benefício podem ser localizados nas tabelas 5.2 divulgadas no site da SEFAZ - EFD "
            "ICMS/IPI, \rpara cada estado. \r\rO conjunto de códigos de benefícios de cada produto poderá ser "
            "alterado manualmente \rno cadastro de produtos -> aba dados tributários -> dados principais -> códigos "
            "de benefícios.\r\rObservação: códigos de benefício em branco indicarão que para o código tributário "
            "correspondente \rnão existe um código definido."_s);
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// A blank code needs a confirmation, whose wording depends on whether the code is required. After
// a yes the blank is stored too. The dialog is accepted only once the write has succeeded; a
// failure leaves it open with the typed code.
void TfrmCodBeneficio::btnOKClick()
{
    const QString codigo = edtCodBeneficio->text().trimmed();
    if (codigo.isEmpty() && !TMessageUtil::Perguntar(valoresFiscais::PerguntaCodigoBeneficioVazio(cst_, obrigatorio_))) {
        edtCodBeneficio->setFocus();
        return;
    }
    try {
        valoresFiscais::GravaCodigoBeneficio(estado_, codProd_, cst_, codigo);
    } catch (const std::exception& e) {
        QString causa = QString::fromUtf8(e.what());
        // GravaCodigoBeneficio already puts its own heading and "Motivo: " before the cause.
        // Skipping the 8 characters of that marker keeps the heading from appearing twice:
        // "...Motivo: X" is shown with just X after the new heading. Without the marker the whole
        // text is used.
        const qsizetype motivo = causa.indexOf(u"Motivo: "_s);
        TMessageUtil::MostrarErro(u"Ocorreu um erro ao tentar gravar os dados de código de benefício.\rMotivo: "_s
                                  + (motivo >= 0 ? causa.mid(motivo + 8) : causa));
        return;
    }
    accept();
}

bool TfrmCodBeneficio::SolicitaCodigo(const QString& CST, const QString& CodProd, bool Obrigatorio,
                                      const QString& EstadosSemCodigo, const QString& EstadoFilial)
{
    TfrmCodBeneficio dialogo(CST, CodProd, Obrigatorio);
    // The state is not a constructor argument, so it must be set before the dialog runs:
    // btnOKClick stores the code under it.
    dialogo.estado_ = EstadoFilial;
    const bool confirmado = dialogoModal::executar(dialogo) == QDialog::Accepted;
    // Accepting the dialog is not enough to go on: a required code confirmed as blank is judged
    // once more, against the CST and the branch's state.
    return valoresFiscais::PodeProsseguirCodigoBeneficio(confirmado, dialogo.edtCodBeneficio->text(), Obrigatorio,
                                                          CST, EstadosSemCodigo, EstadoFilial);
}

void TfrmCodBeneficio::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

bool TfrmCodBeneficio::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == edtCodBeneficio && enter(Evento)) {
        btnOK->setFocus();
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// --- ICMS deferral -----------------------------------------------------------------

TfrmInformaICMSDiferim::TfrmInformaICMSDiferim(double Percentual, bool Editavel, QWidget* Dono) : QDialog(Dono)
{
    setObjectName(u"frmInformaICMSDiferim"_s);
    setWindowTitle(u"Diferimento ICMS"_s);
    auto* f = new QFormLayout(this);
    edtPercDiferim = edicao(this, u"edtPercDiferim"_s);
    // The pattern lets a minus sign and either decimal separator through, so a negative number
    // reaches the range check and gets its message.
    edtPercDiferim->setValidator(new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]*([,.][0-9]*)?"_s), edtPercDiferim));
    edtPercDiferim->setText(formatoBR::numero(Percentual, 4, false));
    edtPercDiferim->setEnabled(Editavel);
    f->addRow(u"(%) Diferimento ICMS"_s, edtPercDiferim);
    auto* botoes = new QHBoxLayout;
    btnOk = botao(this, u"btnOk"_s, u"&Ok"_s);
    btnCancelar = botao(this, u"btnCancelar"_s, u"&Cancelar"_s);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    f->addRow(botoes);
    edtPercDiferim->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        edtPercDiferimExit();
        accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Puts the field into its final form: a refused value is replaced by zero, an accepted one is cut
// to four decimals before formatting, so that 12,34567 gives 12,3456 and is not rounded up.
void TfrmInformaICMSDiferim::edtPercDiferimExit()
{
    const double valor = valorDe(edtPercDiferim);
    const QString recusa = valoresFiscais::VerificaPercentualDiferimento(valor);
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        edtPercDiferim->setText(formatoBR::numero(0, 4, false));
        return;
    }
    edtPercDiferim->setText(formatoBR::numero(TFuncoes::TruncarDecimais(4, valor), 4, false));
}

bool TfrmInformaICMSDiferim::InformaPercentual(double& Percentual, bool Editavel)
{
    TfrmInformaICMSDiferim dialogo(Percentual, Editavel);
    if (dialogoModal::executar(dialogo) != QDialog::Accepted)
        return false;
    // The field holds a copy formatted to four places. Reading it back in read-only mode could
    // alter a percentage with more decimals, so the caller's value is left alone.
    if (Editavel)
        Percentual = valorDe(dialogo.edtPercDiferim);
    return true;
}

void TfrmInformaICMSDiferim::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

bool TfrmInformaICMSDiferim::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Leaving the field by mouse or Tab is checked as well as Enter. Enter is consumed after
    // moving the focus, while FocusOut must still reach the line edit, so it falls through to the
    // base class.
    if (Objeto == edtPercDiferim && (enter(Evento) || Evento->type() == QEvent::FocusOut)) {
        edtPercDiferimExit();
        if (enter(Evento)) {
            btnOk->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// --- IPI framing code ------------------------------------------------------------------

TFSolicitaCodEnquadramentoIPI::TFSolicitaCodEnquadramentoIPI(TSQLConnection* Conexao, const QString& CodProd,
                                                             QWidget* Dono)
    : QDialog(Dono), conexao_(Conexao), codProd_(CodProd)
{
    setObjectName(u"FSolicitaCodEnquadramentoIPI"_s);
    auto* f = new QFormLayout(this);
    edCodEnq = edicao(this, u"edCodEnq"_s);
    edCodEnq->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edCodEnq));
    f->addRow(u"Código do Enquadramento do IPI"_s, edCodEnq);
    CkAtualizaProduto = new QCheckBox(u"Atualizar cadastro do Produto"_s, this);
    CkAtualizaProduto->setObjectName(u"CkAtualizaProduto"_s);
    f->addRow(CkAtualizaProduto);
    auto* botoes = new QHBoxLayout;
    BitBtn1 = botao(this, u"BitBtn1"_s, u"OK"_s);
    BitBtn2 = botao(this, u"BitBtn2"_s, u"Cancelar"_s);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    f->addRow(botoes);
    edCodEnq->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// The check gets a modifiable copy and pads it, so "5" becomes "005"; that form is written to the
// field, to the product if the box is ticked, and finally to the caller. A refused code is
// cleared, but a blank one needs no clearing.
bool TFSolicitaCodEnquadramentoIPI::BitBtn1Click()
{
    QString codigo = edCodEnq->text();
    const QString recusa = valoresFiscais::VerificaCodEnquadramentoIPI(conexao_, codigo);
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        if (!codigo.trimmed().isEmpty())
            edCodEnq->clear();
        edCodEnq->setFocus();
        return false;
    }
    edCodEnq->setText(codigo);
    if (CkAtualizaProduto->isChecked())
        valoresFiscais::AtualizaEnquadramentoProduto(conexao_, codProd_, codigo);
    accept();
    return true;
}

void TFSolicitaCodEnquadramentoIPI::SolicitaCodigo(TSQLConnection* Conexao, const QString& CodProd, QString& Codigo)
{
    // Cleared first, so a cancel leaves it empty. As a blank code is never accepted, an empty
    // Codigo tells the caller that the dialog was cancelled.
    Codigo.clear();
    TFSolicitaCodEnquadramentoIPI dialogo(Conexao, CodProd);
    if (dialogoModal::executar(dialogo) == QDialog::Accepted)
        Codigo = dialogo.edCodEnq->text();
}

void TFSolicitaCodEnquadramentoIPI::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

bool TFSolicitaCodEnquadramentoIPI::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == edCodEnq && enter(Evento)) {
        // Enter confirms at once here, instead of moving to the OK button as in the benefit and
        // deferral dialogs.
        BitBtn1Click();
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}
