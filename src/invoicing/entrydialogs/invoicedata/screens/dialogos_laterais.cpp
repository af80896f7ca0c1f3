/*
 * Three small modal dialogs collect side data for an entry form: observation text, a rural
 * producer's note and the city of a service. A static entry method builds each dialog on the stack
 * over references to the caller's objects, which must therefore outlive the modal run. Field
 * checks are delegated to the dialogosLaterais functions, which hand back a refusal text; the
 * dialog shows it, returns the focus to the field and stays open. The two form dialogs fill the
 * caller's object in btnOkClick, after their checks have passed, and handle Enter and Escape
 * themselves in keyPressEvent.
 */
#include "invoicing/entrydialogs/invoicedata/screens/dialogos_laterais.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/invoicedata/dialogos_laterais_bo.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace lateraisTela {

// A push button inside a QDialog is auto-default unless told otherwise, and Enter in a field would
// then press it. Switching that off leaves Enter to the dialogs' own keyPressEvent, which uses it
// to check a field and move on.
QPushButton* botaoLateral(QWidget* Dono, const QString& Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Dono);
    b->setObjectName(Nome);
    b->setAutoDefault(false);
    return b;
}

// Aceitos is a regular expression the whole text must match, so "[0-9]*" takes digits or nothing
// at all; an empty Aceitos leaves the field unrestricted. The validator is a child of the field
// and is deleted with it.
QLineEdit* edicaoLateral(QWidget* Dono, const QString& Nome, int Tamanho, const QString& Aceitos)
{
    auto* e = new QLineEdit(Dono);
    e->setObjectName(Nome);
    e->setMaxLength(Tamanho);
    if (!Aceitos.isEmpty())
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(Aceitos), e));
    return e;
}

// Qt reports the main key as Key_Return and the keypad key as Key_Enter; both have to count.
bool ehEnter(const QKeyEvent* Evento)
{
    return Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter;
}

// Shows the refusal, focuses the field and answers false; true when empty.
bool aceita(const QString& Recusa, QWidget* Campo)
{
    if (Recusa.isEmpty())
        return true;
    // The warning comes before setFocus, so the cursor is back in the refused field once the
    // message has been dealt with.
    TMessageUtil::MostrarAlerta(Recusa);
    Campo->setFocus();
    return false;
}

}  // namespace lateraisTela

using namespace lateraisTela;

// --- observation lines
// -----------------------------------------------------------

TFObsEmNf::TFObsEmNf(QString& Linha1, QString& Linha2, QString& Linha3, QWidget* Dono)
    : QDialog(Dono), l1_(Linha1), l2_(Linha2), l3_(Linha3)
{
    setObjectName(u"FObsEmNf"_s);
    setWindowTitle(u"Observação"_s);
    auto* v = new QVBoxLayout(this);
    MObs = new QPlainTextEdit(this);
    MObs->setObjectName(u"MObs"_s);
    // Tab moves on to the buttons instead of inserting a tab character, which is what the lblTab
    // hint tells the user.
    MObs->setTabChangesFocus(true);
    lblTab = new QLabel(u"Pressione TAB para Sair"_s, this);
    lblTab->setObjectName(u"lblTab"_s);
    lblTab->setVisible(false);
    v->addWidget(MObs);
    v->addWidget(lblTab);
    auto* h = new QHBoxLayout;
    btnOk = botaoLateral(this, u"btnOk"_s, u"&OK"_s);
    btnLimpar = botaoLateral(this, u"btnLimpar"_s, u"&Limpar"_s);
    btnCancelar = botaoLateral(this, u"btnCancelar"_s, u"&Cancelar"_s);
    h->addWidget(btnOk);
    h->addWidget(btnLimpar);
    h->addWidget(btnCancelar);
    v->addLayout(h);
    MObs->installEventFilter(this);
    // Typed, pasted and loaded text all pass through this limit: first TresLinhas, then a cut at
    // 180 characters, line breaks included. The editor is rewritten only when the result differs,
    // so ordinary typing keeps its cursor and undo history.
    connect(MObs, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = MObs->toPlainText();
        QString limitado = dialogosLaterais::TresLinhas(texto).left(180);
        if (limitado != texto) {
            // Without the blocker, setPlainText would raise textChanged again from inside its own
            // handler. It also puts the cursor at the start, hence the move to the end.
            const QSignalBlocker bloqueio(MObs);
            MObs->setPlainText(limitado);
            MObs->moveCursor(QTextCursor::End);
        }
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { MGravaObs(); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    // QDialog::reject is virtual, so this connection reaches the override below, as do Escape and
    // the window's close button.
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Splits the text over the caller's three strings through the stored references. The text has to
// be read before the editor is cleared.
void TFObsEmNf::MGravaObs()
{
    dialogosLaterais::GravaLinhas(MObs->toPlainText(), l1_, l2_, l3_);
    MObs->clear();
    accept();
}

void TFObsEmNf::btnLimparClick()
{
    MObs->clear();
    l1_.clear();
    l2_.clear();
    l3_.clear();
    MObs->setFocus();
}

// Both ways out of the dialog empty the editor, because showEvent appends to it: leftover text
// would appear twice if the same dialog were shown again.
void TFObsEmNf::reject()
{
    MObs->clear();
    QDialog::reject();
}

void TFObsEmNf::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    const QString texto = dialogosLaterais::TextoDasLinhas(l1_, l2_, l3_);
    if (!texto.isEmpty())
        MObs->appendPlainText(texto);
    MObs->setFocus();
}

// Only watches the editor's focus to show the Tab hint while the cursor is there. The base class
// result is returned, so the editor still receives the event.
bool TFObsEmNf::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == MObs && (Evento->type() == QEvent::FocusIn || Evento->type() == QEvent::FocusOut))
        lblTab->setVisible(Evento->type() == QEvent::FocusIn);
    return QDialog::eventFilter(Objeto, Evento);
}

void TFObsEmNf::Executar(QString& Linha1, QString& Linha2, QString& Linha3)
{
    TFObsEmNf dialogo(Linha1, Linha2, Linha3);
    dialogoModal::executar(dialogo);
}

// --- rural producer's note
// --------------------------------------------------------

TfrmCadProdRural::TfrmCadProdRural(TNotaProdutoRural& Nota, const QString& Estado, QWidget* Dono)
    : QDialog(Dono), nota_(Nota), estado_(Estado)
{
    setObjectName(u"frmCadProdRural"_s);
    setWindowTitle(u"Nota Produtor Rural"_s);
    auto* f = new QFormLayout(this);
    edtDataEmissao = edicaoLateral(this, u"edtDataEmissao"_s, 10, {});
    // With a mask, text() drops the blanks but keeps the separators, so an untouched date field
    // reads "//" and not an empty string.
    edtDataEmissao->setInputMask(u"99/99/9999;_"_s);
    edtModelo = edicaoLateral(this, u"edtModelo"_s, 2, {});
    // This default survives only if the note has no model of its own; further down, a filled one
    // replaces it.
    edtModelo->setText(u"04"_s);
    edtSerie = edicaoLateral(this, u"edtSerie"_s, 3, u"[0-9]*"_s);
    edtSerie->setText(u"0"_s);
    edtNumero = edicaoLateral(this, u"edtNumero"_s, 8, u"[0-9]*"_s);
    f->addRow(u"Data de emissão"_s, edtDataEmissao);
    f->addRow(u"Modelo"_s, edtModelo);
    f->addRow(u"Série"_s, edtSerie);
    f->addRow(u"Número"_s, edtNumero);
    btnOk = botaoLateral(this, u"btnOk"_s, u"&Ok"_s);
    btnSair = botaoLateral(this, u"btnSair"_s, u"&Sair"_s);
    auto* h = new QHBoxLayout;
    h->addWidget(btnOk);
    h->addWidget(btnSair);
    f->addRow(h);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);

    const QDate movimento = TSessao::getInstancia()->RetornaDataMovimento().date();
    edtSerie->setText(Nota.GetSerieNfProdutor().isEmpty() ? u"0"_s : Nota.GetSerieNfProdutor());
    if (!Nota.GetModeloNfProdutor().isEmpty())
        edtModelo->setText(Nota.GetModeloNfProdutor());
    edtNumero->setText(Nota.GetNumNfProdutor());
    const QDate emissao = Nota.GetDtEmissaoNfProdutor().date();
    // A missing date, or one from 1900 or earlier, gives way to the session's movement date: a
    // stored 15/06/1900 is replaced, while 01/01/1901 is kept.
    edtDataEmissao->setText(
        (emissao.isValid() && emissao.year() > 1900 ? emissao : movimento).toString(u"dd/MM/yyyy"_s));
}

// Unlike the other checks, this one gets its verdict apart from the message, so a date can be
// refused without a warning; the focus still returns to the field. The text is written back in
// either case because the check may have changed it.
bool TfrmCadProdRural::ValidaDataEmissao()
{
    QString texto = edtDataEmissao->text();
    QString recusa;
    const bool ok =
        dialogosLaterais::VerificaDataEmissao(texto, TSessao::getInstancia()->RetornaDataMovimento().date(), recusa);
    edtDataEmissao->setText(texto);
    if (!ok) {
        if (!recusa.isEmpty())
            TMessageUtil::MostrarAlerta(recusa);
        edtDataEmissao->setFocus();
    }
    return ok;
}

bool TfrmCadProdRural::ValidaModeloNF()
{
    // The check works on a local copy that is put back in the field before the verdict is looked
    // at, so the user sees the value that was actually judged. Number and series follow the same
    // pattern.
    QString modelo = edtModelo->text();
    const QString recusa =
        dialogosLaterais::ValidaModeloNF(modelo, estado_, dialogosLaterais::EstadosModeloProdutorRural());
    edtModelo->setText(modelo);
    return aceita(recusa, edtModelo);
}

bool TfrmCadProdRural::validaNumero()
{
    QString numero = edtNumero->text();
    const QString recusa = dialogosLaterais::ValidaNumero(numero);
    edtNumero->setText(numero);
    return aceita(recusa, edtNumero);
}

bool TfrmCadProdRural::ValidaSerie()
{
    QString serie = edtSerie->text();
    const QString recusa = dialogosLaterais::ValidaSerie(serie);
    edtSerie->setText(serie);
    return aceita(recusa, edtSerie);
}

void TfrmCadProdRural::btnOkClick()
{
    // The chain stops at the first refusal, so one warning appears at a time and the focus rests
    // on the field it concerns. The note is not touched until all four checks have passed.
    if (!ValidaModeloNF() || !validaNumero() || !ValidaSerie() || !ValidaDataEmissao())
        return;
    nota_.SetSerieNfProdutor(edtSerie->text());
    nota_.SetNumNfProdutor(edtNumero->text());
    nota_.SetModeloNfProdutor(edtModelo->text());
    // Reads the text as ValidaDataEmissao left it: "05/03/2024" becomes 5 March 2024 at midnight.
    // Text that does not fit the format would give an invalid date, so the check has to come
    // first.
    nota_.SetDtEmissaoNfProdutor(QDateTime(QDate::fromString(edtDataEmissao->text(), u"dd/MM/yyyy"_s), QTime(0, 0)));
    accept();
}

void TfrmCadProdRural::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TfrmCadProdRural::keyPressEvent(QKeyEvent* Evento)
{
    // Enter checks the field being left and moves to the next one; a refusal keeps the focus where
    // it is. The series has no check at this point and is verified by btnOkClick.
    if (ehEnter(Evento)) {
        QWidget* campo = focusWidget();
        if (campo == edtDataEmissao && !ValidaDataEmissao())
            return;
        if (campo == edtModelo && !ValidaModeloNF())
            return;
        if (campo == edtNumero && !validaNumero())
            return;
        if (campo == btnOk || campo == btnSair) {
            static_cast<QPushButton*>(campo)->click();
            return;
        }
        focusNextChild();
        return;
    }
    // Escape empties the form and starts again at the date instead of closing the dialog as
    // QDialog would; btnSair is the way to leave.
    if (Evento->key() == Qt::Key_Escape) {
        edtDataEmissao->clear();
        edtModelo->clear();
        edtSerie->clear();
        edtNumero->clear();
        edtDataEmissao->setFocus();
        return;
    }
    QDialog::keyPressEvent(Evento);
}

bool TfrmCadProdRural::InformaNota(TNotaProdutoRural& Nota, const QString& Estado)
{
    TfrmCadProdRural dialogo(Nota, Estado);
    return dialogoModal::executar(dialogo) == QDialog::Accepted;
}

// --- city of a service
// ------------------------------------------------------------

TfrmMunicipioNFSe::TfrmMunicipioNFSe(TSQLConnection* Conexao, TMunicipionfse& Municipio, QWidget* Dono)
    : QDialog(Dono), conexao_(Conexao), municipio_(Municipio)
{
    setObjectName(u"frmMunicipioNFSe"_s);
    setWindowTitle(u"Município NFS-e"_s);
    auto* f = new QFormLayout(this);
    edtEstado = edicaoLateral(this, u"edtEstado"_s, 2, u"[A-Za-z]*"_s);
    edtCodCidade = edicaoLateral(this, u"edtCodCidade"_s, 5, u"[0-9]*"_s);
    cmbMostraCidade = new QComboBox(this);
    cmbMostraCidade->setObjectName(u"cmbMostraCidade"_s);
    f->addRow(u"Estado"_s, edtEstado);
    f->addRow(u"Cidade"_s, edtCodCidade);
    f->addRow(QString(), cmbMostraCidade);
    btnOk = botaoLateral(this, u"btnOk"_s, u"&Ok"_s);
    btnSair = botaoLateral(this, u"btnSair"_s, u"&Sair"_s);
    btnLimpar = botaoLateral(this, u"btnLimpar"_s, u"&Limpar"_s);
    auto* h = new QHBoxLayout;
    h->addWidget(btnOk);
    h->addWidget(btnSair);
    h->addWidget(btnLimpar);
    f->addRow(h);
    // Editing the state invalidates everything that hung on it, so the city list and the code are
    // emptied. Resetting estadoCarregado_ makes carregaCidades query again even if the same state
    // is typed back.
    connect(edtEstado, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const QSignalBlocker bloqueio(edtEstado);
        edtEstado->setText(Texto.toUpper());
        cmbMostraCidade->clear();
        estadoCarregado_.clear();
        edtCodCidade->clear();
    });
    // textEdited fires for typing only. Code that fills the field with setText has to call
    // selecionaCidade itself, as Mostra and btnOkClick do.
    connect(edtCodCidade, &QLineEdit::textEdited, this, [this](const QString& Texto) { selecionaCidade(Texto); });
    connect(cmbMostraCidade, &QComboBox::activated, this, [this](int Indice) {
        const QString codigo = cmbMostraCidade->itemData(Indice).toString();
        if (!codigo.isEmpty())
            edtCodCidade->setText(codigo);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
}

// Fills the combo with the cities of the typed state, once per state: estadoCarregado_ remembers
// which one the list belongs to, so repeated validation neither queries again nor loses the
// selection. A null result leaves the list empty and is remembered too.
void TfrmMunicipioNFSe::carregaCidades()
{
    const QString estado = edtEstado->text().trimmed();
    if (estado == estadoCarregado_)
        return;
    cmbMostraCidade->clear();
    estadoCarregado_ = estado;
    const auto cidades = TCidadesDao(conexao_).ListaPorEstado(estado, false);
    if (!cidades)
        return;
    QList<TCidades*> ordem = cidades->Itens();
    // Sorts a separate list of pointers by city name; cities with equal names keep the order in
    // which they were returned.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const TCidades* a, const TCidades* b) { return a->GetCidade() < b->GetCidade(); });
    for (const TCidades* c : ordem)
        cmbMostraCidade->addItem(c->GetCidade(), c->GetCodcidade());
    // A combo box selects the first item added to it. Without this reset a city would look chosen
    // before any code was given.
    cmbMostraCidade->setCurrentIndex(-1);
}

// Codes are padded to five digits before the lookup, so typing "123" searches for "00123". An
// empty or unknown code leaves the combo with no selection.
void TfrmMunicipioNFSe::selecionaCidade(const QString& CodCidade)
{
    const QString codigo = CodCidade.trimmed().isEmpty() ? QString() : CodCidade.trimmed().rightJustified(5, u'0');
    cmbMostraCidade->setCurrentIndex(codigo.isEmpty() ? -1 : cmbMostraCidade->findData(codigo));
}

// Shows a starting city. setText does not raise textEdited, so the list is loaded here through
// ValidaEstado; called before the dialog runs, a refused state brings its warning up ahead of the
// window.
void TfrmMunicipioNFSe::Mostra(const QString& Estado, const QString& CodCidade)
{
    edtEstado->setText(Estado.trimmed().toUpper());
    edtCodCidade->setText(CodCidade.trimmed());
    if (!edtEstado->text().isEmpty() && ValidaEstado())
        selecionaCidade(edtCodCidade->text());
}

bool TfrmMunicipioNFSe::ValidaEstado()
{
    const QString recusa = dialogosLaterais::ValidaEstado(conexao_, edtEstado->text());
    // A refused state is wiped so that the user types it afresh; a blank one has nothing to wipe.
    // The refusal text was obtained beforehand, so clearing does not alter the message.
    if (!recusa.isEmpty() && !edtEstado->text().trimmed().isEmpty())
        edtEstado->clear();
    if (!aceita(recusa, edtEstado))
        return false;
    carregaCidades();
    return true;
}

bool TfrmMunicipioNFSe::ValidaCidade()
{
    QString codigo = edtCodCidade->text(), nome;
    const QString recusa = dialogosLaterais::ValidaCidade(conexao_, codigo, edtEstado->text(), nome);
    edtCodCidade->setText(codigo);
    return aceita(recusa, edtCodCidade);
}

void TfrmMunicipioNFSe::btnOkClick()
{
    // The state goes first: the city is checked against it, and a passing state also loads the
    // list from which the description is taken below.
    if (!ValidaEstado() || !ValidaCidade())
        return;
    try {
        municipio_.SetUf(edtEstado->text().trimmed());
        municipio_.SetCodcidade(edtCodCidade->text());
        selecionaCidade(edtCodCidade->text());
        // The description joins the list's name and the state, as in "Campinas / SP". If the code
        // is not in the list, the object keeps the description it had.
        if (cmbMostraCidade->currentIndex() >= 0)
            municipio_.SetDescricaoCidade(cmbMostraCidade->currentText() + u" / "_s + municipio_.GetUf());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação dos dados: \r"_s
                                    + QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

void TfrmMunicipioNFSe::btnLimparClick()
{
    edtEstado->clear();
    edtCodCidade->clear();
    cmbMostraCidade->clear();
    estadoCarregado_.clear();
}

void TfrmMunicipioNFSe::btnSairClick()
{
    if (TMessageUtil::Confirmar(u"Deseja sair sem salvar as informações?"_s))
        reject();
}

void TfrmMunicipioNFSe::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TfrmMunicipioNFSe::keyPressEvent(QKeyEvent* Evento)
{
    if (ehEnter(Evento)) {
        QWidget* campo = focusWidget();
        if (campo == edtEstado && !ValidaEstado())
            return;
        // Enter on an empty code opens the city list instead of raising a warning; picking a city
        // there writes its code into the field.
        if (campo == edtCodCidade) {
            if (edtCodCidade->text().trimmed().isEmpty()) {
                cmbMostraCidade->setCurrentIndex(-1);
                cmbMostraCidade->setFocus();
                cmbMostraCidade->showPopup();
                return;
            }
            if (!ValidaCidade())
                return;
        }
        if (auto* b = qobject_cast<QPushButton*>(campo)) {
            b->click();
            return;
        }
        focusNextChild();
        return;
    }
    if (Evento->key() == Qt::Key_Escape) {
        // Escape works in two steps: the first press clears what was filled in, and a press on an
        // empty form closes the dialog without the question btnSairClick asks.
        if (!edtEstado->text().isEmpty() || !edtCodCidade->text().isEmpty())
            btnLimparClick();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(Evento);
}

bool TfrmMunicipioNFSe::InformaMunicipio(TSQLConnection* Conexao, TMunicipionfse& Municipio, const QString& Estado,
                                         const QString& CodCidade)
{
    TfrmMunicipioNFSe dialogo(Conexao, Municipio);
    // One filled value in the object is enough for it to win, whereas the caller's suggestion is
    // used only with both state and city. Otherwise the dialog opens blank.
    if (!Municipio.GetUf().isEmpty() || !Municipio.GetCodcidade().isEmpty())
        dialogo.Mostra(Municipio.GetUf(), Municipio.GetCodcidade());
    else if (!Estado.isEmpty() && !CodCidade.isEmpty())
        dialogo.Mostra(Estado, CodCidade);
    return dialogoModal::executar(dialogo) == QDialog::Accepted;
}

bool TfrmMunicipioNFSe::InformaMunicipio(TMunicipionfse& Municipio, const QString& Estado, const QString& CodCidade)
{
    return InformaMunicipio(TConexao::get()->GetConexao(), Municipio, Estado, CodCidade);
}
