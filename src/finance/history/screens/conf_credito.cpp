/*
 * Edits two account codes, each held by a masked field and a lookup that mirror one another.
 * Typing repositions the lookup, and choosing in the lookup rewrites the field, so the field is
 * the single source read when validating and saving. Validation goes through contas_ at three
 * moments: on the first show, when Enter leaves a field, and on Ok. The dialog is accepted only
 * when both accounts pass and Gravar succeeds.
 */
#include "finance/history/screens/conf_credito.h"

#include "core/rede/thread_data_analytics_rest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QLineEdit* campoConta(QWidget* Dono, const QString& Nome)
{
    auto* e = new QLineEdit(Dono);
    e->setObjectName(Nome);
    // Seven digits in groups of two, two and three; the dots belong to the mask and come back in
    // text(), which is why Conta strips them.
    e->setInputMask(u"99.99.999;_"_s);
    e->setFixedWidth(90);
    return e;
}

QComboBox* listaContas(QWidget* Dono, const QString& Nome, const QList<QPair<QString, QString>>& Contas)
{
    auto* c = new QComboBox(Dono);
    c->setObjectName(Nome);
    c->setMinimumWidth(320);
    // The code travels as the item's data, which campoMudou searches and listaEscolhida copies
    // back; the visible text is just for reading.
    for (const auto& [conta, descricao] : Contas)
        c->addItem(descricao + u"  "_s + conta, conta);
    // A combo box selects its first item when it is filled, which would show an account nobody
    // chose.
    c->setCurrentIndex(-1);
    return c;
}

}  // namespace

TFConfCredito::TFConfCredito(QWidget* Pai) : TFrmBasico(Pai), contas_(ConexaoPrincipal())
{
    setObjectName(u"FConfCredito"_s);
    setWindowTitle(u"Configurações"_s);
    auto* geral = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    ContaIncluiBaixaCredito = campoConta(this, u"ContaIncluiBaixaCredito"_s);
    MostraContaIncluiBaixaCredito = listaContas(this, u"MostraContaIncluiBaixaCredito"_s, contas_.ContasDebito());
    ContaExcluiBaixaCredito = campoConta(this, u"ContaExcluiBaixaCredito"_s);
    MostraContaExcluiBaixaCredito = listaContas(this, u"MostraContaExcluiBaixaCredito"_s, contas_.ContasCredito());
    grade->addWidget(new QLabel(u"Conta Caixa para a Exclusão de Crédito/Inclusão de Baixa de Crédito"_s, this), 0, 0,
                     1, 2);
    grade->addWidget(ContaIncluiBaixaCredito, 1, 0);
    grade->addWidget(MostraContaIncluiBaixaCredito, 1, 1);
    grade->addWidget(new QLabel(u"Conta Caixa para Inclusão de Crédito/Exclusão de Baixa de Crédito"_s, this), 2, 0, 1,
                     2);
    grade->addWidget(ContaExcluiBaixaCredito, 3, 0);
    grade->addWidget(MostraContaExcluiBaixaCredito, 3, 1);
    geral->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    geral->addLayout(botoes);

    // textChanged also fires for setText, so values written by FormShow or by the lookup
    // reposition the list too. The lists use activated, which fires only for the user's choice, so
    // campoMudou moving the index does not write back into the field.
    connect(ContaIncluiBaixaCredito, &QLineEdit::textChanged, this,
            [this] { campoMudou(ContaIncluiBaixaCredito, MostraContaIncluiBaixaCredito); });
    connect(ContaExcluiBaixaCredito, &QLineEdit::textChanged, this,
            [this] { campoMudou(ContaExcluiBaixaCredito, MostraContaExcluiBaixaCredito); });
    connect(MostraContaIncluiBaixaCredito, &QComboBox::activated, this,
            [this] { listaEscolhida(ContaIncluiBaixaCredito, MostraContaIncluiBaixaCredito); });
    connect(MostraContaExcluiBaixaCredito, &QComboBox::activated, this,
            [this] { listaEscolhida(ContaExcluiBaixaCredito, MostraContaExcluiBaixaCredito); });
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    // This signal covers the whole application, so focoMudou compares the widgets it receives with
    // its own fields and lists.
    foco_ = connect(qApp, &QApplication::focusChanged, this, &TFConfCredito::focoMudou);
}

// Qt would drop the connection only in QObject's destructor; a focus change while the widget is
// being torn down could then reach focoMudou after this class's members are gone.
TFConfCredito::~TFConfCredito() { disconnect(foco_); }

// Works on a copy, since remove changes the string in place. For example, 12.34.567 gives 1234567,
// and a blank field, which holds just the dots, gives an empty string.
QString TFConfCredito::Conta(QLineEdit* Campo) const
{
    QString t = Campo->text();
    return t.remove(u'.').remove(u'_').trimmed();
}

void TFConfCredito::campoMudou(QLineEdit* Campo, QComboBox* Lista)
{
    // findData looks for the whole code and gives -1 when no item has it, so a half-typed account
    // leaves the lookup without a selection instead of on a stale one.
    const int i = Lista->findData(Conta(Campo));
    if (Lista->currentIndex() != i)
        Lista->setCurrentIndex(i);
}

void TFConfCredito::listaEscolhida(QLineEdit* Campo, QComboBox* Lista)
{
    // The mask puts the dots back: a code 1234567 appears as 12.34.567. The resulting textChanged
    // finds the same item, so the exchange ends there.
    if (Lista->currentIndex() >= 0)
        Campo->setText(Lista->currentData().toString());
}

bool TFConfCredito::valida(QLineEdit* Campo, bool Inclusao)
{
    QString conta = Conta(Campo);
    const bool ok = Inclusao ? contas_.FValidaContaInclusao(conta) : contas_.FValidaContaExclusao(conta);
    if (!ok) {
        // A refused account is erased, which also deselects its lookup through campoMudou, and the
        // cursor returns to the field for another try.
        Campo->clear();
        Campo->setFocus(Qt::OtherFocusReason);
    }
    return ok;
}

bool TFConfCredito::FValidaContaInclusao() { return valida(ContaIncluiBaixaCredito, true); }
bool TFConfCredito::FValidaContaExclusao() { return valida(ContaExcluiBaixaCredito, false); }

void TFConfCredito::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // A list dropped down here moves the focus again: that change is not
    // the user's Enter.
    if (UltimaTecla != VK_RETURN || Antes == Depois || tratandoFoco_)
        return;
    // valida and showPopup can move the focus and bring the signal back here. The flag makes the
    // nested call return at once, and the rollback restores it on the way out.
    const QScopedValueRollback<bool> tratando(tratandoFoco_, true);
    // Validation comes before the drop-down test. A refused field is already empty by then, so
    // Enter from a wrong account into its own lookup opens the list. A field left by other means
    // than Enter is not checked until BtOkClick.
    if (Antes == ContaIncluiBaixaCredito)
        FValidaContaInclusao();
    else if (Antes == ContaExcluiBaixaCredito)
        FValidaContaExclusao();
    // Entering a lookup with Enter while its field is empty drops it down.
    if (Depois == MostraContaIncluiBaixaCredito && Conta(ContaIncluiBaixaCredito).isEmpty()
        && !MostraContaIncluiBaixaCredito->view()->isVisible())
        MostraContaIncluiBaixaCredito->showPopup();
    else if (Depois == MostraContaExcluiBaixaCredito && Conta(ContaExcluiBaixaCredito).isEmpty()
             && !MostraContaExcluiBaixaCredito->view()->isVisible())
        MostraContaExcluiBaixaCredito->showPopup();
}

void TFConfCredito::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    const auto [inclui, exclui] = contas_.ContasGravadas();
    // Setting the text is enough to position both lookups, through textChanged; the checks below
    // then erase a stored account that is no longer accepted.
    ContaIncluiBaixaCredito->setText(inclui);
    ContaExcluiBaixaCredito->setText(exclui);
    FValidaContaInclusao();
    FValidaContaExclusao();
}

void TFConfCredito::BtOkClick()
{
    // Stops at the first refusal, so the focus stays on the first wrong field instead of jumping
    // to the second.
    if (!FValidaContaInclusao() || !FValidaContaExclusao())
        return;
    QString inclui = Conta(ContaIncluiBaixaCredito);
    QString exclui = Conta(ContaExcluiBaixaCredito);
    // When Gravar answers false the dialog stays open with what was typed.
    if (contas_.Gravar(inclui, exclui))
        accept();
}

void TFConfCredito::BtCancelarClick() { reject(); }

bool TFConfCredito::TeclaEsc(int& Tecla)
{
    // Zeroing the key marks it as consumed. With a list open, Esc closes just that list; a further
    // Esc cancels the dialog.
    Tecla = 0;
    if (ListaAberta()) {
        if (auto* c = qobject_cast<QComboBox*>(focusWidget()))
            c->hidePopup();
        return true;
    }
    BtCancelarClick();
    return true;
}

bool TFConfCredito::TeclaAcima(int& Tecla)
{
    // With a list open the key is reported as handled here, so the base form's own treatment of it
    // does not run.
    if (ListaAberta())
        return true;
    return TFrmBasico::TeclaAcima(Tecla);
}

void TFConfCredito::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // A show event comes again whenever the dialog is hidden and shown; running FormShow again
    // would replace what the user typed with the stored accounts.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}
