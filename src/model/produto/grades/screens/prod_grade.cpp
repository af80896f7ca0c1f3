/*
 * Lets the user move grades between a list of available ones and a grid of those given to a
 * product, then copies the grid into the register's lists. FDefinirGrades builds the dialog,
 * Preparar fills the grid and then the list, and completed moves update both sides and set
 * pendente_, which makes closing ask about the changes. Once prepared, the grid has at least one
 * row: a lone blank row stands for no grade, and adding, removing and the button states rely on
 * that. BtOkClick turns rows into values keyed by grade code, and fechando_ tells closeEvent that
 * the outcome is already decided.
 */
#include "model/produto/grades/screens/prod_grade.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/produto/comum/validacao_gtin.h"
#include "model/produto/grades/grades_produto_bo.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/grades/screens/cadastro_produto_grade.h"
#include "model/produto/grades/screens/grade_tela.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The code, description and active mark cannot be typed over: the code is the key of the lists
// written at Ok, and the mark changes through GridDuploClique, which checks the stock first.
const QList<int> kEditaveisProdGrade{TFProdGrade::ColCodBarra, TFProdGrade::ColPreco};

TSQLConnection* conexaoProdGrade()
{
    return TConexao::getInstancia()->GetConexao();
}

}  // namespace

TFProdGrade::TFProdGrade(ICadastroProdutoGrade* Cadastro, QWidget* Pai) : TFrmBasico(Pai), cadastro_(Cadastro)
{
    setObjectName(QStringLiteral("FProdGrade"));
    setWindowTitle(QStringLiteral("Relação - Produto X Grades"));
    // FDefinirGrades keeps the dialog on the stack and reads resultado_ after it closes, so
    // closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    Produto = new QLineEdit(this);
    Produto->setObjectName(QStringLiteral("Produto"));
    LbTipo = new QLabel(this);
    LbTipo->setObjectName(QStringLiteral("LbTipo"));
    ListaGrade = new QListWidget(this);
    ListaGrade->setObjectName(QStringLiteral("ListaGrade"));
    GridSelec = gradeTela::CriaGrade(this, "GridSelec",
                                     {QStringLiteral("Grade"), QStringLiteral("Descrição"), QStringLiteral("Cód. Barra"),
                                      QStringLiteral("Preço"), QStringLiteral("Ativa")},
                                     {ColAtiva});
    Lancar = BotaoTela(this, "Lancar", QStringLiteral(">"));
    LancarTodos = BotaoTela(this, "LancarTodos", QStringLiteral(">>"));
    Voltar = BotaoTela(this, "Voltar", QStringLiteral("<"));
    VoltarTodos = BotaoTela(this, "VoltarTodos", QStringLiteral("<<"));
    RgOrdem = new TRadioGroup(QStringLiteral("Ordenar por"), {QStringLiteral("Código"), QStringLiteral("Descrição")},
                              2, this);
    RgOrdem->setObjectName(QStringLiteral("RgOrdem"));
    // The default is set before escolhaMudou is connected below, so it cannot trigger RgOrdemClick
    // while the dialog is still being built.
    RgOrdem->SetItemIndex(0);
    BtOk = BotaoTela(this, "BtOk", QStringLiteral("&Ok - F12"));
    BtCancelar = BotaoTela(this, "BtCancelar", QStringLiteral("Cancelar"));
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Produto"), this));
    topo->addWidget(Produto, 1);
    topo->addWidget(LbTipo);
    auto* setas = new QVBoxLayout;
    for (QPushButton* b : {Lancar, LancarTodos, Voltar, VoltarTodos})
        setas->addWidget(b);
    setas->addStretch();
    auto* listas = new QHBoxLayout;
    auto* existentes = new QVBoxLayout;
    existentes->addWidget(new QLabel(QStringLiteral("Grades Existentes"), this));
    existentes->addWidget(ListaGrade);
    listas->addLayout(existentes, 1);
    listas->addLayout(setas);
    listas->addWidget(GridSelec, 3);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(RgOrdem);
    rodape->addStretch();
    rodape->addWidget(BtOk);
    rodape->addWidget(BtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(listas, 1);
    layout->addLayout(rodape);
    layout->addWidget(Status);

    ConectaBotao(Lancar, this, [this] { LancarClick(); });
    ConectaBotao(LancarTodos, this, [this] { LancarTodosClick(); });
    ConectaBotao(Voltar, this, [this] { VoltarClick(); });
    ConectaBotao(VoltarTodos, this, [this] { VoltarTodosClick(); });
    ConectaBotao(BtOk, this, [this] { BtOkClick(); });
    ConectaBotao(BtCancelar, this, [this] { BtCancelarClick(); });
    connect(RgOrdem, &TRadioGroup::escolhaMudou, this, [this] { RgOrdemClick(); });
    connect(ListaGrade, &QListWidget::itemDoubleClicked, this, [this] { AcaoProtegida([this] { LancarClick(); }); });
    connect(GridSelec, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int c) { AcaoProtegida([&] { GridDuploClique(l, c); }); });
    // Both widgets are watched by eventFilter, which handles their focus changes and the Delete,
    // Left and Right keys.
    ListaGrade->installEventFilter(this);
    GridSelec->installEventFilter(this);

    // Read once per dialog; it decides the barcode check in GridEnter and the review in BtOkClick.
    gtin_ = validacaoGtin::AplicaGrades(conexaoProdGrade());
}

TFProdGrade::~TFProdGrade() = default;

// Runs the dialog modally and returns resultado_, not whether the user left with Ok or cancelled.
bool TFProdGrade::FDefinirGrades(ICadastroProdutoGrade* Cadastro, QWidget* Dono)
{
    TFProdGrade dialogo(Cadastro, Dono);
    dialogo.Preparar();
    QListWidget* tipos = Cadastro->TiposGrade();
    if (tipos && tipos->currentRow() == 0)
        dialogo.setWindowTitle(QStringLiteral("Definir grades para os produtos"));
    dialogoModal::executar(dialogo);
    return dialogo.resultado_;
}

// ---------------------------------------------------------------- showing

void TFProdGrade::Preparar()
{
    // Starts as true and is turned to false by preencheGrade when stored rows fill the grid, so it
    // has to be set before that call.
    resultado_ = true;
    Produto->setText(cadastro_->CodigoProduto() + QStringLiteral(" - ") + cadastro_->DescricaoProduto());
    Produto->setEnabled(false);
    tipo_ = 0;
    LbTipo->clear();
    if (QListWidget* tipos = cadastro_->TiposGrade()) {
        // The kind is the position of the checked item plus one, among the first three: the second
        // item checked gives 2, none gives 0. With several checked, the last one wins, as the loop
        // does not stop at the first.
        for (int i = 0; i < tipos->count() && i < 3; ++i)
            if (tipos->item(i)->checkState() == Qt::Checked) {
                tipo_ = i + 1;
                LbTipo->setText(tipos->item(i)->text());
            }
    }
    // The grid comes first because carregaEscolhiveis leaves out the grades already in it.
    preencheGrade();
    carregaEscolhiveis();
    // Filling the screen is not a change by the user, so nothing is pending yet.
    pendente_ = false;
    ListaGrade->setFocus();
}

// Leaves one blank row rather than none, the state that adicionaGrade and temLinhaComCodigo take
// as "no grade".
void TFProdGrade::limpaGrade()
{
    GridSelec->setRowCount(0);
    gradeTela::AdicionaLinha(GridSelec, {}, kEditaveisProdGrade);
}

void TFProdGrade::preencheGrade()
{
    limpaGrade();
    const TListasGrade& listas = cadastro_->ListasGrade();
    // The register's lists win over the stored rows, as they may hold choices not saved yet. When
    // the kind was changed, even empty lists are used, so that the grades stored under the former
    // kind do not come back.
    if (!listas.Codigos.isEmpty() || cadastro_->TipoGradeAlterado()) {
        grades::TGradesProdutoBO gradesProduto(conexaoProdGrade());
        for (const QString& codigo : listas.Codigos) {
            adicionaGrade(codigo, gradesProduto.Descricao(codigo).trimmed());
            // adicionaGrade has just filled the last row, be it the reused blank one or a new one,
            // and left it with an empty barcode and price and "S"; the lines below replace those
            // defaults.
            const int l = GridSelec->rowCount() - 1;
            gradeTela::DefineTexto(GridSelec, l, ColCodBarra, TListasGrade::Valor(listas.CodBarras, codigo));
            gradeTela::DefineTexto(GridSelec, l, ColPreco,
                                   gradeTela::FormataPreco(TListasGrade::Valor(listas.Precos, codigo)));
            gradeTela::DefineTexto(GridSelec, l, ColAtiva, TListasGrade::Valor(listas.Ativas, codigo));
        }
    } else {
        const auto linhas = grades::TGradesProdutoBO(conexaoProdGrade())
                                .GradesGravadas(cadastro_->CodigoProduto(), RgOrdem->ItemIndex() == 1);
        for (const grades::TLinhaGradeProduto& g : linhas) {
            adicionaGrade(g.Codigo, g.Descricao);
            const int l = GridSelec->rowCount() - 1;
            gradeTela::DefineTexto(GridSelec, l, ColCodBarra, g.CodBarra);
            // A null price shows as an empty cell, which keeps "no price" apart from a price of
            // zero.
            gradeTela::DefineTexto(GridSelec, l, ColPreco,
                                   g.Preco.isNull() ? QString()
                                                    : formatarMascara(QStringLiteral("######0.00"),
                                                                      g.Preco.toDouble()));
            gradeTela::DefineTexto(GridSelec, l, ColAtiva, g.Ativa);
        }
        if (!linhas.isEmpty())
            resultado_ = false;
    }
    GridSelec->setCurrentCell(0, ColGrade);
    atualizaBotoes();
}

// Rebuilds the list from the group and subgroup of the product, minus the codes in the grid.
// Removed grades reappear through this, so callers change the grid first and call it afterwards.
void TFProdGrade::carregaEscolhiveis()
{
    QStringList naGrade;
    for (int l = 0; l < GridSelec->rowCount(); ++l)
        naGrade << gradeTela::Texto(GridSelec, l, ColGrade);
    ListaGrade->clear();
    const auto escolhiveis = grades::TGradesProdutoBO(conexaoProdGrade())
                                 .GradesEscolhiveis(cadastro_->GrupoProduto(), cadastro_->SubgrupoProduto(),
                                                    RgOrdem->ItemIndex() == 1);
    // The item text is also the data: LancarClick splits it at the first hyphen to get the code
    // and description back.
    for (const grades::TItemGrade& g : escolhiveis)
        if (!naGrade.contains(g.first))
            ListaGrade->addItem(g.first + QStringLiteral(" - ") + g.second);
    if (ListaGrade->count() > 0)
        ListaGrade->setCurrentRow(0);
}

// Reorders the list alone; the rows in the grid stay where they are, along with what was typed in
// them.
void TFProdGrade::RgOrdemClick()
{
    carregaEscolhiveis();
}

// ---------------------------------------------------------------- adding

void TFProdGrade::adicionaGrade(const QString& Codigo, const QString& Descricao)
{
    // The empty first row stands for "no grade chosen"; the first grade
    // takes its place.
    int linha = GridSelec->rowCount() - 1;
    // Row 0 is enough to look at, since a blank row exists just while the grid has no grade. The
    // first grade overwrites it, and later ones are appended.
    if (linha < 0 || !gradeTela::Texto(GridSelec, 0, ColGrade).isEmpty()) {
        gradeTela::AdicionaLinha(GridSelec, {}, kEditaveisProdGrade);
        linha = GridSelec->rowCount() - 1;
    } else {
        linha = 0;
    }
    gradeTela::DefineTexto(GridSelec, linha, ColGrade, Codigo);
    gradeTela::DefineTexto(GridSelec, linha, ColDescricao, Descricao);
    gradeTela::DefineTexto(GridSelec, linha, ColCodBarra, QString());
    gradeTela::DefineTexto(GridSelec, linha, ColPreco, QString());
    gradeTela::DefineTexto(GridSelec, linha, ColAtiva, QStringLiteral("S"));
}

void TFProdGrade::LancarClick()
{
    const int i = ListaGrade->currentRow();
    if (i < 0)
        return;
    const QString texto = ListaGrade->item(i)->text();
    // Cuts at the first hyphen, so later ones stay in the description: "12 - AZUL-CLARO" gives
    // "12" and "AZUL-CLARO". Without a hyphen the whole text becomes the code and the description
    // is empty.
    const qsizetype traco = texto.indexOf(QLatin1Char('-'));
    adicionaGrade(texto.left(traco).trimmed(), traco < 0 ? QString() : texto.mid(traco + 1).trimmed());
    // takeItem hands the item over to the caller, which must delete it.
    delete ListaGrade->takeItem(i);
    // Selects the item that moved up into the freed place, or the new last one, so that repeated
    // Enter keeps adding: taking index 4 of 5 items selects index 3.
    if (ListaGrade->count() > 0)
        ListaGrade->setCurrentRow(qMin(i, ListaGrade->count() - 1));
    pendente_ = true;
    atualizaBotoes();
}

// Ends because each LancarClick takes the selected item off the list; the row has to be selected
// first, as LancarClick does nothing without one.
void TFProdGrade::LancarTodosClick()
{
    while (ListaGrade->count() > 0) {
        ListaGrade->setCurrentRow(0);
        LancarClick();
    }
}

// ---------------------------------------------------------------- removing

bool TFProdGrade::temMovimento(const QString& CodGrade)
{
    // Looks at movements of the logged-in branch, for this product, grade and kind, so tipo_ must
    // have been set by Preparar.
    return grades::TGradesProdutoBO(conexaoProdGrade())
        .TemMovimentoNaFilial(cadastro_->CodigoProduto(), CodGrade, tipo_, ValoresLogin().FilialLogada);
}

QString TFProdGrade::textoMovimento(const QString& CodGrade) const
{
    return QStringLiteral("Existe movimentação para a grade ") + CodGrade + QStringLiteral("\rdo produto ")
           + Produto->text() + QStringLiteral(".\rEsta grade não pode ser excluída da lista de grades deste produto.");
}

// The last row is replaced by a blank one instead of being removed, so the grid does not end up
// without rows.
void TFProdGrade::removeLinha(int Linha)
{
    if (GridSelec->rowCount() > 1)
        GridSelec->removeRow(Linha);
    else
        limpaGrade();
}

void TFProdGrade::VoltarClick()
{
    const int linha = GridSelec->currentRow();
    // Removal needs access level "3" and a current cell outside the active column, where a double
    // click toggles the mark instead.
    if (linha < 0 || GridSelec->currentColumn() == ColAtiva || cadastro_->NivelAcesso() != QLatin1String("3"))
        return;
    const QString codigo = gradeTela::Texto(GridSelec, linha, ColGrade);
    if (codigo.isEmpty()) {
        carregaEscolhiveis();
        return;
    }
    // The movement check comes before the question and the deletion, so a grade that moved is
    // refused without touching the database or the grid.
    if (temMovimento(codigo)) {
        TMessageUtil::MostrarAlerta(textoMovimento(codigo));
        return;
    }
    grades::TGradesProdutoBO gradesProduto(conexaoProdGrade());
    // Here the stored row is deleted at once, not when the product is saved, hence the question.
    // The deletion precedes removeLinha, so if it raises an error the grade stays on the grid.
    if (gradesProduto.ExcluiAoRetirar()) {
        if (!TMessageUtil::Perguntar(QStringLiteral("Confirma a exclusão dessa grade?")))
            return;
        gradesProduto.ExcluirGrade(cadastro_->CodigoProduto(), codigo);
    }
    removeLinha(linha);
    pendente_ = true;
    carregaEscolhiveis();
    atualizaBotoes();
}

void TFProdGrade::VoltarTodosClick()
{
    // The first pass only asks and collects the rows to keep. Nothing has been removed yet, so a
    // "no" to any question leaves the grid and the stored rows as they were.
    QList<int> ficam;
    for (int l = 0; l < GridSelec->rowCount(); ++l) {
        const QString codigo = gradeTela::Texto(GridSelec, l, ColGrade);
        if (codigo.isEmpty() || !temMovimento(codigo))
            continue;
        if (!TMessageUtil::Perguntar(textoMovimento(codigo)
                                     + QStringLiteral("\rDeseja continuar excluindo as outras grades?")))
            return;
        ficam << l;
    }
    grades::TGradesProdutoBO gradesProduto(conexaoProdGrade());
    const bool ecommerce = gradesProduto.ExcluiAoRetirar();
    // Goes from the last row up, because removing a row shifts those below it and would make the
    // indexes in ficam wrong. With rows 0 to 3 and row 1 kept, it removes 3, 2 and 0.
    for (int l = GridSelec->rowCount() - 1; l >= 0; --l) {
        const QString codigo = gradeTela::Texto(GridSelec, l, ColGrade);
        if (codigo.isEmpty() || ficam.contains(l))
            continue;
        if (ecommerce)
            gradesProduto.ExcluirGrade(cadastro_->CodigoProduto(), codigo);
        removeLinha(l);
    }
    pendente_ = true;
    carregaEscolhiveis();
    atualizaBotoes();
}

// ---------------------------------------------------------------- editing

void TFProdGrade::GridDuploClique(int Linha, int Coluna)
{
    if (Coluna != ColAtiva) {
        // VoltarClick works on the current cell, so the clicked one is made current first.
        GridSelec->setCurrentCell(Linha, Coluna);
        VoltarClick();
        return;
    }
    const QString codigo = gradeTela::Texto(GridSelec, Linha, ColGrade);
    if (codigo.isEmpty())
        return;
    // Turning a mark back on needs no check; just the change from "S" to "N" is subject to the
    // stock check below.
    if (gradeTela::Texto(GridSelec, Linha, ColAtiva).trimmed() != QLatin1String("S")) {
        gradeTela::DefineTexto(GridSelec, Linha, ColAtiva, QStringLiteral("S"));
        return;
    }
    if (!grades::TGradesProdutoBO(conexaoProdGrade()).PodeDesativar(cadastro_->CodigoProduto(), codigo, tipo_)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A grade ") + codigo + QStringLiteral(" do produto ")
                                    + Produto->text() + QStringLiteral(" não pode ser desativada, pois possui estoque."));
        return;
    }
    gradeTela::DefineTexto(GridSelec, Linha, ColAtiva, QStringLiteral("N"));
}

void TFProdGrade::GridEnter()
{
    const int linha = GridSelec->currentRow();
    if (linha < 0)
        return;
    // A cell being edited hands its text to the grid first.
    if (QWidget* foco = focusWidget(); foco && foco != GridSelec && GridSelec->isAncestorOf(foco))
        GridSelec->setFocus();
    // The barcode is checked only in its own column, while the price is checked on Enter in
    // whichever column is current.
    if (GridSelec->currentColumn() == ColCodBarra)
        gradeTela::ChecaCodBarra(GridSelec, linha, ColCodBarra, gradeTela::Estilo::Alerta, gtin_);
    // A refused price keeps the cursor on the row to be typed again. On the last row the check
    // still runs, but the cursor has nowhere to move.
    if (gradeTela::ChecaPreco(GridSelec, linha, ColPreco, gradeTela::Texto(GridSelec, linha, ColGrade),
                              gradeTela::Estilo::Alerta)
        && linha + 1 < GridSelec->rowCount())
        GridSelec->setCurrentCell(linha + 1, GridSelec->currentColumn());
}

// ---------------------------------------------------------------- Ok and cancel

void TFProdGrade::BtOkClick()
{
    TListasGrade& listas = cadastro_->ListasGrade();
    listas.Codigos.clear();
    listas.CodBarras.clear();
    listas.Precos.clear();
    listas.Ativas.clear();
    pendente_ = false;
    // When the user chooses not to keep the refused barcodes, the dialog stays open on the grid so
    // that they can be corrected.
    if (gtin_ && !gradeTela::RevisaGtin(GridSelec, ColGrade, ColCodBarra)) {
        GridSelec->setFocus();
        return;
    }
    for (int l = 0; l < GridSelec->rowCount(); ++l) {
        const QString codigo = gradeTela::Texto(GridSelec, l, ColGrade);
        if (codigo.isEmpty())
            continue;
        listas.Codigos << codigo;
        TListasGrade::DefineValor(listas.CodBarras, codigo, gradeTela::Texto(GridSelec, l, ColCodBarra).trimmed());
        // The check comes before the price is read because it rewrites the cell: the list then
        // gets the formatted text, or an empty one when no price was typed.
        if (!gradeTela::ChecaPreco(GridSelec, l, ColPreco, codigo, gradeTela::Estilo::Alerta))
            return;
        TListasGrade::DefineValor(listas.Precos, codigo, gradeTela::Texto(GridSelec, l, ColPreco).trimmed());
        // Normalises the mark: whatever is not "S", including an empty cell, is handed back as
        // "N".
        TListasGrade::DefineValor(listas.Ativas, codigo,
                                  gradeTela::Texto(GridSelec, l, ColAtiva).trimmed() == QLatin1String("S")
                                      ? QStringLiteral("S")
                                      : QStringLiteral("N"));
    }
    grades::TGradesProdutoBO gradesProduto(conexaoProdGrade());
    // Empty codes mean the grid holds no grade. The question is asked only if the product has
    // stored grades, since otherwise there is nothing to delete.
    if (listas.Codigos.isEmpty() && gradesProduto.TemGrades(cadastro_->CodigoProduto())) {
        if (!TMessageUtil::Perguntar(QStringLiteral("Você está excluindo todas as grades do produto ")
                                     + Produto->text() + QStringLiteral(".\rConfirmar esta ação?"))) {
            // Declining the deletion goes on to the cancel question; answering "no" there as well
            // keeps the dialog open.
            BtCancelarClick();
            return;
        }
        gradesProduto.ExcluirTodas(cadastro_->CodigoProduto());
        resultado_ = true;
    }
    // A product left without grades has no grade kind either, so the register's kinds are all
    // unchecked.
    if (!temLinhaComCodigo())
        if (QListWidget* tipos = cadastro_->TiposGrade())
            for (int i = 0; i < tipos->count(); ++i)
                tipos->item(i)->setCheckState(Qt::Unchecked);
    // Set before done, so that a close event arriving from it skips the questions in closeEvent.
    fechando_ = true;
    done(Accepted);
}

void TFProdGrade::BtCancelarClick()
{
    if (!TMessageUtil::Perguntar(QStringLiteral("Deseja realmente abortar esta operação?")))
        return;
    // Both flags are settled before done, so closeEvent does not ask the same question again.
    pendente_ = false;
    fechando_ = true;
    done(Rejected);
}

void TFProdGrade::closeEvent(QCloseEvent* Evento)
{
    // Asks only about pending changes and not after Ok or cancel, which have set fechando_. The
    // second question then chooses between applying the changes and dropping them.
    if (!fechando_ && pendente_ && TMessageUtil::Perguntar(QStringLiteral("Deseja realmente abortar esta operação?"))) {
        if (TMessageUtil::Perguntar(QStringLiteral("Deseja confirmar as alterações efetuadas?"))) {
            // Called directly, so it runs even when BtOk is disabled by an emptied grid; this way
            // the removal of the last grades can still be confirmed.
            BtOkClick();
            // BtOkClick sets fechando_ only when it finishes, so if it is still false a check or
            // an answer stopped it, and the window must stay open.
            if (!fechando_) {
                Evento->ignore();
                return;
            }
        } else {
            // Dropping the changes fills the grid and the list again from the register's lists or
            // the stored rows.
            preencheGrade();
            carregaEscolhiveis();
        }
    }
    TFrmBasico::closeEvent(Evento);
}

// ---------------------------------------------------------------- buttons and keys

bool TFProdGrade::temLinhaComCodigo() const
{
    // Row 0 speaks for the whole grid: it is blank only when there is no grade. A grid without
    // rows also reads as empty.
    return !gradeTela::Texto(GridSelec, 0, ColGrade).isEmpty();
}

// Called after each change in the grid's rows, as nothing else keeps the two buttons in step with
// it.
void TFProdGrade::atualizaBotoes()
{
    const bool escolhida = temLinhaComCodigo();
    BtOk->setEnabled(escolhida);
    BtCancelar->setEnabled(escolhida);
}

// Enables the arrows that fit the side with the focus: adding from the list, removing from the
// grid.
void TFProdGrade::entrouEm(bool Lista)
{
    Status->setText(Lista ? QStringLiteral("Para incluir o campo tecle <ENTER> ou dê um duplo click com o mouse.")
                          : QStringLiteral("Para retirar o campo dê um duplo click com o mouse."));
    Lancar->setEnabled(Lista);
    LancarTodos->setEnabled(Lista);
    Voltar->setEnabled(!Lista);
    VoltarTodos->setEnabled(!Lista);
}

bool TFProdGrade::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (foco == ListaGrade) {
        AcaoProtegida([this] { LancarClick(); });
        Tecla = 0;
        return true;
    }
    // A cell being edited has its editor, a child of the grid, holding the focus, so descendants
    // count as the grid too.
    if (foco == GridSelec || (foco && GridSelec->isAncestorOf(foco))) {
        AcaoProtegida([this] { GridEnter(); });
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFProdGrade::TeclaEsc(int& Tecla)
{
    // Goes to the cancel question directly, so Esc works even while BtCancelar is disabled on an
    // empty grid.
    AcaoProtegida([this] { BtCancelarClick(); });
    Tecla = 0;
    return true;
}

bool TFProdGrade::TeclaF12(int& Tecla)
{
    // Follows the button's state, so F12 does nothing while the grid has no grade; the key is
    // consumed either way.
    if (BtOk->isEnabled())
        AcaoProtegida([this] { BtOkClick(); });
    Tecla = 0;
    return true;
}

bool TFProdGrade::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Losing the focus clears just the hint. The arrow buttons keep their state, since clicking
    // one may take the focus from the list or grid it acts on.
    if ((Objeto == ListaGrade || Objeto == GridSelec) && Evento->type() == QEvent::FocusIn)
        entrouEm(Objeto == ListaGrade);
    else if ((Objeto == ListaGrade || Objeto == GridSelec) && Evento->type() == QEvent::FocusOut)
        Status->clear();
    else if (Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        // Delete removes the current row under the same rules as the Voltar button.
        if (Objeto == GridSelec && k->key() == Qt::Key_Delete) {
            AcaoProtegida([this] { VoltarClick(); });
            return true;
        }
        // Left and Right switch between the two sides, so Left does not move between the cells of
        // the grid; returning true keeps the widget from handling the key as well.
        if (Objeto == GridSelec && k->key() == Qt::Key_Left) {
            ListaGrade->setFocus();
            return true;
        }
        if (Objeto == ListaGrade && k->key() == Qt::Key_Right) {
            GridSelec->setFocus();
            return true;
        }
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}
