/*
 * Edits one product's CSOSN rows in memory and gives the caller a list only after OK. Exibir
 * creates the dialog, loads it through Carregar, runs it modally and then reads resultado_ and
 * lista_. The rows live in edicao_ and mostrarLinhas redraws the grid from them, so a grid row
 * index is also an index into Linhas(). The entry area works on one row at a time: CarregarLinha
 * switches modo_ to "A" and locks the grid, btnIncluirClick writes the entry back, and
 * limparEntrada followed by posEscrita returns to inclusion.
 */
#include "registers/taxes/screens/frm_csosn_por_produto.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "model/produto/comum/falha_produto.h"
#include "registers/taxes/screens/frm_filtro_csosn.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using TResultadoOk = TEdicaoCsosnProduto::TResultadoOk;

namespace {

// The order must match the header labels and the column count of 5, both written out by hand in
// the constructor.
enum ColunaCsosn { ColCsosnMarcador, ColCsosnCodigo, ColCsosnDescricao, ColCsosnOperacao, ColCsosnPessoa };

const QString kAbortarCsosn = u"Deseja realmente abortar esta operação?"_s;

}  // namespace

QString TFrmCSOSNPorProduto::AvisoCsosnDoPerfil()
{
    return u"O sistema está configurado para \"Considerar o CSOSN do Perfil de Imposto\" e este produto \r"
           u"está vinculado a um Perfil de Imposto, ao qual já contém em seu cadastro o CSOSN, \r"
           u"portanto não será possível vincular um CSOSN ao produto."_s;
}

// modo_ starts as "C" when the dialog is not editable and keeps that value, because limparEntrada
// changes it only when editavel_ is set. The button groups are filled by the grupo lambda, so
// limparEntrada can only run after both groups exist.
TFrmCSOSNPorProduto::TFrmCSOSNPorProduto(const QString& CodProd, bool Editavel, bool VinculadoPerfil, QWidget* Pai)
    : TFrmBasico(Pai),
      edicao_(std::make_unique<TEdicaoCsosnProduto>(TConexao::get()->GetConexao(), CodProd)),
      modo_(Editavel ? u"I"_s : u"C"_s),
      editavel_(Editavel),
      vinculado_(VinculadoPerfil)
{
    setObjectName(u"FrmCSOSNPorProduto"_s);
    setWindowTitle(u"CSOSN por Produto"_s);
    resize(720, 480);
    auto* raiz = new QVBoxLayout(this);

    auto* entrada = new QGridLayout;
    entrada->addWidget(new QLabel(u"CSOSN"_s, this), 0, 0);
    edtCsosn = new QLineEdit(this);
    edtCsosn->setObjectName(u"edtCsosn"_s);
    edtCsosn->setMaxLength(4);
    edtCsosn->setFixedWidth(70);
    // Empty text is accepted as well as one to four digits, so the edit can be left blank; a
    // shorter code is completed later by confereCodigo.
    edtCsosn->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_s), edtCsosn));
    edtCsosn->installEventFilter(this);
    entrada->addWidget(edtCsosn, 1, 0);
    edtDescricao = new QLineEdit(this);
    edtDescricao->setObjectName(u"edtDescricao"_s);
    edtDescricao->setReadOnly(true);
    edtDescricao->setFocusPolicy(Qt::NoFocus);
    entrada->addWidget(edtDescricao, 1, 1);
    chkPadrao = new QCheckBox(u"CSOSN padrão"_s, this);
    chkPadrao->setObjectName(u"chkPadrao"_s);
    entrada->addWidget(chkPadrao, 1, 2);
    raiz->addLayout(entrada);

    auto* grupos = new QHBoxLayout;
    // Builds a titled row of radio buttons and numbers them from 0 in the order given.
    // indicePessoa and indiceOperacao return these ids and SiglaPessoa and SiglaOperacao receive
    // them, so reordering the options changes what is stored: in the second group 0 is Estadual, 1
    // Interestadual and 2 Exterior.
    const auto grupo = [this, grupos](const char* Nome, const QString& Titulo, QButtonGroup*& Botoes,
                                      std::initializer_list<std::pair<const char*, QString>> Opcoes) {
        auto* g = new QGroupBox(Titulo, this);
        g->setObjectName(QLatin1String(Nome));
        auto* l = new QHBoxLayout(g);
        Botoes = new QButtonGroup(g);
        QList<QRadioButton*> criados;
        int i = 0;
        for (const auto& [nome, texto] : Opcoes) {
            auto* r = new QRadioButton(texto, g);
            r->setObjectName(QLatin1String(nome));
            Botoes->addButton(r, i++);
            l->addWidget(r);
            criados << r;
        }
        grupos->addWidget(g);
        return std::make_pair(g, criados);
    };
    auto [gPessoa, pessoas] = grupo("grpTipoPessoa", u"Tipo Pessoa"_s, pessoas_,
                                    {{"rbFisica", u"Física"_s}, {"rbJuridica", u"Jurídica"_s}});
    grpTipoPessoa = gPessoa;
    rbFisica = pessoas[0];
    rbJuridica = pessoas[1];
    auto [gOperacao, operacoes] = grupo("grpOperacao", u"Operação"_s, operacoes_,
                                        {{"rbEstadual", u"&A - Estadual"_s},
                                         {"rbInterestadual", u"&B - Interestadual"_s},
                                         {"rbExterior", u"&C - Exterior"_s}});
    grpOperacao = gOperacao;
    rbEstadual = operacoes[0];
    rbInterestadual = operacoes[1];
    rbExterior = operacoes[2];
    raiz->addLayout(grupos);

    auto* botoesEntrada = new QHBoxLayout;
    const auto botao = [this](QHBoxLayout* Linha, const char* Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, this);
        b->setObjectName(QLatin1String(Nome));
        // Without this QDialog could press one of the buttons when Enter is hit in another field,
        // competing with TeclaEnter.
        b->setAutoDefault(false);
        Linha->addWidget(b);
        return b;
    };
    btnIncluir = botao(botoesEntrada, "btnIncluir", u"Incluir (Alt + I)"_s);
    btnExcluir = botao(botoesEntrada, "btnExcluir", u"Excluir (Alt + E)"_s);
    btnLimpar = botao(botoesEntrada, "btnLimpar", u"Limpar (Alt + L)"_s);
    botoesEntrada->addStretch();
    raiz->addLayout(botoesEntrada);

    grdCsosn = new QTableWidget(0, 5, this);
    grdCsosn->setObjectName(u"grdCsosn"_s);
    grdCsosn->setHorizontalHeaderLabels({u"Padrão"_s, u"Código"_s, u"Descrição"_s, u"Operacao"_s, u"Pessoa"_s});
    grdCsosn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCsosn->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCsosn->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCsosn->verticalHeader()->hide();
    grdCsosn->horizontalHeader()->setSectionResizeMode(ColCsosnDescricao, QHeaderView::Stretch);
    grdCsosn->setColumnWidth(ColCsosnMarcador, 55);
    grdCsosn->setColumnWidth(ColCsosnCodigo, 60);
    grdCsosn->setColumnWidth(ColCsosnOperacao, 70);
    grdCsosn->setColumnWidth(ColCsosnPessoa, 60);
    // Tab leaves the grid instead of walking from cell to cell.
    grdCsosn->setTabKeyNavigation(false);
    grdCsosn->installEventFilter(this);
    raiz->addWidget(grdCsosn, 1);

    auto* botoesFim = new QHBoxLayout;
    botoesFim->addStretch();
    btnOk = botao(botoesFim, "btnOk", u"&Ok"_s);
    btnCancelar = botao(botoesFim, "btnCancelar", u"&Cancelar"_s);
    raiz->addLayout(botoesFim);
    auto* barra = new QStatusBar(this);
    barra->setObjectName(u"stbStatus"_s);
    barra->setSizeGripEnabled(false);
    lblStatus = new QLabel(barra);
    lblStatus->setObjectName(u"lblStatus"_s);
    barra->addWidget(lblStatus);
    raiz->addWidget(barra);

    // Exceptions must not escape a slot into Qt's event loop, so each handler connected here runs
    // inside a catch that shows the message and leaves the dialog open.
    const auto liga = [this](QPushButton* b, void (TFrmCSOSNPorProduto::*Acao)()) {
        connect(b, &QPushButton::clicked, this, [this, Acao] {
            try {
                (this->*Acao)();
            } catch (const std::exception& e) {
                TMessageUtil::MostrarErro(MensagemDe(e));
            }
        });
    };
    liga(btnIncluir, &TFrmCSOSNPorProduto::btnIncluirClick);
    liga(btnExcluir, &TFrmCSOSNPorProduto::btnExcluirClick);
    liga(btnLimpar, &TFrmCSOSNPorProduto::btnLimparClick);
    liga(btnOk, &TFrmCSOSNPorProduto::btnOkClick);
    // Rejecting directly skips ConfereOk and MontarLista, so Exibir returns false and leaves the
    // caller's list as it was.
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdCsosn, &QTableWidget::cellDoubleClicked, this, [this](int, int) { CarregarLinha(); });
    // textChanged also fires for clear() and setText(), so the description goes whenever the code
    // becomes empty, whether by typing or from code.
    connect(edtCsosn, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        if (Texto.isEmpty())
            edtDescricao->clear();
    });

    // Opened for consultation, only "&Cancelar" works.
    for (QWidget* w : {static_cast<QWidget*>(edtCsosn), static_cast<QWidget*>(grpTipoPessoa),
                       static_cast<QWidget*>(grpOperacao), static_cast<QWidget*>(btnIncluir),
                       static_cast<QWidget*>(btnLimpar), static_cast<QWidget*>(btnOk),
                       static_cast<QWidget*>(grdCsosn)})
        w->setEnabled(editavel_);
    // There is no loaded row yet; CarregarLinha enables this button and posEscrita or
    // btnLimparClick disables it again.
    btnExcluir->setEnabled(false);
    limparEntrada();
}

TFrmCSOSNPorProduto::~TFrmCSOSNPorProduto() = default;

bool TFrmCSOSNPorProduto::Exibir(std::unique_ptr<TColCSOSNPorProduto>& Lista, const QString& CodProd, bool Editavel,
                                 bool CarregarDoBanco, bool VinculadoPerfil)
{
    // The QPointer turns null if the dialog is destroyed while its modal loop runs, which the test
    // after executar relies on.
    QPointer<TFrmCSOSNPorProduto> f;
    try {
        f = new TFrmCSOSNPorProduto(CodProd, Editavel, VinculadoPerfil);
        // The dialog must outlive its own closing, because resultado_, lista_ and edicao_ are read
        // afterwards; it is deleted by hand below.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->Carregar(Lista.get(), CarregarDoBanco);
    } catch (const std::exception& e) {
        // If the constructor threw, f is still null and the delete does nothing. FalharComClasse
        // has to throw, since the code after this block dereferences f.
        delete f.data();
        produto::FalharComClasse(QString(), e);
    }
    const bool ok = dialogoModal::executar(*f) == QDialog::Accepted && f;
    if (ok) {
        // Acceptance comes from btnOkClick with one of two results. NovaLista moves the built list
        // into the caller's pointer. ListaDoChamador built none, so the caller's list stays when
        // edicao_ has shown rows and is dropped when it has not.
        if (f->resultado_ == TResultadoOk::NovaLista)
            Lista = std::move(f->lista_);
        else if (!f->edicao_->MostrouLinhas())
            Lista.reset();
    }
    delete f.data();
    return ok;
}

// When edicao_->Carregar returns true the default box starts disabled. Later its state is worked
// out again from TemPadrao by posEscrita, btnLimparClick and CarregarLinha.
void TFrmCSOSNPorProduto::Carregar(TColCSOSNPorProduto* Lista, bool CarregarDoBanco)
{
    const bool havia = edicao_->Carregar(Lista, CarregarDoBanco);
    mostrarLinhas();
    if (havia)
        chkPadrao->setEnabled(false);
}

void TFrmCSOSNPorProduto::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Resetting the entry then would throw away what the user had typed.
    if (Evento->spontaneous())
        return;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    const bool padrao = chkPadrao->isEnabled();
    limparEntrada();
    chkPadrao->setEnabled(padrao);
    btnCancelar->setEnabled(true);
    if (editavel_)
        edtCsosn->setFocus();
}

QString TFrmCSOSNPorProduto::Status() const
{
    return lblStatus->text();
}

void TFrmCSOSNPorProduto::status(const QString& Texto)
{
    lblStatus->setText(Texto);
}

int TFrmCSOSNPorProduto::indicePessoa() const
{
    // checkedId is -1 when no button is checked; that becomes 0, the first option.
    return qMax(0, pessoas_->checkedId());
}

int TFrmCSOSNPorProduto::indiceOperacao() const
{
    return qMax(0, operacoes_->checkedId());
}

// Rebuilds every row from edicao_, so it must run after each Gravar or Excluir to keep grid and
// list indexes equal.
void TFrmCSOSNPorProduto::mostrarLinhas()
{
    const auto& linhas = edicao_->Linhas();
    // Read before setRowCount, which can move the current row when the grid shrinks.
    const int atual = grdCsosn->currentRow();
    grdCsosn->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const auto& l = linhas[i];
        auto* marca = new QTableWidgetItem;
        // ItemIsUserCheckable is left out, so the check mark only displays the default and a click
        // cannot change it.
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(l.Padrao ? Qt::Checked : Qt::Unchecked);
        marca->setData(Qt::UserRole, l.Padrao ? u"S"_s : u"N"_s);
        // The table takes ownership of the new item and deletes the one it replaces.
        grdCsosn->setItem(i, ColCsosnMarcador, marca);
        grdCsosn->setItem(i, ColCsosnCodigo, new QTableWidgetItem(l.Codigo));
        grdCsosn->setItem(i, ColCsosnDescricao, new QTableWidgetItem(l.Descricao));
        grdCsosn->setItem(i, ColCsosnOperacao, new QTableWidgetItem(l.Operacao));
        grdCsosn->setItem(i, ColCsosnPessoa, new QTableWidgetItem(l.TipoPessoa));
    }
    // Keeps the selection at the same index, clamped to the rows that remain. With row 2 of three
    // current and one row deleted, qBound(0, 2, 1) gives 1; with nothing selected, -1 becomes 0.
    // An empty list selects nothing.
    if (!linhas.isEmpty())
        grdCsosn->setCurrentCell(qBound(0, atual, static_cast<int>(linhas.size()) - 1), ColCsosnCodigo);
}

// Resets the values, the mode and the loaded code, but not which controls are enabled. Callers
// that end an alteration must also unlock the grid, through posEscrita or as btnLimparClick does.
void TFrmCSOSNPorProduto::limparEntrada()
{
    edtCsosn->clear();
    edtDescricao->clear();
    chkPadrao->setChecked(false);
    rbFisica->setChecked(true);
    rbEstadual->setChecked(true);
    if (editavel_)
        modo_ = u"I"_s;
    codigoCarregado_.clear();
    status(u"Inclusão"_s);
}

bool TFrmCSOSNPorProduto::confereCodigo(bool Completar)
{
    QString codigo = edtCsosn->text().trimmed();
    // An empty edit counts as correct here because there is nothing to look up; callers that need
    // a code test for it themselves.
    if (codigo.isEmpty())
        return true;
    if (Completar) {
        codigo = TEdicaoCsosnProduto::Completo(codigo);
        edtCsosn->setText(codigo);
    }
    const auto descricao = edicao_->Descricao(codigo);
    if (!descricao) {
        // The alert takes the focus from the edit, and that FocusOut would make eventFilter look
        // the same code up again and open a second alert. The flag holds the lookup back until the
        // edit has been emptied and focused.
        conferindo_ = true;
        TMessageUtil::MostrarAlerta(u"CSOSN não cadastrado!"_s, edtCsosn);
        edtCsosn->clear();
        edtCsosn->setFocus();
        conferindo_ = false;
        return false;
    }
    edtDescricao->setText(*descricao);
    return true;
}

// Runs after edicao_ has changed, because TemPadrao must see the new rows. The default box is
// offered only while no row is the default, which keeps a second one from being marked.
void TFrmCSOSNPorProduto::posEscrita()
{
    btnOk->setEnabled(true);
    btnCancelar->setEnabled(true);
    grdCsosn->setEnabled(true);
    btnExcluir->setEnabled(false);
    status(u"Inclusão"_s);
    chkPadrao->setEnabled(!edicao_->TemPadrao());
}

// Serves inclusion and alteration alike; modo_ decides whether a new row is added or the grid's
// current row is rewritten.
void TFrmCSOSNPorProduto::btnIncluirClick()
{
    if (!btnIncluir->isEnabled())
        return;
    const QString codigo = edtCsosn->text().trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"CSOSN não pode ficar em branco."_s, edtCsosn);
        edtCsosn->setFocus();
        return;
    }
    // Whatever way the button is reached (Alt+I leaves the focus in the
    // edit), only a registered code is written.
    if (!confereCodigo(true))
        return;
    const int pessoa = indicePessoa();
    const int operacao = indiceOperacao();
    const bool alteracao = modo_ == u"A"_s;
    // -1 stands for a new row. In an alteration the current row is still the loaded one, because
    // CarregarLinha disabled the grid.
    const int atual = alteracao ? grdCsosn->currentRow() : -1;
    // codigo was read before confereCodigo completed the text in the edit, so it is completed
    // again here to compare with the loaded row's code.
    const bool inalterada = alteracao && TEdicaoCsosnProduto::Completo(codigo) == codigoCarregado_
                            && pessoa == pessoaCarregada_ && operacao == operacaoCarregada_;
    const QString siglaPessoa = TEdicaoCsosnProduto::SiglaPessoa(pessoa);
    const QString siglaOperacao = TEdicaoCsosnProduto::SiglaOperacao(operacao);
    // One person type and operation pair may hold a single row. Including a second Física and
    // Estadual row is refused even with a different code. A loaded row whose code and pair are
    // unchanged skips the test, so altering just its default mark goes through.
    if (!inalterada && edicao_->LinhaDoPar(siglaPessoa, siglaOperacao, atual) >= 0) {
        TMessageUtil::MostrarAlerta(u"Já existe um CSOSN informado para este produto, tipo de pessoa e operação."_s,
                                    edtCsosn);
        edtCsosn->clear();
        edtCsosn->setFocus();
        grdCsosn->setEnabled(true);
        return;
    }
    TEdicaoCsosnProduto::TLinha linha;
    linha.Codigo = codigo;
    linha.Descricao = edtDescricao->text();
    linha.TipoPessoa = siglaPessoa;
    linha.Operacao = siglaOperacao;
    linha.Padrao = chkPadrao->isChecked();
    edicao_->Gravar(atual, linha);
    mostrarLinhas();
    // mostrarLinhas keeps the earlier selection, so a new row, which is last in the grid, has to
    // be selected here.
    if (atual < 0)
        grdCsosn->setCurrentCell(grdCsosn->rowCount() - 1, ColCsosnCodigo);
    limparEntrada();
    posEscrita();
    edtCsosn->setFocus();
}

void TFrmCSOSNPorProduto::CarregarLinha()
{
    const int linha = grdCsosn->currentRow();
    // The grid is disabled during an alteration and in consultation, so this test stops a second
    // load from replacing the entry in progress and any load when the rows are only shown.
    if (!grdCsosn->isEnabled() || linha < 0 || linha >= edicao_->Linhas().size())
        return;
    const auto& l = edicao_->Linhas()[linha];
    modo_ = u"A"_s;
    status(u"Alteração"_s);
    edtCsosn->setText(l.Codigo);
    edtDescricao->setText(l.Descricao);
    // A negative index falls back to 0, because button() returns null for an id that is not in the
    // group.
    pessoas_->button(qMax(0, TEdicaoCsosnProduto::PessoaDaSigla(l.TipoPessoa)))->setChecked(true);
    operacoes_->button(qMax(0, TEdicaoCsosnProduto::OperacaoDaSigla(l.Operacao)))->setChecked(true);
    chkPadrao->setChecked(l.Padrao);
    // The box is open on the default row itself, so the mark can be removed, and on other rows
    // only while there is no default. If row 0 is the default, loading row 1 shows the box
    // disabled.
    chkPadrao->setEnabled(l.Padrao || !edicao_->TemPadrao());
    // Taken from the radio buttons after they are set, so a sign that fell back to 0 still
    // compares as unchanged in btnIncluirClick.
    codigoCarregado_ = l.Codigo;
    pessoaCarregada_ = indicePessoa();
    operacaoCarregada_ = indiceOperacao();
    btnExcluir->setEnabled(true);
    // btnIncluirClick writes to the grid's current row, so the selection must not move until the
    // alteration is written, deleted or cleared.
    grdCsosn->setEnabled(false);
    edtCsosn->setFocus();
}

// Does not test btnExcluir as the other handlers test their buttons: Delete on the grid calls it
// directly, also in inclusion mode when the button is disabled. The mode and a valid current row
// are the conditions.
void TFrmCSOSNPorProduto::btnExcluirClick()
{
    if (modo_ != u"I"_s && modo_ != u"A"_s)
        return;
    const int linha = grdCsosn->currentRow();
    if (linha < 0 || linha >= edicao_->Linhas().size())
        return;
    status(u"Exclusão"_s);
    // A default row is refused only when ConsiderarCSOSNPerfil is true and the product has no
    // linked profile; in the other combinations it can be deleted.
    if (edicao_->Linhas()[linha].Padrao && edicao_->ConsiderarCSOSNPerfil() && !vinculado_) {
        TMessageUtil::MostrarAlerta(u"CSOSN padrão, não poderá ser excluído."_s, edtCsosn);
        edtCsosn->setFocus();
        return;
    }
    if (TMessageUtil::Perguntar(u"Confirma exclusão do CSOSN?"_s)) {
        try {
            edicao_->Excluir(linha);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(u"Falha ao excluir o CSOSN do Produto.\r"_s + MensagemDe(e));
            // The entry and the mode stay as they were, so the user can try again.
            return;
        }
        mostrarLinhas();
        TMessageUtil::MostrarInformacao(u"Registro excluído com sucesso."_s);
    }
    // Also reached when the user answers no, which ends an alteration and unlocks the grid. After
    // the default row is deleted, posEscrita finds no default and opens the box again.
    limparEntrada();
    posEscrita();
}

// Leaves an alteration without writing it; the row in edicao_ keeps its earlier values.
void TFrmCSOSNPorProduto::btnLimparClick()
{
    if (!btnLimpar->isEnabled())
        return;
    limparEntrada();
    btnExcluir->setEnabled(false);
    grdCsosn->setEnabled(true);
    chkPadrao->setEnabled(!edicao_->TemPadrao());
    edtCsosn->setFocus();
}

void TFrmCSOSNPorProduto::btnOkClick()
{
    if (!btnOk->isEnabled())
        return;
    // Kept in a member because Exibir reads it after the dialog has closed.
    resultado_ = edicao_->ConfereOk(vinculado_);
    switch (resultado_) {
    case TResultadoOk::ListaDoChamador:
        // Accepts with lista_ still null; Exibir looks at resultado_ before it touches the list.
        TMessageUtil::MostrarAlerta(AvisoCsosnDoPerfil());
        accept();
        return;
    case TResultadoOk::SemLancamento:
    case TResultadoOk::SemPadrao:
        TMessageUtil::MostrarInformacao(resultado_ == TResultadoOk::SemLancamento
                                            ? u"Não existe lançamento de CSOSN para este produto."_s
                                            : u"Não existe CSOSN padrão"_s,
                                        edtCsosn);
        limparEntrada();
        edtCsosn->setFocus();
        return;
    case TResultadoOk::NovaLista:
        break;
    }
    try {
        // The list must exist before accept(), since Exibir moves it out. A failure here keeps the
        // dialog open with its rows.
        lista_ = edicao_->MontarLista();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Falha ao gravar o CSOSN.\r"_s + MensagemDe(e));
        return;
    }
    accept();
}

bool TFrmCSOSNPorProduto::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == edtCsosn) {
        // Zeroing the key marks it as handled, so Enter gets no further treatment.
        Tecla = 0;
        if (edtCsosn->text().trimmed().isEmpty()) {
            QString codigo;
            QString descricao;
            // Enter on an empty edit opens the search. Localizar overwrites both strings and
            // leaves them empty when nothing was chosen, in which case the focus stays on the
            // code.
            TFrmFiltroCSOSN::Localizar(TConexao::get()->GetConexao(), this, codigo, descricao);
            edtCsosn->setText(codigo);
            edtDescricao->setText(descricao);
            if (codigo.isEmpty())
                return false;
        } else if (!confereCodigo(true)) {
            return false;
        }
        FocaProximo(true);
        return false;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

// Consultation closes at once. Otherwise, after a yes, Esc goes one step at a time: with a code in
// the edit it only clears the entry, and a second Esc on the empty edit closes the dialog.
bool TFrmCSOSNPorProduto::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (modo_ != u"I"_s && modo_ != u"A"_s) {
        btnCancelar->click();
        return false;
    }
    if (!TMessageUtil::PerguntarPadraoNao(kAbortarCsosn, u"Confirmação"_s))
        return false;
    if (!edtCsosn->text().isEmpty()) {
        btnLimparClick();
        btnOk->setEnabled(true);
    } else {
        btnCancelar->click();
    }
    return false;
}

bool TFrmCSOSNPorProduto::FormKeyDown(QKeyEvent* Evento)
{
    // These three captions carry no "&" mnemonic, so Alt with the letter is matched here. The key
    // is consumed even when its button is disabled.
    if (Evento->modifiers() & Qt::AltModifier) {
        QPushButton* alvo = nullptr;
        switch (Evento->key()) {
        case Qt::Key_L:
            alvo = btnLimpar;
            break;
        case Qt::Key_E:
            alvo = btnExcluir;
            break;
        case Qt::Key_I:
            alvo = btnIncluir;
            break;
        default:
            break;
        }
        if (alvo) {
            if (alvo->isEnabled())
                alvo->click();
            return true;
        }
    }
    // Down outside the grid moves on once the grid stands on its last row.
    if (Evento->key() == Qt::Key_Down && Evento->modifiers() == Qt::NoModifier && focusWidget() != grdCsosn
        && grdCsosn->currentRow() >= grdCsosn->rowCount() - 1) {
        FocaProximo(true);
        return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

bool TFrmCSOSNPorProduto::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == grdCsosn && Evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(Evento);
        if (k->key() == Qt::Key_Delete) {
            // Ctrl+Delete is consumed without deleting anything.
            if (!(k->modifiers() & Qt::ControlModifier))
                btnExcluirClick();
            return true;
        }
        if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            CarregarLinha();
            return true;
        }
    }
    // Leaving the edit with a code looks it up as it stands.
    if (Objeto == edtCsosn && Evento->type() == QEvent::FocusOut && !conferindo_ && isVisible()
        && !edtCsosn->text().trimmed().isEmpty())
        confereCodigo(false);
    return TFrmBasico::eventFilter(Objeto, Evento);
}
