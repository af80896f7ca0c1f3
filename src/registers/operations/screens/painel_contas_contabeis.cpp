/*
 * Lets the user assign ledger accounts to an operation type, either one set for the whole company
 * or a list per branch, as fixed by porFilial_. Account edits are paired with combos by signals,
 * and the rules for accepting a branch or an account are asked of contas_, which also holds the
 * per-branch lines. The grid is a mere picture of those lines and is redrawn by MostraLinhas after
 * they change. Changing the branch text reloads the account combo and clears the account, so code
 * that sets both must set the branch first. AplicaTipo has to be called when the operation type or
 * the editing state changes, as it decides which group shows.
 */
#include "registers/operations/screens/painel_contas_contabeis.h"

#include "core/funcoes/message_util.h"
#include "core/screens/radio_group.h"
#include "core/texto/preenchimento.h"
#include "registers/operations/contas_filial_tipo_operacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QLineEdit* painelContasNovoEdit(int Tamanho, QWidget* Pai)
{
    auto* e = new QLineEdit(Pai);
    e->setMaxLength(Tamanho);
    // textEdited fires for user input but not for setText, so this does not call itself, and texts
    // set by code keep their case. setText moves the cursor to the end, hence the saved position,
    // which keeps typing in the middle of a code in place.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        }
    });
    return e;
}

// A lookup combo: the description shown, the code as its data.
void painelContasPreenche(QComboBox* Combo, const QList<QPair<QString, QString>>& Itens)
{
    Combo->clear();
    for (const auto& [codigo, texto] : Itens)
        Combo->addItem(texto, codigo);
    // Adding to an empty combo selects its first item; -1 leaves it without a choice until a code
    // is given.
    Combo->setCurrentIndex(-1);
}

void painelContasSeleciona(QComboBox* Combo, const QString& Chave)
{
    // findData returns -1 for an unknown code, so a half-typed or wrong code simply leaves the
    // combo without a choice.
    Combo->setCurrentIndex(Chave.isEmpty() ? -1 : Combo->findData(Chave));
}

const QString kPainelContasDica =
    u"Não existem contas contábeis cadastradas. Utilizar a opção Cadastros – Plano de contas contábeis - Manutenção "
    "de plano\r\nde contas contábeis, para efetuar a manutenção das contas. "_s;

}  // namespace

// Contas is kept as a bare pointer and used by later slots, so it must outlive the panel.
TPainelContasContabeis::TPainelContasContabeis(TContasFilialTipoOperacao* Contas, bool PorFilial, QWidget* Pai)
    : QWidget(Pai), contas_(Contas), porFilial_(PorFilial)
{
    setObjectName(u"PainelContasContabeis"_s);
    auto* layout = new QVBoxLayout(this);

    // One list, read once for branch "00", serves the three combos that are not tied to a branch.
    QList<QPair<QString, QString>> contas00;
    for (const operacoes::TContaPlano& c : contas_->ContasDaFilial(u"00"_s))
        contas00 << qMakePair(c.ContaAnal, c.Descricao + u" - "_s + c.ContaAnal);

    grpCtContabil = new QGroupBox(u" Conta Contábil "_s, this);
    grpCtContabil->setObjectName(u"grpCtContabil"_s);
    auto* lu = new QHBoxLayout(grpCtContabil);
    edtCtContabil = painelContasNovoEdit(20, grpCtContabil);
    edtCtContabil->setObjectName(u"edtCtContabil"_s);
    cmbCtContabil = new QComboBox(grpCtContabil);
    cmbCtContabil->setObjectName(u"cmbCtContabil"_s);
    cmbCtContabil->setToolTip(kPainelContasDica);
    painelContasPreenche(cmbCtContabil, contas00);
    auto* rotuloConta = new QLabel(u"Conta"_s, grpCtContabil);
    rotuloConta->setObjectName(u"lblContaContabil"_s);
    lu->addWidget(rotuloConta);
    lu->addWidget(edtCtContabil);
    lu->addWidget(cmbCtContabil, 1);
    layout->addWidget(grpCtContabil);

    grpCtCtbPadroes = new QGroupBox(u" Contas Contábeis - Revenda/Serviço "_s, this);
    grpCtCtbPadroes->setObjectName(u"grpCtCtbPadroes"_s);
    auto* lp = new QGridLayout(grpCtCtbPadroes);
    edtCtReceita = painelContasNovoEdit(20, grpCtCtbPadroes);
    edtCtReceita->setObjectName(u"edtCtReceita"_s);
    cmbCtReceita = new QComboBox(grpCtCtbPadroes);
    cmbCtReceita->setObjectName(u"cmbCtReceita"_s);
    edtCtDespesa = painelContasNovoEdit(20, grpCtCtbPadroes);
    edtCtDespesa->setObjectName(u"edtCtDespesa"_s);
    cmbCtDespesa = new QComboBox(grpCtCtbPadroes);
    cmbCtDespesa->setObjectName(u"cmbCtDespesa"_s);
    painelContasPreenche(cmbCtReceita, contas00);
    painelContasPreenche(cmbCtDespesa, contas00);
    lp->addWidget(new QLabel(u"Revenda"_s, grpCtCtbPadroes), 0, 0);
    lp->addWidget(edtCtReceita, 0, 1);
    lp->addWidget(cmbCtReceita, 0, 2);
    lp->addWidget(new QLabel(u"Serviço"_s, grpCtCtbPadroes), 1, 0);
    lp->addWidget(edtCtDespesa, 1, 1);
    lp->addWidget(cmbCtDespesa, 1, 2);
    lp->setColumnStretch(2, 1);
    layout->addWidget(grpCtCtbPadroes);

    grpContasPorFilial = new QGroupBox(u"Contas Contábeis Por Filial "_s, this);
    grpContasPorFilial->setObjectName(u"grpContasPorFilial"_s);
    auto* lf = new QGridLayout(grpContasPorFilial);
    edtFilial = painelContasNovoEdit(2, grpContasPorFilial);
    edtFilial->setObjectName(u"edtFilial"_s);
    cmbFiliais = new QComboBox(grpContasPorFilial);
    cmbFiliais->setObjectName(u"cmbFiliais"_s);
    rdgTipo = new TRadioGroup(u"Tipo"_s, {u"&Revenda"_s, u"&Serviço"_s}, 2, grpContasPorFilial);
    rdgTipo->setObjectName(u"rdgTipo"_s);
    rdgTipo->SetItemIndex(0);
    edtConta = painelContasNovoEdit(20, grpContasPorFilial);
    edtConta->setObjectName(u"edtConta"_s);
    cmbContaPorFilial = new QComboBox(grpContasPorFilial);
    cmbContaPorFilial->setObjectName(u"cmbContaPorFilial"_s);
    btnAdicionar = new QPushButton(u"&Adicionar"_s, grpContasPorFilial);
    btnAdicionar->setObjectName(u"btnAdicionar"_s);
    btnAdicionar->setEnabled(false);
    grdCtaCtbFilial = new QTableWidget(0, 5, grpContasPorFilial);
    grdCtaCtbFilial->setObjectName(u"grdCtaCtbFilial"_s);
    grdCtaCtbFilial->setHorizontalHeaderLabels({u"Filial"_s, u"Conta Contábil"_s, u"Descrição"_s, u"Tipo"_s,
                                                u"Limpar"_s});
    grdCtaCtbFilial->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCtaCtbFilial->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCtaCtbFilial->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    auto* rotuloFilial = new QLabel(u"Filial"_s, grpContasPorFilial);
    rotuloFilial->setObjectName(u"lblFilial"_s);
    lf->addWidget(rotuloFilial, 0, 0);
    lf->addWidget(edtFilial, 0, 1);
    lf->addWidget(cmbFiliais, 0, 2);
    lf->addWidget(rdgTipo, 0, 3, 2, 1);
    auto* rotuloContaFilial = new QLabel(u"Conta"_s, grpContasPorFilial);
    rotuloContaFilial->setObjectName(u"lblConta"_s);
    lf->addWidget(rotuloContaFilial, 1, 0);
    lf->addWidget(edtConta, 1, 1);
    lf->addWidget(cmbContaPorFilial, 1, 2);
    lf->addWidget(btnAdicionar, 1, 4);
    lf->addWidget(grdCtaCtbFilial, 2, 0, 1, 5);
    lf->setColumnStretch(2, 1);
    layout->addWidget(grpContasPorFilial);
    layout->addStretch();

    QList<QPair<QString, QString>> filiais;
    // The branches are read just in per-branch mode; otherwise the combo stays empty, as its group
    // is hidden.
    if (porFilial_)
        for (const operacoes::TFilialConta& f : contas_->FiliaisAtivas())
            filiais << qMakePair(f.CodEmpresa, f.NomeEmpresa + u" - "_s + f.CodEmpresa);
    painelContasPreenche(cmbFiliais, filiais);

    // The edits move their combos; picking in a combo fills its edit.
    const auto liga = [this](QLineEdit* Edit, QComboBox* Combo) {
        connect(Edit, &QLineEdit::textChanged, Combo,
                [Combo](const QString& t) { painelContasSeleciona(Combo, t.trimmed()); });
        connect(Combo, &QComboBox::activated, Edit, [Edit, Combo](int i) {
            if (i >= 0)
                Edit->setText(Combo->itemData(i).toString());
        });
        // The filter is what gives these edits their check on Enter; an edit added without liga
        // would not have it.
        Edit->installEventFilter(this);
    };
    liga(edtCtContabil, cmbCtContabil);
    liga(edtCtReceita, cmbCtReceita);
    liga(edtCtDespesa, cmbCtDespesa);
    liga(edtFilial, cmbFiliais);
    liga(edtConta, cmbContaPorFilial);
    // Connected for any change of the text, so setting the branch from code also reloads the
    // accounts.
    connect(edtFilial, &QLineEdit::textChanged, this, [this](const QString& t) { carregaContasDaFilial(t.trimmed()); });
    connect(edtConta, &QLineEdit::textChanged, this,
            [this](const QString& t) { btnAdicionar->setEnabled(!t.trimmed().isEmpty()); });
    connect(btnAdicionar, &QPushButton::clicked, this, &TPainelContasContabeis::adiciona);
    connect(grdCtaCtbFilial, &QTableWidget::cellClicked, this, [this](int Linha, int Coluna) {
        // Column 4 holds the "✕" cell, which acts as the delete button of its row.
        if (Coluna == 4)
            excluiLinha(Linha);
    });
    connect(grdCtaCtbFilial, &QTableWidget::cellDoubleClicked, this, [this](int Linha, int) {
        // The grid row indexes Linhas() directly, which holds because MostraLinhas writes line i
        // to row i and the grid is not sorted.
        const auto& l = contas_->Linhas().at(Linha);
        // The branch goes first: a change in it clears edtConta and reloads its combo, so in the
        // other order the account would be lost.
        edtFilial->setText(l.CodEmpresa);
        edtConta->setText(l.Conta);
        rdgTipo->SetItemIndex(l.Tipo == u"R"_s ? 0 : 1);
    });
    // Starts with no type and no editing, so the inputs stay disabled until the owner calls
    // AplicaTipo.
    AplicaTipo(QString(), false);
}

// Stores the type that ContaAnal and ContaServico later consult. Exactly one of the three groups
// is made visible: the per-branch one when porFilial_ is set, otherwise the Revenda/Serviço pair
// or the single account, depending on the type.
void TPainelContasContabeis::AplicaTipo(const QString& TipoOperacao, bool Editando)
{
    tipo_ = TipoOperacao;
    const bool revendaServico = TContasFilialTipoOperacao::TipoRevendaServico(TipoOperacao);
    grpContasPorFilial->setVisible(porFilial_);
    grpCtContabil->setVisible(!porFilial_ && !revendaServico);
    grpCtCtbPadroes->setVisible(!porFilial_ && revendaServico);
    rdgTipo->setVisible(revendaServico);
    grdCtaCtbFilial->setColumnHidden(3, !revendaServico);
    // With the choice hidden, a leftover Serviço selection must not linger, so it goes back to the
    // first option.
    if (!revendaServico)
        rdgTipo->SetItemIndex(0);
    // Types for which TipoSemContas holds keep the per-branch inputs locked even while editing.
    // The edits of the other two groups follow Editando alone.
    const bool editaveis = Editando && !TContasFilialTipoOperacao::TipoSemContas(TipoOperacao);
    for (QWidget* w : std::initializer_list<QWidget*>{edtFilial, cmbFiliais, edtConta, cmbContaPorFilial, rdgTipo,
                                                      grdCtaCtbFilial})
        w->setEnabled(editaveis);
    // Enabling needs a typed account as well, matching the rule in the textChanged connection.
    btnAdicionar->setEnabled(editaveis && !edtConta->text().trimmed().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{edtCtContabil, cmbCtContabil, edtCtReceita, cmbCtReceita,
                                                      edtCtDespesa, cmbCtDespesa})
        w->setEnabled(Editando);
}

// Rebuilds the cells from contas_, so it must run after each change there; a stale grid would make
// a click act on the wrong line. setItem deletes the item it replaces.
void TPainelContasContabeis::MostraLinhas()
{
    const auto& linhas = contas_->Linhas();
    grdCtaCtbFilial->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const auto& l = linhas.at(i);
        const QStringList celulas{l.CodEmpresa, l.Conta, l.Descricao, l.Tipo, u"✕"_s};
        for (int c = 0; c < celulas.size(); ++c)
            grdCtaCtbFilial->setItem(i, c, new QTableWidgetItem(celulas.at(c)));
    }
}

void TPainelContasContabeis::Limpa()
{
    // The lines are emptied before the redraw below, which then sets the grid to zero rows.
    contas_->Limpa();
    limpaEditores();
    edtCtContabil->clear();
    edtCtReceita->clear();
    edtCtDespesa->clear();
    MostraLinhas();
}

QString TPainelContasContabeis::ContaAnal() const
{
    // The field read depends on the type last given to AplicaTipo, so a type change without that
    // call would return the other group's text.
    return TContasFilialTipoOperacao::TipoRevendaServico(tipo_) ? edtCtReceita->text().trimmed()
                                                                : edtCtContabil->text().trimmed();
}

QString TPainelContasContabeis::ContaServico() const
{
    // Types without the Revenda/Serviço split have no service account, so the text left in the
    // hidden edit is not returned.
    return TContasFilialTipoOperacao::TipoRevendaServico(tipo_) ? edtCtDespesa->text().trimmed() : QString();
}

void TPainelContasContabeis::SetContas(const QString& ContaAnal, const QString& ContaServico)
{
    // The account goes to both the single and the Revenda edit, so the right text is there
    // whichever group AplicaTipo shows, before or after this call.
    edtCtContabil->setText(ContaAnal);
    edtCtReceita->setText(ContaAnal);
    edtCtDespesa->setText(ContaServico);
}

bool TPainelContasContabeis::ValidaContaUnica()
{
    return validaContaDoPar(edtCtContabil, cmbCtContabil);
}

// Checks the edit through contas_. A refusal warns, empties the edit and returns false; acceptance
// selects the returned code in the combo and leaves the typed text as it is.
bool TPainelContasContabeis::validaContaDoPar(QLineEdit* Edit, QComboBox* Combo)
{
    const TContaConferidaFilial r = contas_->ConfereContaUnica(Edit->text());
    if (!r.Aceita()) {
        TMessageUtil::MostrarAlerta(r.Recusa);
        Edit->clear();
        // The check may be requested from outside while the group is hidden or locked, and then
        // focus stays where it was.
        if (Edit->isEnabled() && Edit->isVisible())
            Edit->setFocus();
        return false;
    }
    painelContasSeleciona(Combo, r.Codigo);
    return true;
}

void TPainelContasContabeis::carregaContasDaFilial(const QString& CodEmpresa)
{
    QList<QPair<QString, QString>> itens;
    // Runs on each change of the branch text, so a half-typed code is looked up too. An empty
    // branch yields an empty account combo.
    if (!CodEmpresa.isEmpty())
        for (const operacoes::TContaPlano& c : contas_->ContasDaFilial(FStrZero(CodEmpresa, 2)))
            itens << qMakePair(c.ContaAnal, c.Descricao + u" - "_s + c.ContaAnal);
    // An account belongs to the branch it was chosen for, so it is dropped along with the old
    // list.
    edtConta->clear();
    painelContasPreenche(cmbContaPorFilial, itens);
}

bool TPainelContasContabeis::validaFilial()
{
    const TContaConferidaFilial r = contas_->ConfereFilial(edtFilial->text());
    if (!r.Aceita()) {
        TMessageUtil::MostrarAlerta(r.Recusa);
        edtFilial->clear();
        edtFilial->setFocus();
        return false;
    }
    // Writing the accepted code back fires textChanged, which clears the account; it is saved and
    // restored around the change. If "1" comes back as "01", the account already typed survives.
    // An unchanged code skips this.
    if (edtFilial->text() != r.Codigo) {
        const QString conta = edtConta->text();
        edtFilial->setText(r.Codigo);
        edtConta->setText(conta);
    }
    painelContasSeleciona(cmbFiliais, r.Codigo);
    return true;
}

bool TPainelContasContabeis::validaConta()
{
    const TContaConferidaFilial r = contas_->ConfereConta(edtFilial->text(), edtConta->text());
    if (r.Aceita()) {
        painelContasSeleciona(cmbContaPorFilial, r.Codigo);
        return true;
    }
    // With RecusaMuda set the account is refused without a message and the typed text stays; the
    // caller still gets false.
    if (!r.RecusaMuda) {
        TMessageUtil::MostrarAlerta(r.Recusa);
        edtConta->clear();
        edtConta->setFocus();
    }
    return false;
}

void TPainelContasContabeis::adiciona()
{
    // The branch is checked first because that may rewrite its code, which validaConta then reads.
    // The short circuit also avoids a second warning after a refused branch.
    if (!validaFilial() || !validaConta())
        return;
    const TContaConferidaFilial r =
        contas_->AdicionaConta(edtFilial->text(), edtConta->text(), rdgTipo->isVisible() && rdgTipo->ItemIndex() == 1);
    if (!r.Aceita()) {
        // On refusal the fields keep their contents, so the user can correct them and add again.
        TMessageUtil::MostrarAlerta(r.Recusa);
        return;
    }
    MostraLinhas();
    limpaEditores();
    edtFilial->setFocus();
}

void TPainelContasContabeis::excluiLinha(int Linha)
{
    contas_->ExcluiLinha(Linha);
    // Deleting shifts the lines that follow, so the rows are redrawn to match the new indexes. The
    // edits are cleared too, as they may hold the deleted line after a double click.
    MostraLinhas();
    limpaEditores();
}

void TPainelContasContabeis::limpaEditores()
{
    edtFilial->clear();
    edtConta->clear();
    // Clearing an edit that is already empty emits no textChanged, so the combos are reset
    // explicitly as well.
    cmbFiliais->setCurrentIndex(-1);
    cmbContaPorFilial->setCurrentIndex(-1);
    rdgTipo->SetItemIndex(0);
}

bool TPainelContasContabeis::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            auto* edit = qobject_cast<QLineEdit*>(Objeto);
            bool aceita = true;
            // Branch and account may be passed over empty with Enter, whereas the three
            // company-wide edits are checked even when empty.
            if (edit == edtFilial)
                aceita = edit->text().trimmed().isEmpty() || validaFilial();
            else if (edit == edtConta)
                aceita = edit->text().trimmed().isEmpty() || validaConta();
            else if (edit == edtCtContabil)
                aceita = validaContaDoPar(edtCtContabil, cmbCtContabil);
            else if (edit == edtCtReceita)
                aceita = validaContaDoPar(edtCtReceita, cmbCtReceita);
            else if (edit == edtCtDespesa)
                aceita = validaContaDoPar(edtCtDespesa, cmbCtDespesa);
            // A refused value keeps the focus from moving on, so the user stays at the field to
            // correct it.
            if (aceita && edit)
                focusNextChild();
            // Enter is consumed in both cases; otherwise it could travel up to the window and
            // trigger its own handling of the key.
            return true;
        }
    }
    return QWidget::eventFilter(Objeto, Evento);
}
