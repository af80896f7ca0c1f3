/*
 * Lets the user edit accounting-entry templates, while the list itself stays in the object behind
 * lancamentos_. Typing in a code edit updates the combo beside it, and picking in the combo writes
 * the code back into the edit. Enter in a code edit runs its check through eventFilter, and the
 * buttons repeat the account and history checks before they hand a copy of the fields to
 * lancamentos_. After each accepted change the grid is redrawn from that list, so a grid row and a
 * list position are the same number. The account combos depend on the branch and are reloaded by
 * reabreContas.
 */
#include "registers/operations/screens/painel_lancamentos_contabeis.h"

#include "core/funcoes/message_util.h"
#include "core/screens/radio_group.h"
#include "core/texto/preenchimento.h"
#include "registers/operations/lancamentos_contabeis_tipo_operacao.h"
#include "registers/operations/screens/cad_hist_ctb.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QLineEdit* painelLancEdit(const QString& Nome, int Tamanho, QWidget* Pai)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(Nome);
    e->setMaxLength(Tamanho);
    return e;
}

QComboBox* painelLancLista(const QString& Nome, QWidget* Pai)
{
    auto* c = new QComboBox(Pai);
    c->setObjectName(Nome);
    return c;
}

// An empty key deselects. So does a key that is not in the list, because findData then returns -1.
// Setting the index from code does not emit activated, so this never writes back into the edit.
void painelLancSeleciona(QComboBox* Combo, const QString& Chave)
{
    Combo->setCurrentIndex(Chave.isEmpty() ? -1 : Combo->findData(Chave));
}

// The order must match the cells built in MostraLinhas. The blank titles stand over the code
// columns and the named ones over the descriptions: column 1 holds the debit code without a title,
// and column 2 its description under "Conta Débito".
const QStringList& painelLancTitulos()
{
    static const QStringList titulos{u"CodEmpresa"_s, QString(),       u"Conta Débito"_s, QString(),
                                     u"Conta Crédito"_s, QString(),   u"Histórico"_s,   u"Fórmula"_s,
                                     u"Curinga 1"_s,  u"Curinga 2"_s, u"Curinga 3"_s,   u"Curinga 4"_s,
                                     u"Tipo Integr."_s};
    return titulos;
}

}  // namespace

TPainelLancamentosContabeis::TPainelLancamentosContabeis(TLancamentosContabeisTipoOperacao* Lancamentos,
                                                         QWidget* Pai)
    : QWidget(Pai), lancamentos_(Lancamentos)
{
    setObjectName(u"PainelLancamentosContabeis"_s);
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QGridLayout;
    layout->addLayout(campos);

    // Everything created here has the panel as its parent, which deletes it. The limits set the
    // longest code that can be typed, such as 2 characters for the branch and 5 for the history.
    CodEmpresa = painelLancEdit(u"CodEmpresa"_s, 2, this);
    MostraEmpresa = painelLancLista(u"MostraEmpresa"_s, this);
    ContaDeb = painelLancEdit(u"ContaDeb"_s, 20, this);
    MostraDebito = painelLancLista(u"MostraDebito"_s, this);
    ContaCred = painelLancEdit(u"ContaCred"_s, 20, this);
    MostraCredito = painelLancLista(u"MostraCredito"_s, this);
    CodigoHis = painelLancEdit(u"CodigoHis"_s, 5, this);
    MostraHistorico = painelLancLista(u"MostraHistorico"_s, this);
    BtHistoricoContabil = new QToolButton(this);
    BtHistoricoContabil->setObjectName(u"BtHistoricoContabil"_s);
    BtHistoricoContabil->setText(u"..."_s);
    BtHistoricoContabil->setToolTip(u"Incluir Histórico Contábil"_s);
    Formula = painelLancEdit(u"Formula"_s, 100, this);
    for (int i = 0; i < 4; ++i)
        FormulaHistPd[i] = painelLancEdit(u"FormulaHistPd%1"_s.arg(i + 1), 30, this);
    TipoIntegracao = painelLancLista(u"TipoIntegracao"_s, this);
    TipoIntegracao->addItems(TLancamentosContabeisTipoOperacao::TiposIntegracao());
    TipoIntegracao->setCurrentIndex(0);
    // The combo stays hidden but is still in use: campos() reads its index and mostraLinha
    // restores it.
    TipoIntegracao->setVisible(false);

    const auto rotulo = [this](const QString& Texto) { return new QLabel(Texto, this); };
    campos->addWidget(rotulo(u"Empresa"_s), 0, 0);
    campos->addWidget(CodEmpresa, 0, 1);
    campos->addWidget(MostraEmpresa, 0, 2, 1, 3);
    campos->addWidget(rotulo(u"Conta Débito"_s), 1, 0);
    campos->addWidget(ContaDeb, 1, 1);
    campos->addWidget(MostraDebito, 1, 2, 1, 3);
    campos->addWidget(rotulo(u"Conta Crédito"_s), 2, 0);
    campos->addWidget(ContaCred, 2, 1);
    campos->addWidget(MostraCredito, 2, 2, 1, 3);
    campos->addWidget(rotulo(u"Cód. Histórico"_s), 3, 0);
    campos->addWidget(CodigoHis, 3, 1);
    campos->addWidget(MostraHistorico, 3, 2, 1, 2);
    campos->addWidget(BtHistoricoContabil, 3, 4);
    campos->addWidget(rotulo(u"Fórmula"_s), 4, 0);
    campos->addWidget(Formula, 4, 1, 1, 4);
    auto* curingas = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        curingas->addWidget(rotulo(u"Curinga%1"_s.arg(i + 1)));
        curingas->addWidget(FormulaHistPd[i]);
    }
    campos->addLayout(curingas, 5, 0, 1, 5);
    campos->setColumnStretch(2, 1);

    auto* botoes = new QHBoxLayout;
    BtIncluiIntCon = new QPushButton(u"&Inclui"_s, this);
    BtIncluiIntCon->setObjectName(u"BtIncluiIntCon"_s);
    BtAlteraIntCon = new QPushButton(u"&Altera"_s, this);
    BtAlteraIntCon->setObjectName(u"BtAlteraIntCon"_s);
    BtExcluiIntCon = new QPushButton(u"&Exclui"_s, this);
    BtExcluiIntCon->setObjectName(u"BtExcluiIntCon"_s);
    botoes->addWidget(TipoIntegracao);
    botoes->addStretch();
    botoes->addWidget(BtIncluiIntCon);
    botoes->addWidget(BtAlteraIntCon);
    botoes->addWidget(BtExcluiIntCon);
    layout->addLayout(botoes);

    GridIntCon = new QTableWidget(1, 13, this);
    GridIntCon->setObjectName(u"GridIntCon"_s);
    GridIntCon->setHorizontalHeaderLabels(painelLancTitulos());
    GridIntCon->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridIntCon->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridIntCon->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(GridIntCon, 1);

    TpContabPosterior = new TRadioGroup(u"Na ausência de lançamentos parametrizados:"_s,
                                        {u"&Informar imediatamente as contas"_s,
                                         u"&Gera registro para contabilização futura"_s},
                                        2, this);
    TpContabPosterior->setObjectName(u"TpContabPosterior"_s);
    // The default is set before escolhaMudou is connected further down, so building the panel does
    // not write a choice into lancamentos_.
    TpContabPosterior->SetItemIndex(1);
    layout->addWidget(TpContabPosterior);

    // lancamentos_ is read already during construction, so it must be a valid object by then. The
    // code goes into the item data, which is what painelLancSeleciona searches.
    for (const operacoes::TFilialConta& f : lancamentos_->Filiais())
        MostraEmpresa->addItem(f.NomeEmpresa, f.CodEmpresa);
    // Adding the first item to an empty combo makes it current, so the selection has to be removed
    // afterwards.
    MostraEmpresa->setCurrentIndex(-1);
    for (const THistctb& h : lancamentos_->Historicos())
        MostraHistorico->addItem(h.GetDescricao(), h.GetCodigohis());
    MostraHistorico->setCurrentIndex(-1);
    reabreContas();

    // Typing a branch only selects its name. The account lists are reloaded later, when
    // ValidaEmpresa accepts the code.
    connect(CodEmpresa, &QLineEdit::textChanged, this,
            [this](const QString& t) { painelLancSeleciona(MostraEmpresa, t.trimmed()); });
    // Only text that reads as a whole number is looked up, in the form FStrZero gives it for width
    // 5. Anything else, an empty edit included, deselects the history.
    connect(CodigoHis, &QLineEdit::textChanged, this, [this](const QString& t) {
        bool ok = false;
        t.trimmed().toInt(&ok);
        painelLancSeleciona(MostraHistorico, ok ? FStrZero(t.trimmed(), 5) : QString());
    });
    // While an account is being typed no match is searched; only emptying the edit deselects the
    // combo. The match for a filled edit is made by validaConta, after the account has been
    // accepted.
    connect(ContaDeb, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            MostraDebito->setCurrentIndex(-1);
    });
    connect(ContaCred, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            MostraCredito->setCurrentIndex(-1);
    });
    // activated is emitted only when the user picks an item, so the selections made from code do
    // not come back through here. The four edits in these pairs are also the ones whose Enter key
    // the event filter handles.
    for (auto [edit, lista] : {std::pair{CodEmpresa, MostraEmpresa}, std::pair{ContaDeb, MostraDebito},
                               std::pair{ContaCred, MostraCredito}, std::pair{CodigoHis, MostraHistorico}}) {
        connect(lista, &QComboBox::activated, edit, [edit, lista](int i) {
            if (i >= 0)
                edit->setText(lista->itemData(i).toString());
        });
        edit->installEventFilter(this);
    }
    connect(BtHistoricoContabil, &QToolButton::clicked, this, [] { TCadHistCtb::Abrir(); });
    connect(BtIncluiIntCon, &QPushButton::clicked, this, &TPainelLancamentosContabeis::inclui);
    connect(BtAlteraIntCon, &QPushButton::clicked, this, &TPainelLancamentosContabeis::altera);
    connect(BtExcluiIntCon, &QPushButton::clicked, this, &TPainelLancamentosContabeis::exclui);
    connect(GridIntCon, &QTableWidget::cellClicked, this, [this](int Linha, int) { mostraLinha(Linha); });
    connect(TpContabPosterior, &TRadioGroup::escolhaMudou, this,
            [this](int Indice) { lancamentos_->SetTpContabPosterior(Indice); });
}

void TPainelLancamentosContabeis::reabreContas()
{
    // Fills one combo for the branch now in CodEmpresa. An account with description "Caixa",
    // ContaAnal "1.1.01" and ContaRedu 15 appears as "Caixa - 1.1.01" and is found by the key
    // "15". The list ends without a selection, so a caller that wants one must select again.
    const auto preenche = [this](QComboBox* Lista, bool Debito) {
        Lista->clear();
        for (const operacoes::TContaPlano& c : lancamentos_->Contas(Debito, CodEmpresa->text()))
            Lista->addItem(c.Descricao + u" - "_s + c.ContaAnal, QString::number(c.ContaRedu));
        Lista->setCurrentIndex(-1);
    };
    preenche(MostraDebito, true);
    preenche(MostraCredito, false);
}

void TPainelLancamentosContabeis::MostraLinhas()
{
    const auto& linhas = lancamentos_->Linhas();
    // With an empty list the loop below writes nothing, so without this call the cells of a
    // deleted entry would stay in the row that is always kept.
    GridIntCon->clearContents();
    // The title row stands in the header; one empty row when there is none.
    GridIntCon->setRowCount(std::max<int>(1, static_cast<int>(linhas.size())));
    // Entry i goes to row i. altera, exclui and mostraLinha use the row number directly as the
    // position in the list, so the grid must not be sorted or filtered on its own.
    for (int i = 0; i < linhas.size(); ++i) {
        const TLancamentoContabil& l = linhas.at(i);
        const QStringList celulas{l.CodEmpresa,    l.Debito,      l.DescricaoDebito, l.Credito,    l.DescricaoCredito,
                                  l.CodigoHis,     l.DescricaoHistorico, l.Formula,  l.Curinga[0], l.Curinga[1],
                                  l.Curinga[2],    l.Curinga[3],  l.TipoIntegracao};
        for (int c = 0; c < celulas.size(); ++c)
            GridIntCon->setItem(i, c, new QTableWidgetItem(celulas.at(c)));
    }
    TpContabPosterior->SetItemIndex(lancamentos_->TpContabPosterior());
}

void TPainelLancamentosContabeis::LimpaCampos()
{
    for (QLineEdit* e : {CodEmpresa, ContaDeb, ContaCred, CodigoHis, Formula})
        e->clear();
    for (QLineEdit* e : FormulaHistPd)
        e->clear();
    // Clearing an edit that is already empty emits no textChanged, so the account combos are
    // deselected explicitly.
    MostraDebito->setCurrentIndex(-1);
    MostraCredito->setCurrentIndex(-1);
    TipoIntegracao->setCurrentIndex(0);
}

bool TPainelLancamentosContabeis::recusa(const QString& Texto)
{
    TMessageUtil::MostrarAlerta(Texto);
    return false;
}

bool TPainelLancamentosContabeis::ValidaEmpresa()
{
    // A disabled or invisible editor is accepted without a check. Qt also reports a widget as
    // invisible while a parent is hidden, so this applies when the whole panel is not on screen.
    if (!CodEmpresa->isEnabled() || !CodEmpresa->isVisible())
        return true;
    const TContaConferidaFilial r = lancamentos_->ConfereFilial(CodEmpresa->text());
    if (!r.Aceita()) {
        recusa(r.Recusa);
        CodEmpresa->setFocus();
        CodEmpresa->clear();
        return false;
    }
    // The check may return the code in another form. If it returns "01" for a typed "1", the edit
    // takes "01", and the accounts below are then read with that code.
    if (!r.Codigo.isEmpty() && r.Codigo != CodEmpresa->text())
        CodEmpresa->setText(r.Codigo);
    // The accounts offered depend on the branch. Reloading deselects both combos but leaves the
    // codes typed in the account edits.
    reabreContas();
    return true;
}

bool TPainelLancamentosContabeis::validaConta(bool Debito)
{
    QLineEdit* edit = Debito ? ContaDeb : ContaCred;
    QComboBox* lista = Debito ? MostraDebito : MostraCredito;
    // The edit itself is normalized, not just a copy, because campos() later reads the text
    // straight from it.
    edit->setText(edit->text().trimmed().toUpper());
    const TContaConferidaFilial r = lancamentos_->ConfereConta(Debito, edit->text(), CodEmpresa->text());
    if (!r.Aceita()) {
        recusa(r.Recusa);
        edit->clear();
        edit->setFocus();
        return false;
    }
    // An account accepted without a description leaves the combo unselected. Otherwise the
    // returned code is searched among the ContaRedu keys.
    painelLancSeleciona(lista, r.Descricao.isEmpty() ? QString() : r.Codigo);
    return true;
}

bool TPainelLancamentosContabeis::validaHistorico()
{
    // No selection is needed after acceptance, because the textChanged handler already keeps
    // MostraHistorico in step with the code.
    const TContaConferidaFilial r = lancamentos_->ConfereHistorico(CodigoHis->text());
    if (!r.Aceita()) {
        recusa(r.Recusa);
        CodigoHis->clear();
        CodigoHis->setFocus();
        return false;
    }
    return true;
}

TCamposLancamento TPainelLancamentosContabeis::campos() const
{
    TCamposLancamento c;
    c.CodEmpresa = CodEmpresa->text();
    c.ContaDeb = ContaDeb->text();
    c.ContaCred = ContaCred->text();
    c.CodigoHis = CodigoHis->text();
    c.Formula = Formula->text();
    for (int i = 0; i < 4; ++i)
        c.Curinga[i] = FormulaHistPd[i]->text();
    // A combo without a selection reports -1, which is turned into 0, the first type.
    c.TipoIntegracao = std::max(0, TipoIntegracao->currentIndex());
    return c;
}

void TPainelLancamentosContabeis::inclui()
{
    // The checks stop at the first refusal, so the user sees one message and the focus stays on
    // that field. The branch check is not repeated here.
    if (!validaConta(true) || !validaConta(false) || !validaHistorico())
        return;
    // An empty answer means the entry was accepted; otherwise the text is the reason. On refusal
    // the fields are left filled, so the user can correct them.
    const QString r = lancamentos_->Inclui(campos());
    if (!r.isEmpty()) {
        recusa(r);
        return;
    }
    MostraLinhas();
    // The new entry is taken to be the last one in the list. Setting the current cell does not
    // emit cellClicked, so the fields are not filled again.
    GridIntCon->setCurrentCell(static_cast<int>(lancamentos_->Linhas().size()) - 1, 0);
    LimpaCampos();
    ContaDeb->setFocus();
}

void TPainelLancamentosContabeis::altera()
{
    if (!validaConta(true) || !validaConta(false) || !validaHistorico())
        return;
    // The row must be read before MostraLinhas redraws the grid. It is -1 when no cell is current,
    // and is passed on as it is.
    const QString r = lancamentos_->Altera(GridIntCon->currentRow(), campos());
    if (!r.isEmpty()) {
        recusa(r);
        return;
    }
    MostraLinhas();
    LimpaCampos();
    ContaDeb->setFocus();
}

void TPainelLancamentosContabeis::exclui()
{
    lancamentos_->Exclui(GridIntCon->currentRow());
    MostraLinhas();
    // Row 0 can always be selected, because MostraLinhas keeps one row even when the last entry is
    // gone.
    GridIntCon->setCurrentCell(0, 0);
    LimpaCampos();
    ContaDeb->setFocus();
}

void TPainelLancamentosContabeis::mostraLinha(int Linha)
{
    // Covers a click on the empty row shown when there are no entries.
    if (Linha < 0 || Linha >= lancamentos_->Linhas().size())
        return;
    const TCamposLancamento c = lancamentos_->Campos(Linha);
    const TLancamentoContabil& l = lancamentos_->Linhas().at(Linha);
    CodEmpresa->setText(c.CodEmpresa);
    ContaDeb->setText(c.ContaDeb);
    // The combo has to be selected here, since the textChanged handler only reacts to an emptied
    // account. The stored "*" is no key of the list and deselects.
    painelLancSeleciona(MostraDebito, l.Debito == u"*"_s ? QString() : l.Debito);
    ContaCred->setText(c.ContaCred);
    painelLancSeleciona(MostraCredito, l.Credito == u"*"_s ? QString() : l.Credito);
    CodigoHis->setText(c.CodigoHis);
    Formula->setText(c.Formula);
    for (int i = 0; i < 4; ++i)
        FormulaHistPd[i]->setText(c.Curinga[i]);
    TipoIntegracao->setCurrentIndex(c.TipoIntegracao);
}

bool TPainelLancamentosContabeis::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter moves to the next field only when the check accepts; after a refusal the focus
            // stays where the check put it. Returning true in both cases consumes the key, so
            // neither the edit nor a default button acts on it.
            bool aceita = true;
            if (Objeto == CodEmpresa)
                aceita = ValidaEmpresa();
            else if (Objeto == ContaDeb)
                aceita = validaConta(true);
            else if (Objeto == ContaCred)
                aceita = validaConta(false);
            else if (Objeto == CodigoHis)
                aceita = validaHistorico();
            if (aceita)
                focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(Objeto, Evento);
}
