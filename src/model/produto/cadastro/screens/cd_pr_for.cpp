/*
 * Maintains the list of suppliers and supplier references attached to one product: inclusion,
 * alteration, consultation, exclusion and search. Opcao holds the mode as one letter and is empty
 * when idle; with DadosMostrados and ControleGrade it decides what PexecutaOpcao enables, what the
 * product field loads and what PGravaDados writes. The grid is the working copy: rows are checked
 * in place through bo_ and reach storage only as one list for the whole product. Set Opcao before
 * calling PexecutaOpcao; PHabilitaOpcao resets the mode, the flags and the fields.
 */
#include "model/produto/cadastro/screens/cd_pr_for.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/lista_generica.h"
#include "core/sessao/screens/nivel_acesso_form.h"
#include "core/screens/rotinas_tela.h"
#include "core/texto/preenchimento.h"
#include "model/produto/fornecedores/relacao_fornecedores_bo.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/cadastro/screens/pesquisa_fornecedor.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Gives the registered function that supplies the product open in the register. It may be unset,
// so showEvent tests it before calling it.
const Registro<TFCdPrFor::FonteCadastro>::Valor& fonteCadastro()
{
    return Registro<TFCdPrFor::FonteCadastro>::atual();
}

// The supplier code takes six characters, the supplier's reference sixty;
// the name is never typed.
class DelegadoFornecedor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        // With a null editor the view opens nothing for this cell, whatever edit triggers are on.
        if (Indice.column() == TFCdPrFor::ColNome)
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(Pai, Opcao, Indice);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            if (Indice.column() == TFCdPrFor::ColFornecedor)
                edit->setMaxLength(6);
            else if (Indice.column() == TFCdPrFor::ColReferencia)
                edit->setMaxLength(60);
        }
        return editor;
    }
};

}  // namespace

// Builds the widgets and leaves the product field and the grid disabled. The idle state depends on
// the access level and is set later, by the first showEvent.
TFCdPrFor::TFCdPrFor(QWidget* Pai) : TFrmChildBasico(Pai), bo_(std::make_unique<TRelacaoFornecedoresBO>(dbMovanta::atual()))
{
    setObjectName(QStringLiteral("FCdPrFor"));
    setWindowTitle(QStringLiteral("Cadastro de Relação de Fornecedores"));

    CodProd = new QLineEdit(this);
    CodProd->setObjectName(QStringLiteral("CodProd"));
    CodProd->setMaxLength(20);
    MostraProduto = new QLineEdit(this);
    MostraProduto->setObjectName(QStringLiteral("MostraProduto"));
    MostraProduto->setReadOnly(true);
    MostraProduto->setFocusPolicy(Qt::NoFocus);

    // The grid starts with one row and is kept from dropping to zero, so there is a row for the
    // cursor to stand on.
    GridFornecedor = new QTableWidget(1, 5, this);
    GridFornecedor->setObjectName(QStringLiteral("GridFornecedor"));
    // The view does not take ownership of a delegate; the grid is made its parent so that it is
    // freed with it.
    GridFornecedor->setItemDelegate(new DelegadoFornecedor(GridFornecedor));
    GridFornecedor->verticalHeader()->hide();
    // One pixel wide rather than removed: the column carries the principal supplier flag that
    // validation, row exclusion and saving read.
    GridFornecedor->setColumnWidth(ColPrincipal, 1);
    GridFornecedor->setColumnWidth(ColFornecedor, 71);
    GridFornecedor->setColumnWidth(ColNome, 299);
    GridFornecedor->setColumnWidth(ColReferencia, 100);
    // The filter catches Insert and Delete sent to the grid itself. While a cell is being typed
    // in, Delete goes to its editor and erases text, not the row.
    GridFornecedor->installEventFilter(this);

    lbExcluir = new QLabel(QStringLiteral("Para excluir um registro tecle <delete>"), this);
    lbExcluir->setObjectName(QStringLiteral("lbExcluir"));
    lbExcluir->setStyleSheet(QStringLiteral("color: red"));

    BtInc = BotaoTela(this, "BtInc", QStringLiteral("Incluir"));
    BtInc->setToolTip(QStringLiteral("F2 - Inclusão"));
    BtAlt = BotaoTela(this, "BtAlt", QStringLiteral("Alterar"));
    BtAlt->setToolTip(QStringLiteral("F3 - Alteração"));
    BtConsulta = BotaoTela(this, "BtConsulta", QStringLiteral("Consultar"));
    BtConsulta->setToolTip(QStringLiteral("F5 - Consulta"));
    BtPesquisa = BotaoTela(this, "BtPesquisa", QStringLiteral("Pesquisar"));
    BtPesquisa->setToolTip(QStringLiteral("F8 - Pesquisa"));
    BtExcl = BotaoTela(this, "BtExcl", QStringLiteral("Excluir"));
    BtExcl->setToolTip(QStringLiteral("F4 - Exclusão"));
    BtOk = BotaoTela(this, "BtOk", QStringLiteral("Ok"));
    BtCancelar = BotaoTela(this, "BtCancelar", QStringLiteral("Cancelar"));
    BtSair = BotaoTela(this, "BtSair", QStringLiteral("Sair"));
    BtVoltar = BotaoTela(this, "BtVoltar", QStringLiteral("Voltar"));
    BtVoltar->hide();

    GridRelacao = new QTableWidget(0, 4, this);
    GridRelacao->setObjectName(QStringLiteral("GridRelacao"));
    // BtPesquisaClick fills the columns in this order, and GridRelacaoDblClick takes the product
    // code from column 0.
    GridRelacao->setHorizontalHeaderLabels({QStringLiteral("Cod. Produto"), QStringLiteral("Produto"),
                                            QStringLiteral("Cod. Fornec."), QStringLiteral("Fornecedor")});
    GridRelacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridRelacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridRelacao->hide();

    // Picker for the grade of one row. It stays hidden until TrazListaGrade has something to
    // offer.
    gbGrade = new QGroupBox(QStringLiteral("Grade"), this);
    gbGrade->setObjectName(QStringLiteral("gbGrade"));
    cmbGrade = new QComboBox(gbGrade);
    cmbGrade->setObjectName(QStringLiteral("cmbGrade"));
    btnOkGrade = BotaoTela(gbGrade, "btnOkGrade", QStringLiteral("Ok"));
    btnCancelGrade = BotaoTela(gbGrade, "btnCancelGrade", QStringLiteral("Cancelar"));
    auto* linhaGrade = new QHBoxLayout(gbGrade);
    linhaGrade->addWidget(cmbGrade, 1);
    linhaGrade->addWidget(btnOkGrade);
    linhaGrade->addWidget(btnCancelGrade);
    gbGrade->hide();

    BarraStatus = new QStatusBar(this);
    painelStatus_ = new QLabel(BarraStatus);
    BarraStatus->addWidget(painelStatus_, 1);

    auto* produto = new QHBoxLayout;
    produto->addWidget(new QLabel(QStringLiteral("Produto:"), this));
    produto->addWidget(CodProd, 1);
    produto->addWidget(MostraProduto, 4);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lbExcluir);
    botoes->addStretch();
    for (QPushButton* b : {BtInc, BtAlt, BtConsulta, BtPesquisa, BtExcl, BtOk, BtCancelar, BtSair, BtVoltar})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    // The window keeps the register's widths; the buttons share the row.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addLayout(produto);
    layout->addWidget(GridFornecedor, 1);
    layout->addWidget(GridRelacao, 1);
    layout->addWidget(gbGrade);
    layout->addLayout(botoes);
    layout->addWidget(BarraStatus);

    connect(BtInc, &QPushButton::clicked, this, &TFCdPrFor::BtIncClick);
    connect(BtAlt, &QPushButton::clicked, this, &TFCdPrFor::BtAltClick);
    connect(BtExcl, &QPushButton::clicked, this, &TFCdPrFor::BtExclClick);
    connect(BtConsulta, &QPushButton::clicked, this, &TFCdPrFor::BtConsultaClick);
    connect(BtPesquisa, &QPushButton::clicked, this, &TFCdPrFor::BtPesquisaClick);
    connect(BtOk, &QPushButton::clicked, this, &TFCdPrFor::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFCdPrFor::BtCancelarClick);
    connect(BtSair, &QPushButton::clicked, this, &TFCdPrFor::Fechar);
    connect(BtVoltar, &QPushButton::clicked, this, &TFCdPrFor::BtVoltarClick);
    connect(btnOkGrade, &QPushButton::clicked, this, &TFCdPrFor::btnOkGradeClick);
    connect(btnCancelGrade, &QPushButton::clicked, this, &TFCdPrFor::btnCancelGradeClick);
    connect(GridRelacao, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { GridRelacaoDblClick(l); });

    CodProd->setEnabled(false);
    GridFornecedor->setEnabled(false);
    modoGrade(false);
}

TFCdPrFor::~TFCdPrFor() = default;

// --- Small grid helpers ---------------------------------------------------

QString TFCdPrFor::celula(int Linha, int Coluna) const
{
    // A cell that never received an item reads as empty text, so callers need no null test.
    const QTableWidgetItem* item = GridFornecedor->item(Linha, Coluna);
    return item ? item->text() : QString();
}

// Writes a cell, creating its item on first use. The name column loses its editable flag at that
// moment and keeps it off through later writes.
void TFCdPrFor::defineCelula(int Linha, int Coluna, const QString& Texto)
{
    QTableWidgetItem* item = GridFornecedor->item(Linha, Coluna);
    if (!item) {
        item = new QTableWidgetItem;
        if (Coluna == ColNome)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        GridFornecedor->setItem(Linha, Coluna, item);
    }
    item->setText(Texto);
}

// AteColuna is included in the range. Missing items are created on the way, so each cleared cell
// has one afterwards.
void TFCdPrFor::limparLinha(int Linha, int AteColuna)
{
    for (int c = 0; c <= AteColuna; ++c)
        defineCelula(Linha, c, {});
}

// The old row count is the index of the new row: with 3 rows, the one added is row 3.
void TFCdPrFor::acrescentarLinha()
{
    const int n = GridFornecedor->rowCount();
    GridFornecedor->setRowCount(n + 1);
    limparLinha(n, ColGrade);
}

// The only remaining row is emptied instead of removed, which keeps the grid at one row or more.
void TFCdPrFor::removerLinha(int Linha)
{
    if (GridFornecedor->rowCount() > 1)
        GridFornecedor->removeRow(Linha);
    else
        limparLinha(0, ColGrade);
}

void TFCdPrFor::irPara(int Linha, int Coluna)
{
    GridFornecedor->setCurrentCell(Linha, Coluna);
}

// Looks at the last row alone. Callers use it to append a blank row only when the last one is
// already taken.
bool TFCdPrFor::ultimaTemFornecedor() const
{
    return !celula(GridFornecedor->rowCount() - 1, ColFornecedor).trimmed().isEmpty();
}

bool TFCdPrFor::gridAtivo() const
{
    // A cell editor is a descendant of the grid, so typing in a cell counts as being in the grid
    // too.
    const QWidget* foco = focusWidget();
    return foco && (foco == GridFornecedor || GridFornecedor->isAncestorOf(foco));
}

// Governs only how the user can open an editor. defineCelula still writes with editing off, and
// whether the grid is enabled is a separate matter.
void TFCdPrFor::habilitaEdicao(bool Liga)
{
    GridFornecedor->setEditTriggers(Liga ? QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                                               QAbstractItemView::EditKeyPressed
                                         : QAbstractItemView::NoEditTriggers);
}

void TFCdPrFor::modoGrade(bool Liga)
{
    // The grade column shows only where grades are controlled for the
    // product; the window widens to take it.
    GridFornecedor->setColumnHidden(ColGrade, !Liga);
    // This changes the layout only. Callers keep it in step with ControleGrade, which it neither
    // reads nor sets.
    GridFornecedor->setColumnWidth(ColGrade, Liga ? 150 : 0);
    GridFornecedor->setFixedWidth(Liga ? 640 : 493);
    MostraProduto->setFixedWidth(Liga ? 470 : 391);
    setFixedWidth(Liga ? LarguraGrade : LarguraNormal);
}

// Touches visibility and not the enabled state. BtVoltar, GridRelacao, lbExcluir and gbGrade are
// outside the list, so callers show or hide them themselves.
void TFCdPrFor::mostrarControles(bool Mostrar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{CodProd, MostraProduto, GridFornecedor, BtInc, BtAlt, BtExcl,
                                                      BtConsulta, BtPesquisa, BtOk, BtCancelar, BtSair})
        w->setVisible(Mostrar);
}

void TFCdPrFor::defineStatus(const QString& Texto)
{
    painelStatus_->setText(Texto);
}

QString TFCdPrFor::Status() const
{
    return painelStatus_->text();
}

int TFCdPrFor::tipoGradeProduto()
{
    return bo_->TipoGrade(CodProd->text());
}

// --- Idle state and modes -------------------------------------------------------

void TFCdPrFor::PHabilitaOpcao()
{
    DadosMostrados = false;
    Opcao.clear();
    // Must be false before PCamposLimpa runs, since that method goes back to the narrow layout
    // only when grades are not controlled.
    ControleGrade = false;
    okPressionado_ = false;
    PCamposLimpa();
    mostrarControles(true);
    GridRelacao->hide();
    BtVoltar->hide();
    CodProd->setEnabled(false);
    habilitaEdicao(false);
    BtOk->setEnabled(false);
    gbGrade->hide();
    FNivelAcesso(this, nivel_);
    // Level 3 opens all five operations, level 2 loses exclusion, and level 1 keeps just
    // consultation and search. Any other value passes by this block and leaves the buttons as they
    // were.
    if (nivel_ == QLatin1String("3") || nivel_ == QLatin1String("2") || nivel_ == QLatin1String("1")) {
        const bool altera = nivel_ != QLatin1String("1");
        BtInc->setEnabled(altera);
        BtAlt->setEnabled(altera);
        BtExcl->setEnabled(nivel_ == QLatin1String("3"));
        BtConsulta->setEnabled(true);
        BtPesquisa->setEnabled(true);
    }
}

void TFCdPrFor::PCamposLimpa()
{
    // Empties the grid down to one blank row and clears the product. Opcao and DadosMostrados are
    // left alone, so callers that stay in a mode reset DadosMostrados themselves.
    GridFornecedor->clearContents();
    GridFornecedor->setRowCount(1);
    limparLinha(0, ColGrade);
    GridFornecedor->setHorizontalHeaderLabels({QString(), QStringLiteral("Cód. Forn."), QStringLiteral("Descrição"),
                                               QStringLiteral("Referência"), QStringLiteral("Grade")});
    // With ControleGrade still on, the wide layout survives the clearing; the next product looked
    // up decides the layout again.
    if (!ControleGrade)
        modoGrade(false);
    irPara(0, ColPrincipal);
    CodProd->clear();
    MostraProduto->clear();
}

void TFCdPrFor::PexecutaOpcao()
{
    // Gives the user a blank row to type in. With three suppliers loaded in rows 0 to 2, row 3 is
    // added; PGravaDados drops it again if it stays blank.
    if (ultimaTemFornecedor())
        acrescentarLinha();
    irPara(0, ColFornecedor);
    // Turns Ok and Cancel on and sets the five operation buttons together. The modes that use it
    // pass false, so one operation has to end before another can be picked.
    const auto operacao = [this](bool Liga) {
        BtOk->setEnabled(true);
        BtCancelar->setEnabled(true);
        for (QPushButton* b : {BtInc, BtAlt, BtExcl, BtConsulta, BtPesquisa})
            b->setEnabled(Liga);
    };
    if (Opcao == QLatin1String("I")) {
        operacao(false);
        CodProd->setEnabled(true);
        habilitaEdicao(true);
        defineStatus(QStringLiteral("Inclusão"));
    } else if (Opcao == QLatin1String("A")) {
        operacao(false);
        habilitaEdicao(true);
        // Rows may already be on screen, for instance when alteration is picked during a
        // consultation. The grid then opens at once; otherwise a product code has to come first.
        if (DadosMostrados) {
            GridFornecedor->setEnabled(true);
            GridFornecedor->setFocus();
        } else {
            CodProd->setEnabled(true);
            PFocaControle(CodProd);
        }
        defineStatus(QStringLiteral("Alteração"));
    } else if (Opcao == QLatin1String("C")) {
        BtOk->setEnabled(true);
        BtCancelar->setEnabled(true);
        GridFornecedor->setEnabled(true);
        BtInc->setEnabled(false);
        // Consultation comes through here twice. The first pass, from the button, has no rows and
        // asks for a product; the second, from CodProdExit2 once they are loaded, offers
        // alteration and exclusion as far as the level allows.
        if (DadosMostrados) {
            BtAlt->setEnabled(nivel_ == QLatin1String("2") || nivel_ == QLatin1String("3"));
            BtExcl->setEnabled(nivel_ == QLatin1String("3"));
            CodProd->setEnabled(false);
            habilitaEdicao(false);
        } else {
            BtAlt->setEnabled(false);
            BtExcl->setEnabled(false);
            CodProd->setEnabled(true);
            PFocaControle(CodProd);
        }
        BtConsulta->setEnabled(false);
        BtPesquisa->setEnabled(false);
        defineStatus(QStringLiteral("Consulta"));
    } else if (Opcao == QLatin1String("E")) {
        operacao(false);
        defineStatus(QStringLiteral("Exclusão"));
        // With rows on screen the exclusion runs right away, and the screen goes idle whether the
        // user confirms or refuses. Without them the mode waits for a product, and PMOstraDados
        // does the work after loading it.
        if (DadosMostrados) {
            PGravaDados();
            BtCancelarClick();
        } else {
            CodProd->setEnabled(true);
            PFocaControle(CodProd);
        }
    } else if (Opcao == QLatin1String("P")) {
        // Viewing mode, set by showEvent while the register is itself in consultation: the
        // product, the grid and the buttons are all locked, BtSair included.
        CodProd->setEnabled(false);
        MostraProduto->setEnabled(false);
        GridFornecedor->setEnabled(false);
        for (QPushButton* b : {BtInc, BtOk, BtCancelar, BtConsulta, BtPesquisa, BtExcl, BtAlt, BtSair})
            b->setEnabled(false);
    }
}

void TFCdPrFor::BtIncClick()
{
    Opcao = QStringLiteral("I");
    PexecutaOpcao();
    lbExcluir->show();
    // The inclusion branch of PexecutaOpcao enables the product field but does not move the focus
    // there.
    PFocaControle(CodProd);
}

void TFCdPrFor::BtAltClick()
{
    Opcao = QStringLiteral("A");
    PexecutaOpcao();
    lbExcluir->show();
}

void TFCdPrFor::BtExclClick()
{
    Opcao = QStringLiteral("E");
    PexecutaOpcao();
}

void TFCdPrFor::BtConsultaClick()
{
    Opcao = QStringLiteral("C");
    PexecutaOpcao();
}

void TFCdPrFor::BtCancelarClick()
{
    gbGrade->hide();
    CodProd->setEnabled(false);
    GridFornecedor->setEnabled(false);
    PHabilitaOpcao();
    // PHabilitaOpcao does not itself set BtCancelar, the status text or lbExcluir, so the return
    // to idle is completed here.
    BtCancelar->setEnabled(false);
    defineStatus({});
    Opcao.clear();
    lbExcluir->hide();
}

// --- The product --------------------------------------------------------------------

void TFCdPrFor::CodProdExit2(bool PorEnter)
{
    // Resolves the product code and continues according to the mode: inclusion opens an empty
    // grid, the others load the stored rows. PorEnter is true only for the Enter key; calls made
    // by the screen itself pass false, so a blank code does not open the search. A refused product
    // is reported and its code cleared.
    CodProd->setEnabled(true);
    if (PorEnter && CodProd->text().trimmed().isEmpty()) {
        // The guarded pointer turns null if the dialog is destroyed while its modal loop runs, and
        // deleting null does nothing. The choice is read from ResultadoPesqProduto afterwards, not
        // from the dialog.
        QPointer<TFPesqProduto> pesquisa = new TFPesqProduto(this);
        dialogoModal::executar(*pesquisa);
        delete pesquisa.data();
        const TResultadoPesqProduto& escolhido = ResultadoPesqProduto();
        if (escolhido.CodProdPesq.isEmpty()) {
            PFocaControle(CodProd);
        } else {
            CodProd->setText(escolhido.CodProdPesq);
            MostraProduto->setText(escolhido.DescProdPesq);
        }
    }
    // Tested anew instead of in an else, so a code just chosen in the search goes through the same
    // checks as a typed one.
    if (!CodProd->text().trimmed().isEmpty()) {
        // The field takes the code that CodigoProduto returns, because the lookups and the saving
        // that follow read the code from the field.
        CodProd->setText(TRelacaoFornecedoresBO::CodigoProduto(TFrmBasico::ConexaoPrincipal(), CodProd->text()));
        const auto produto = bo_->RetornaProduto(CodProd->text());
        // ControleGrade receives the lookup result before it is tested, so it has to accept an
        // empty one. The layout is thus already switched when one of the alerts below appears.
        ControleGrade = TRelacaoFornecedoresBO::ControleGrade(produto);
        modoGrade(ControleGrade);
        if (!produto) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Código não cadastrado."));
            CodProd->clear();
            PFocaControle(CodProd);
            return;
        }
        if (produto->Ativo == QLatin1String("N")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Produto desativado."));
            CodProd->clear();
            PFocaControle(CodProd);
            return;
        }
        if (produto->ProdBloqueado == QLatin1String("S")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Produto bloqueado para movimentação."));
            CodProd->clear();
            PFocaControle(CodProd);
            return;
        }
        MostraProduto->setText(produto->Descricao);
        if (Opcao == QLatin1String("I")) {
            // Inclusion is for products without a relation. An existing one is refused here, and
            // alteration is the mode that loads its rows.
            if (bo_->ExisteRelacao(CodProd->text())) {
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Já existe uma relação de fornecedores cadastrada para este produto."));
                CodProd->clear();
                MostraProduto->clear();
                PFocaControle(CodProd);
                return;
            }
            GridFornecedor->setEnabled(true);
            GridFornecedor->setFocus();
        } else {
            PMOstraDados();
            // An empty code here means that PMOstraDados found no rows or has just finished an
            // exclusion. It has already placed the focus, so nothing more is enabled.
            if (CodProd->text().isEmpty())
                return;
        }
    }
    CodProd->setEnabled(true);
    GridFornecedor->setEnabled(!Opcao.isEmpty());
    // The mode is applied again now that the product is resolved: consultation can open the
    // buttons that depend on DadosMostrados, and viewing locks the screen.
    if (Opcao == QLatin1String("C") || Opcao == QLatin1String("P"))
        PexecutaOpcao();
}

// Loads the product's stored rows into the grid. When there are none it warns and clears the
// product code, which is how CodProdExit2 learns of it. In exclusion mode the loading goes
// straight on to the deletion.
void TFCdPrFor::PMOstraDados()
{
    const QList<TRelacaoFornecedoresBO::Linha> linhas = bo_->RetornaRelacoes(CodProd->text());
    GridFornecedor->setEnabled(!Opcao.isEmpty());
    GridFornecedor->clearContents();
    // Old rows go before the result is examined, so a product without a relation leaves one blank
    // row and not the previous product's suppliers.
    GridFornecedor->setRowCount(1);
    limparLinha(0, ColGrade);
    if (linhas.isEmpty()) {
        if (Opcao != QLatin1String("I")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não existe relação de fornecedores cadastrada para este produto."));
            CodProd->clear();
            MostraProduto->clear();
            PFocaControle(CodProd);
        }
        return;
    }
    GridFornecedor->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const TRelacaoFornecedoresBO::Linha& l = linhas[i];
        defineCelula(i, ColPrincipal, l.Relacao.GetPrincipal());
        defineCelula(i, ColFornecedor, l.Relacao.GetCodfornec());
        defineCelula(i, ColNome, l.NomeFornecedor);
        defineCelula(i, ColReferencia, l.Relacao.GetCodprodfornec());
        // The grade text is left out when the product does not control grades, so the hidden
        // column holds nothing.
        defineCelula(i, ColGrade, ControleGrade ? l.Grade : QString());
    }
    lbExcluir->show();
    irPara(0, ColFornecedor);
    if (Opcao == QLatin1String("C")) {
        CodProd->setEnabled(false);
        habilitaEdicao(false);
    }
    DadosMostrados = true;
    // The rows are shown first, then PGravaDados asks for confirmation. Clearing follows either
    // answer and empties the product code, so CodProdExit2 stops after this call.
    if (Opcao == QLatin1String("E")) {
        PGravaDados();
        PCamposLimpa();
        // The grid no longer shows the product's rows.
        DadosMostrados = false;
        PFocaControle(CodProd);
    }
}

// --- Rows -------------------------------------------------------------------------------

bool TFCdPrFor::FValidaFornecedor(int Linha)
{
    // A blank row counts as valid; otherwise the spare row at the end of the grid would block
    // saving.
    if (celula(Linha, ColFornecedor).trimmed().isEmpty())
        return true;
    // The formatted code is written back before anything else because the duplicate test compares
    // cell texts. The same supplier typed in two forms would otherwise pass as two.
    const QString codigo = FStrZero(celula(Linha, ColFornecedor), 6);
    defineCelula(Linha, ColFornecedor, codigo);
    for (int i = 0; i < GridFornecedor->rowCount(); ++i) {
        // A duplicate needs both supplier and reference to match. Supplier 000012 may appear with
        // references A and B, but a second row with A loses its reference; two rows of one
        // supplier with empty references clash as well. The grade takes no part.
        if (i != Linha && celula(i, ColFornecedor) == codigo &&
            celula(i, ColReferencia) == celula(Linha, ColReferencia)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Fornecedor e referência já cadastrados para este produto."));
            defineCelula(Linha, ColReferencia, {});
            return false;
        }
    }
    const auto fornecedor = bo_->Fornecedor(codigo);
    // Only "S" counts as active. A missing or inactive supplier has its row cleared, and the alert
    // tells which of the two it was.
    if (!fornecedor || fornecedor->GetAtivo() != QLatin1String("S")) {
        TMessageUtil::MostrarAlerta(fornecedor ? QStringLiteral("Fornecedor desativado.")
                                               : QStringLiteral("Fornecedor não cadastrado."));
        limparLinha(Linha, ControleGrade ? ColGrade : ColReferencia);
        return false;
    }
    const auto produto = bo_->RetornaProduto(CodProd->text());
    // The flag comes from the product record, not from the user: "S" when this supplier is the
    // product's principal one, "." otherwise. It is never left empty here, which lets BtOkClick
    // take an empty flag as a row not yet validated.
    defineCelula(Linha, ColPrincipal,
                 produto && produto->PrincipalFornec == codigo ? QStringLiteral("S") : QStringLiteral("."));
    defineCelula(Linha, ColNome, fornecedor->GetNome());
    return true;
}

// Asks bo_ whether the supplier's reference is already in use, giving it the current product as
// well. An empty reference is accepted without a lookup. When it is taken, the alert names the
// product holding it and only the reference cell is emptied, so supplier and name stay for another
// try.
bool TFCdPrFor::ReferenciaLivre(const QString& Referencia, const QString& Fornecedor, const QString& Produto,
                                int Linha)
{
    if (Referencia.isEmpty())
        return true;
    const auto usada = bo_->ReferenciaUsada(Referencia, Fornecedor, Produto);
    if (!usada)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("O produto ") + usada->Codprod + QStringLiteral(" - ") + usada->Descricao +
                                QStringLiteral(" já possui essa referência associada ao fornececor ") +
                                FStrZero(Fornecedor, 6) + QStringLiteral(" - ") + celula(Linha, ColNome) +
                                QStringLiteral("."));
    defineCelula(Linha, ColReferencia, {});
    return false;
}

bool TFCdPrFor::ValidaGrade(int Linha)
{
    // An empty grade opens the picker and returns false, because the answer arrives later through
    // btnOkGradeClick. LinhaGrade remembers the row it belongs to.
    if (celula(Linha, ColGrade).trimmed().isEmpty()) {
        LinhaGrade = Linha;
        TrazListaGrade();
        return false;
    }
    const int tipo = tipoGradeProduto();
    // Only the first four characters are looked up. The cell is then given the full text, and
    // PGravaDados cuts it to the same four when saving.
    const QString digitado = celula(Linha, ColGrade).left(4);
    const QString texto = bo_->TextoGrade(CodProd->text(), tipo, digitado);
    if (texto.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Grade informada não está amarrada ao produto!"));
        defineCelula(Linha, ColGrade, {});
        return false;
    }
    defineCelula(Linha, ColGrade, texto);
    return true;
}

void TFCdPrFor::TrazListaGrade()
{
    try {
        cmbGrade->clear();
        const int tipo = tipoGradeProduto();
        // The second argument is true for types above 2: type 3 passes true, type 2 passes false.
        const QStringList textos = bo_->GradesAtivas(CodProd->text(), tipo > 2);
        // With no active grades or with type 0 the picker stays hidden, and the cell is left
        // empty.
        if (!textos.isEmpty() && tipo != 0) {
            cmbGrade->addItems(textos);
            cmbGrade->setCurrentIndex(0);
            gbGrade->show();
            cmbGrade->setFocus();
        }
        TfrmListaGenerica::Destruir();
    } catch (const std::exception& e) {
        // The failure is raised again with the context in front and the original message kept
        // after it.
        throw Exception(QStringLiteral("Falha ao trazer lista com Grade associadas: ") + MensagemDe(e));
    }
}

void TFCdPrFor::btnOkGradeClick()
{
    // Writes to the remembered row, since the focus has been in the combo box. The cursor does not
    // advance; the next Enter in the grid validates the grade and moves on.
    defineCelula(LinhaGrade, ColGrade, cmbGrade->currentText());
    gbGrade->hide();
    GridFornecedor->setFocus();
}

void TFCdPrFor::btnCancelGradeClick()
{
    gbGrade->hide();
}

void TFCdPrFor::PExcluiNoGrid()
{
    // Removes the current row from the grid only; storage changes when the relation is saved. Rows
    // without a supplier are ignored.
    const int linha = GridFornecedor->currentRow();
    if (linha < 0 || celula(linha, ColFornecedor).trimmed().isEmpty())
        return;
    // Used when the row stays after all, to fill its name again from the supplier's record.
    const auto nomeDeVolta = [&] {
        if (const auto f = bo_->Fornecedor(celula(linha, ColFornecedor)))
            defineCelula(linha, ColNome, f->GetNome());
    };
    if (!TMessageUtil::Confirmar(QStringLiteral("Tem certeza que deseja excluir este registro?"))) {
        nomeDeVolta();
        return;
    }
    // The principal supplier has to stay in the relation, so a row flagged "S" is refused even
    // after the confirmation.
    if (celula(linha, ColPrincipal) == QLatin1String("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Principal fornecedor não pode ser excluído."));
        nomeDeVolta();
        return;
    }
    removerLinha(linha);
}

void TFCdPrFor::PEliminaLinhasVazias()
{
    // The index moves on only when a row is kept, because removing one brings the next into its
    // place. With A, blank, blank, B, index 1 is removed twice and then holds B. A single blank
    // row is left standing, so PGravaDados still has to skip it.
    for (int i = 0; i < GridFornecedor->rowCount();) {
        if (celula(i, ColFornecedor).trimmed().isEmpty() && GridFornecedor->rowCount() > 1)
            GridFornecedor->removeRow(i);
        else
            ++i;
    }
}

// Enter leads the user through a row: supplier, reference, then the grade when it is controlled,
// and on to another row. The cursor advances only after the checks for the current cell pass.
void TFCdPrFor::GridFornecedorEnter()
{
    // A cell being typed in is taken first.
    if (focusWidget() != GridFornecedor)
        GridFornecedor->setFocus();
    const int linha = GridFornecedor->currentRow();
    const int coluna = GridFornecedor->currentColumn();
    if (linha < 0)
        return;
    switch (coluna) {
    case ColFornecedor:
        if (celula(linha, ColFornecedor).trimmed().isEmpty()) {
            if (Opcao != QLatin1String("I") && Opcao != QLatin1String("A"))
                return;
            // Enter on an empty supplier cell opens the supplier search, in inclusion and
            // alteration only. The choice is validated at once and can still be refused; the
            // cursor stays, and the next Enter goes on to the reference.
            if (const auto escolhido = pesquisaFornecedor::abrir(true)) {
                defineCelula(linha, ColFornecedor, escolhido->CodFornec);
                defineCelula(linha, ColNome, escolhido->Nome);
                FValidaFornecedor(linha);
                BtOk->setEnabled(true);
            }
        } else if (FValidaFornecedor(linha)) {
            irPara(linha, celula(linha, ColFornecedor).isEmpty() ? ColFornecedor : ColReferencia);
        }
        break;
    case ColNome:
        if (!celula(linha, ColNome).isEmpty())
            irPara(linha, ColReferencia);
        break;
    case ColReferencia:
        // The reference is checked against other registrations first; a refusal there ends the
        // step before the supplier check and its own alerts.
        if (ReferenciaLivre(celula(linha, ColReferencia), celula(linha, ColFornecedor), CodProd->text(), linha) &&
            FValidaFornecedor(linha)) {
            if (ControleGrade) {
                irPara(linha, ColGrade);
            } else {
                // A last row that is still blank is used again. The cursor goes to the last row
                // and not to the next one: correcting row 0 of three filled rows leads to the new
                // row 3.
                if (ultimaTemFornecedor())
                    acrescentarLinha();
                irPara(GridFornecedor->rowCount() - 1, ColFornecedor);
            }
        }
        break;
    case ColGrade:
        LinhaGrade = linha;
        if (FValidaFornecedor(linha) && ValidaGrade(linha) && !celula(linha, ColGrade).trimmed().isEmpty()) {
            // From the last row a new one is needed, or row linha + 1 would not exist. From any
            // other row the cursor just goes down one.
            if (linha == GridFornecedor->rowCount() - 1)
                acrescentarLinha();
            irPara(linha + 1, ColFornecedor);
        }
        break;
    default:
        break;
    }
}

void TFCdPrFor::GridFornecedorInsert()
{
    const int ultima = GridFornecedor->rowCount() - 1;
    // A filled last row must be valid before another is opened; a blank one does not hold the
    // insertion back.
    if (ultimaTemFornecedor() && !FValidaFornecedor(ultima))
        return;
    acrescentarLinha();
    irPara(GridFornecedor->rowCount() - 1, ColFornecedor);
    limparLinha(GridFornecedor->rowCount() - 1, ColReferencia);
}

// --- Saving ---------------------------------------------------------------------------------

void TFCdPrFor::BtOkClick()
{
    lbExcluir->hide();
    gbGrade->hide();
    if (CodProd->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código do produto não pode ficar em branco."), CodProd);
        return;
    }
    // Ok saves nothing in consultation. It clears the screen and asks for the next product in the
    // same mode.
    if (Opcao == QLatin1String("C")) {
        PCamposLimpa();
        DadosMostrados = false;
        CodProd->setEnabled(true);
        PFocaControle(CodProd);
        return;
    }
    // From here on TeclaAcima may hand the key to the base form; PHabilitaOpcao resets the flag.
    okPressionado_ = true;
    // An empty flag marks a row that has not been through FValidaFornecedor, for example one typed
    // without Enter. The first row that fails stops the saving; blank rows pass.
    for (int i = 0; i < GridFornecedor->rowCount(); ++i)
        if (celula(i, ColPrincipal).isEmpty() && !FValidaFornecedor(i))
            return;
    if (Opcao == QLatin1String("I") || Opcao == QLatin1String("A")) {
        // A relation needs at least one supplier in inclusion and alteration; blank rows alone are
        // not saved as an empty relation.
        bool algum = false;
        for (int i = 0; i < GridFornecedor->rowCount() && !algum; ++i)
            algum = !celula(i, ColFornecedor).trimmed().isEmpty();
        if (!algum) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("É necessário incluir pelo menos um fornecedor para gravar a relação."));
            irPara(0, ColFornecedor);
            return;
        }
    }
    // Exclusion deletes as it is confirmed below: its mode is not applied
    // again, or it would delete twice.
    if (Opcao != QLatin1String("E"))
        PexecutaOpcao();
    // Must run before the resets below, because it reads the product code, the grid and
    // ControleGrade.
    PGravaDados();
    // Turned off before PCamposLimpa, so that the window goes back to its narrow layout. Opcao is
    // kept, and the next product can be entered in the same mode.
    ControleGrade = false;
    DadosMostrados = false;
    PCamposLimpa();
    CodProd->setEnabled(true);
    PFocaControle(CodProd);
}

// Hands the grid to bo_ as the product's complete list of suppliers. In exclusion the list stays
// empty, and a refused confirmation returns before anything is touched.
void TFCdPrFor::PGravaDados()
{
    if (Opcao == QLatin1String("E") &&
        !TMessageUtil::Confirmar(QStringLiteral("Tem certeza que deseja excluir o produto da relação de fornecedores?")))
        return;
    PEliminaLinhasVazias();
    QList<TRelprfo> linhas;
    if (Opcao == QLatin1String("I") || Opcao == QLatin1String("A")) {
        for (int i = 0; i < GridFornecedor->rowCount(); ++i) {
            // PEliminaLinhasVazias keeps one row even when it is blank, and that row must not be
            // stored.
            if (celula(i, ColFornecedor).trimmed().isEmpty())
                continue;
            TRelprfo r;
            r.SetCodprod(CodProd->text());
            r.SetCodfornec(celula(i, ColFornecedor));
            r.SetPrincipal(celula(i, ColPrincipal));
            r.SetCodprodfornec(celula(i, ColReferencia));
            // Only the four-character code is stored, not the text shown. Products without grade
            // control get no grade code set at all.
            if (ControleGrade)
                r.SetCodgrade(celula(i, ColGrade).left(4));
            linhas << r;
        }
    }
    bo_->GravaRelacoes(CodProd->text(), linhas);
}

// --- Search list ------------------------------------------------------------------------------

void TFCdPrFor::BtPesquisaClick()
{
    const QList<TRelacaoFornecedoresBO::LinhaPesquisa> linhas = bo_->ListaPesquisa();
    // With nothing to list, the screen returns to idle instead of showing an empty grid.
    if (linhas.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existem relações de fornecedores cadastradas."));
        PHabilitaOpcao();
        return;
    }
    // The list takes the place of the editing controls in the same window. Opcao is not changed,
    // so other code recognises the search by GridRelacao being visible.
    mostrarControles(false);
    lbExcluir->hide();
    BtVoltar->show();
    GridRelacao->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const auto& l = linhas[i];
        const QStringList celulas{l.Codprod, l.Descricao, l.Codfornec, l.Nome};
        // setItem takes ownership of the new item and deletes the one it replaces, so the list can
        // be filled again and again.
        for (int c = 0; c < celulas.size(); ++c)
            GridRelacao->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    GridRelacao->show();
    GridRelacao->setFocus();
    defineStatus(QStringLiteral("Pesquisa"));
}

void TFCdPrFor::GridRelacaoDblClick(int Linha)
{
    // The code is taken from the chosen row and then treated as if it had been typed in
    // consultation mode. Passing false to CodProdExit2 keeps the product search from opening.
    const QString codigo = GridRelacao->item(Linha, 0)->text();
    GridRelacao->hide();
    BtVoltar->hide();
    mostrarControles(true);
    Opcao = QStringLiteral("C");
    CodProd->setText(codigo);
    CodProdExit2(false);
}

void TFCdPrFor::BtVoltarClick()
{
    GridRelacao->hide();
    mostrarControles(true);
    BtVoltar->hide();
    // Leaving the list does the same as cancelling, so the buttons are set again according to the
    // access level.
    BtCancelarClick();
}

// --- Keys and show ------------------------------------------------------------------------------

bool TFCdPrFor::TeclaF2(int& Tecla)
{
    // The shortcut obeys the state of its button, which is hidden while the search list is open.
    // The key is consumed even when nothing runs. The other function keys below work alike.
    if (BtInc->isEnabled() && BtInc->isVisible())
        BtIncClick();
    Tecla = 0;
    return true;
}

bool TFCdPrFor::TeclaF3(int& Tecla)
{
    if (BtAlt->isEnabled() && BtAlt->isVisible())
        BtAltClick();
    Tecla = 0;
    return true;
}

bool TFCdPrFor::TeclaF4(int& Tecla)
{
    if (BtExcl->isEnabled() && BtExcl->isVisible())
        BtExclClick();
    Tecla = 0;
    return true;
}

bool TFCdPrFor::TeclaF5(int& Tecla)
{
    if (BtConsulta->isEnabled() && BtConsulta->isVisible())
        BtConsultaClick();
    Tecla = 0;
    return true;
}

bool TFCdPrFor::TeclaF8(int& Tecla)
{
    // BtPesquisa is hidden while its list is on screen, so F8 does not fill the list a second
    // time.
    if (BtPesquisa->isEnabled() && BtPesquisa->isVisible())
        BtPesquisaClick();
    Tecla = 0;
    return true;
}

bool TFCdPrFor::TeclaEnter(int& Tecla)
{
    // Tested first, and true for an open cell editor as well, so Enter in a cell moves through the
    // row and not through the form's controls.
    if (gridAtivo()) {
        GridFornecedorEnter();
        Tecla = 0;
        return true;
    }
    if (focusWidget() == CodProd) {
        CodProdExit2(true);
        // Focus still on a filled product field means that the code was accepted but no step moved
        // the focus. Inclusion is left out because CodProdExit2 sends it to the grid itself.
        if (focusWidget() == CodProd && !CodProd->text().isEmpty() && Opcao != QLatin1String("I"))
            FocaProximo(true);
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

bool TFCdPrFor::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    // Escape goes back one level at a time: list, operation, window. The list comes first because
    // the search leaves Opcao empty, and the last branch would close the window.
    if (GridRelacao->isVisible())
        BtVoltarClick();
    else if (!Opcao.isEmpty())
        BtCancelarClick();
    else {
        lbExcluir->hide();
        gbGrade->hide();
        Fechar();
    }
    return true;
}

bool TFCdPrFor::TeclaAcima(int& Tecla)
{
    // The key is swallowed in the grid, while the list is visible and until Ok has been pressed in
    // the current operation. Only after that does the base form receive it.
    if (gridAtivo() || GridRelacao->isVisible() || !okPressionado_) {
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaAcima(Tecla);
}

bool TFCdPrFor::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridFornecedor && Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        // Returning true ends the event here, so the table does not act on the key as well.
        if (tecla == Qt::Key_Insert) {
            GridFornecedorInsert();
            return true;
        }
        if (tecla == Qt::Key_Delete) {
            PExcluiNoGrid();
            return true;
        }
    }
    if (Objeto == GridFornecedor && Evento->type() == QEvent::MouseButtonPress && gbGrade->isVisible())
        return true;
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

void TFCdPrFor::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Show events come again whenever the window is hidden and shown; the setup below must run
    // once, or it would wipe what the user was doing.
    if (mostrado_)
        return;
    mostrado_ = true;
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    // Clears Opcao and the product field, so it has to come before the register's values are put
    // in.
    PHabilitaOpcao();
    if (fonteCadastro()) {
        // The source may return nothing. The screen then starts without a product and without a
        // mode.
        if (const auto cadastro = fonteCadastro()()) {
            CodProd->setText(cadastro->CodProd);
            if (cadastro->Consultando)
                Opcao = QStringLiteral("P");
        }
    }
    // With a product from the register this checks it and loads its suppliers. With a blank code
    // the false argument keeps the search closed, and only the product field is enabled.
    CodProdExit2(false);
    GridRelacao->hide();
}
