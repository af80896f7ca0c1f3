/*
 * Lets the user pair the grades of one product with grades of a second product, the one to be
 * lowered. Preparar keeps the inputs and has preencher build two check lists and a grid of pairs;
 * the buttons then move a product grade from its list to the grid and back. The widgets are the
 * working state: codes and descriptions live in the cell texts, and Relacoes parses them back into
 * pairs. FRelacionarGrades runs the whole cycle and changes the caller's collection only when the
 * dialog is accepted, which BtOKClick refuses while a product grade is still unpaired.
 */
#include "model/produto/grades/screens/grade_baixar.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/produto/grades/grades_produto_bo.h"
#include "model/produto/comum/screens/botao_tela.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Building the item with Lista as parent appends it and gives the list ownership, so callers may
// ignore the returned pointer.
QListWidgetItem* itemGradeBaixar(QListWidget* Lista, const QString& Texto)
{
    auto* i = new QListWidgetItem(Texto, Lista);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    // The flag alone draws no check box; Qt shows one once a check state has been set.
    i->setCheckState(Qt::Unchecked);
    return i;
}

QLineEdit* campoGradeBaixar(QWidget* Pai, const char* Nome)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setReadOnly(true);
    return e;
}

}  // namespace

TFGradeBaixar::TFGradeBaixar(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FGradeBaixar"));
    setWindowTitle(QStringLiteral("Cadastro Relação Grade X Grade Baixar"));
    // FRelacionarGrades still reads the grid after the dialog has closed, so closing must not
    // destroy the widgets.
    setAttribute(Qt::WA_DeleteOnClose, false);

    CodProd = campoGradeBaixar(this, "CodProd");
    MostraProduto = campoGradeBaixar(this, "MostraProduto");
    CodProdBaixar = campoGradeBaixar(this, "CodProdBaixar");
    MostraProdutoBaixar = campoGradeBaixar(this, "MostraProdutoBaixar");
    ListaGradesProduto = new QListWidget(this);
    ListaGradesProduto->setObjectName(QStringLiteral("ListaGradesProduto"));
    ListaGradesBaixar = new QListWidget(this);
    ListaGradesBaixar->setObjectName(QStringLiteral("ListaGradesBaixar"));
    GridRelacao = new QTableWidget(0, 5, this);
    GridRelacao->setObjectName(QStringLiteral("GridRelacao"));
    GridRelacao->setHorizontalHeaderLabels({QStringLiteral("Cód. Prod."), QStringLiteral(" Grade"),
                                            QStringLiteral(" Baixar"), QStringLiteral(" Grade a Baixar"), QString()});
    // The hidden column holds the "*" of a marked row. Keeping the mark in the row itself means it
    // disappears with the row when the pair is undone.
    GridRelacao->setColumnHidden(ColMarca, true);
    GridRelacao->verticalHeader()->hide();
    GridRelacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridRelacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridRelacao->setToolTip(QStringLiteral("Duplo clique para marcar/desmarcar"));
    btIncluiItem = BotaoTela(this, "btIncluiItem", QStringLiteral(">"));
    btIncluiItem->setToolTip(QStringLiteral("Cria a relação entre grade inicial e final"));
    btRetornaItem = BotaoTela(this, "btRetornaItem", QStringLiteral("<"));
    btRetornaItem->setToolTip(QStringLiteral("Desfaz a relação entre as grades selecionadas"));
    BtLimpar = BotaoTela(this, "BtLimpar", QStringLiteral("Limpar <Alt + L>"));
    BtOK = BotaoTela(this, "BtOK", QStringLiteral("Ok <Alt + O>"));
    BtSair = BotaoTela(this, "BtSair", QStringLiteral("Sair <Alt + S>"));

    auto* produtos = new QGridLayout;
    produtos->addWidget(new QLabel(QStringLiteral("Produto"), this), 0, 0);
    produtos->addWidget(CodProd, 0, 1);
    produtos->addWidget(MostraProduto, 0, 2);
    produtos->addWidget(new QLabel(QStringLiteral("Produto Baixar"), this), 1, 0);
    produtos->addWidget(CodProdBaixar, 1, 1);
    produtos->addWidget(MostraProdutoBaixar, 1, 2);
    auto* setas = new QVBoxLayout;
    setas->addWidget(btIncluiItem);
    setas->addWidget(btRetornaItem);
    setas->addStretch();
    auto* meio = new QHBoxLayout;
    auto* listas = new QVBoxLayout;
    listas->addWidget(new QLabel(QStringLiteral("Grade"), this));
    listas->addWidget(ListaGradesProduto);
    listas->addWidget(new QLabel(QStringLiteral("Grade Baixar"), this));
    listas->addWidget(ListaGradesBaixar);
    meio->addLayout(listas, 1);
    meio->addLayout(setas);
    auto* relacao = new QVBoxLayout;
    relacao->addWidget(new QLabel(QStringLiteral("Relação Grade X Grade Baixar"), this));
    relacao->addWidget(GridRelacao);
    meio->addLayout(relacao, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {BtLimpar, BtOK, BtSair})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(produtos);
    layout->addLayout(meio, 1);
    layout->addLayout(botoes);

    ConectaBotao(btIncluiItem, this, [this] { btIncluiItemClick(); });
    ConectaBotao(btRetornaItem, this, [this] { btRetornaItemClick(); });
    ConectaBotao(BtLimpar, this, [this] { BtLimparClick(); });
    ConectaBotao(BtOK, this, [this] { BtOKClick(); });
    // Leaving this way makes FRelacionarGrades skip the copy, so the caller's pairs stay as they
    // were.
    ConectaBotao(BtSair, this, [this] { done(Rejected); });
    // The column is ignored: a double click on any cell toggles its whole row.
    connect(GridRelacao, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { AcaoProtegida([&] { GridDuploClique(l); }); });
    // At most one grade to lower is checked.
    connect(ListaGradesBaixar, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) {
        // Unchecking, or any other change to an unchecked item, must leave the remaining checks
        // alone; only a newly checked item clears the others.
        if (Item->checkState() != Qt::Checked)
            return;
        // Clearing the other checks would emit itemChanged again for each of them and re-enter
        // this handler from inside its own loop.
        const QSignalBlocker bloqueio(ListaGradesBaixar);
        for (int i = 0; i < ListaGradesBaixar->count(); ++i)
            if (ListaGradesBaixar->item(i) != Item)
                ListaGradesBaixar->item(i)->setCheckState(Qt::Unchecked);
    });
}

TFGradeBaixar::~TFGradeBaixar() = default;

// Runs the dialog modally and returns the same reference it received, whether or not the user
// confirmed. On acceptance the collection's items are replaced by those read from the grid, not
// merged with them.
TColProdGrade& TFGradeBaixar::FRelacionarGrades(TSQLConnection* Conexao, TColProdGrade& Relacao, int TipoGrade,
                                                const QStringList& Codigos, const QString& CodProdBaixar,
                                                const QString& CodProd)
{
    Preparar(Conexao, Relacao, TipoGrade, Codigos, CodProdBaixar, CodProd);
    if (dialogoModal::executar(*this) == Accepted)
        Relacao.DefinirItens(Relacoes().Itens());
    return Relacao;
}

// Loads the dialog without showing it. The relation is copied, so later edits in the grid do not
// reach the caller and BtLimparClick can rebuild from the starting pairs. The connection is kept
// as a pointer and used again by preencher and Relacoes, so it must outlive the dialog's use.
void TFGradeBaixar::Preparar(TSQLConnection* Conexao, const TColProdGrade& Relacao, int TipoGrade,
                             const QStringList& Codigos, const QString& CodProdBaixar, const QString& CodProd)
{
    conexao_ = Conexao;
    relacao_ = Relacao;
    tipo_ = TipoGrade;
    codigos_ = Codigos;
    codProd_ = CodProd;
    codProdBaixar_ = CodProdBaixar;
    preencher();
    // Taken after preencher has removed the grades already paired, so it is the count of unpaired
    // grades at opening; TeclaEsc compares against it.
    itensAoMostrar_ = ListaGradesProduto->count();
}

// Rebuilds lists and grid from the stored inputs, discarding whatever was done on screen. The
// order matters: the product list must be filled before the pairs are added, because each pair
// takes its grade out of that list.
void TFGradeBaixar::preencher()
{
    grades::TGradesProdutoBO gradesProduto(conexao_);
    const QString filial = ValoresLogin().FilialLogada;
    ListaGradesProduto->clear();
    ListaGradesBaixar->clear();
    GridRelacao->setRowCount(0);
    // An empty grid is shown as one blank row, which adicionaPar fills before it inserts any
    // other.
    GridRelacao->insertRow(0);

    CodProd->setText(codProd_);
    MostraProduto->setText(gradesProduto.DescricaoProduto(codProd_));
    // Codes given by the caller take precedence and are described by the caller's grade type.
    // Without them the grades are looked up for the product, using the type found for the product
    // itself instead of tipo_.
    if (!codigos_.isEmpty()) {
        for (const QString& c : codigos_)
            itemGradeBaixar(ListaGradesProduto, c + QStringLiteral(" - ") + gradesProduto.DescricaoPorTipo(c, tipo_));
    } else {
        for (const grades::TItemGrade& g : gradesProduto.GradesParaBaixa(codProd_, gradesProduto.TipoGradeProduto(codProd_), filial))
            itemGradeBaixar(ListaGradesProduto, g.first + QStringLiteral(" - ") + g.second);
    }

    CodProdBaixar->setText(codProdBaixar_);
    MostraProdutoBaixar->setText(gradesProduto.DescricaoProduto(codProdBaixar_));
    // Kept in a member because btIncluiItemClick also decides by this type.
    tipoBaixar_ = gradesProduto.TipoGradeProduto(codProdBaixar_);
    for (const grades::TItemGrade& g : gradesProduto.GradesParaBaixa(codProdBaixar_, tipoBaixar_, filial))
        itemGradeBaixar(ListaGradesBaixar, g.first + QStringLiteral(" - ") + g.second);

    for (const TProdGrade& p : relacao_) {
        // A pair without a product code has its grade described through the product to lower and
        // that product's type.
        const QString produto = p.CodProd.isEmpty() ? codProdBaixar_ : p.CodProd;
        const QString grade = p.CodGrade + QStringLiteral(" - ")
                              + gradesProduto.DescricaoGradeDoProduto(produto, p.CodGrade,
                                                            p.CodProd.isEmpty() ? tipoBaixar_ : tipo_);
        adicionaPar(p.CodProd, grade, codProdBaixar_,
                    p.CodGradeBaixar + QStringLiteral(" - ")
                        + gradesProduto.DescricaoGradeDoProduto(codProdBaixar_, p.CodGradeBaixar, tipoBaixar_));
        // The match is on the complete text, code and description, so both sides must be composed
        // identically for the grade to leave the list. One item at most is removed per pair.
        for (int i = 0; i < ListaGradesProduto->count(); ++i)
            if (ListaGradesProduto->item(i)->text() == grade) {
                // takeItem only detaches the item and passes ownership to the caller, hence the
                // delete.
                delete ListaGradesProduto->takeItem(i);
                break;
            }
    }
    atualizaBotoes();
    ListaGradesProduto->setFocus();
}

// Gives the position after the last row with a product code, which is also where the next pair
// goes. With rows 0 and 1 filled it returns 2; with just the blank row it returns 0.
int TFGradeBaixar::linhasPreenchidas() const
{
    int n = 0;
    for (int l = 0; l < GridRelacao->rowCount(); ++l)
        if (GridRelacao->item(l, ColProduto) && !GridRelacao->item(l, ColProduto)->text().isEmpty())
            n = l + 1;
    return n;
}

// Writes the pair at the first position after the filled rows: the first pair reuses blank row 0,
// the second inserts row 1. A row written with an empty Produto still counts as free, so the next
// pair overwrites it. All five cells are created, including an empty mark, and GridDuploClique
// relies on that.
void TFGradeBaixar::adicionaPar(const QString& Produto, const QString& Grade, const QString& Baixar,
                                const QString& GradeBaixar)
{
    const int linha = linhasPreenchidas();
    if (linha >= GridRelacao->rowCount())
        GridRelacao->insertRow(linha);
    const QStringList textos{Produto, Grade, Baixar, GradeBaixar, QString()};
    for (int c = 0; c < textos.size(); ++c)
        GridRelacao->setItem(linha, c, new QTableWidgetItem(textos.at(c)));
}

void TFGradeBaixar::atualizaBotoes()
{
    btIncluiItem->setEnabled(ListaGradesProduto->count() > 0 && ListaGradesBaixar->count() > 0);
    btRetornaItem->setEnabled(linhasPreenchidas() > 0);
}

// Pairs every checked product grade with the single checked grade to lower, so several grades can
// share one target. The target stays in its list, still checked, ready for further pairs. Both
// checks are required, even when the target text is replaced afterwards.
void TFGradeBaixar::btIncluiItemClick()
{
    QList<QListWidgetItem*> marcadas;
    for (int i = 0; i < ListaGradesProduto->count(); ++i)
        if (ListaGradesProduto->item(i)->checkState() == Qt::Checked)
            marcadas << ListaGradesProduto->item(i);
    QString baixar;
    for (int i = 0; i < ListaGradesBaixar->count(); ++i)
        if (ListaGradesBaixar->item(i)->checkState() == Qt::Checked)
            baixar = ListaGradesBaixar->item(i)->text();
    if (marcadas.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a grade do produto."), ListaGradesProduto);
        return;
    }
    if (baixar.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a grade a baixar."), ListaGradesBaixar);
        return;
    }
    // A special product lowers its stock under the standard grade.
    if (tipoBaixar_ == 2)
        baixar = QStringLiteral("0000 - GRADE PADRÃO");
    // The items were gathered beforehand because deleting one removes it from the list and shifts
    // the indexes. The text has to be copied to the grid before the delete.
    for (QListWidgetItem* i : marcadas) {
        adicionaPar(codProd_, i->text(), codProdBaixar_, baixar);
        delete i;
    }
    atualizaBotoes();
}

void TFGradeBaixar::GridDuploClique(int Linha)
{
    // A blank row has no items or an empty product, and cannot be marked.
    QTableWidgetItem* produto = GridRelacao->item(Linha, ColProduto);
    if (!produto || produto->text().isEmpty())
        return;
    QTableWidgetItem* marca = GridRelacao->item(Linha, ColMarca);
    const bool marcada = marca->text() == QLatin1String("*");
    marca->setText(marcada ? QString() : QStringLiteral("*"));
    for (int c = ColProduto; c <= ColGradeBaixar; ++c)
        GridRelacao->item(Linha, c)->setBackground(marcada ? QBrush() : QBrush(QColor(0xA6, 0xCA, 0xF0)));
}

// Undoes the marked pairs: their grades return to the product list unchecked, and their rows leave
// the grid.
void TFGradeBaixar::btRetornaItemClick()
{
    QList<int> marcadas;
    for (int l = 0; l < GridRelacao->rowCount(); ++l) {
        const QTableWidgetItem* marca = GridRelacao->item(l, ColMarca);
        const QTableWidgetItem* produto = GridRelacao->item(l, ColProduto);
        if (marca && marca->text() == QLatin1String("*") && produto && !produto->text().isEmpty())
            marcadas << l;
    }
    if (marcadas.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum item selecionado."), GridRelacao);
        return;
    }
    // Undone grades go back to the end of the list, in the grid's order.
    for (int l : marcadas)
        itemGradeBaixar(ListaGradesProduto, GridRelacao->item(l, ColGrade)->text());
    // Removal goes from the bottom up so the remaining row numbers stay valid. With rows 1 and 3
    // marked, removing 1 first would turn row 3 into row 2.
    for (qsizetype i = marcadas.size() - 1; i >= 0; --i)
        GridRelacao->removeRow(marcadas.at(i));
    if (GridRelacao->rowCount() == 0)
        GridRelacao->insertRow(0);
    atualizaBotoes();
}

// Reads the grid back into pairs. The code is the first four characters of the cell, so "0000 -
// GRADE PADRÃO" gives "0000"; this depends on codes being exactly four characters long. Cells
// without an item read as empty text, and the blank row is passed to Adiciona like the others.
TColProdGrade TFGradeBaixar::Relacoes() const
{
    auto texto = [this](int l, int c) {
        const QTableWidgetItem* i = GridRelacao->item(l, c);
        return i ? i->text() : QString();
    };
    TColProdGrade r(conexao_);
    for (int l = 0; l < GridRelacao->rowCount(); ++l) {
        TProdGrade par;
        par.CodProd = texto(l, ColProduto);
        par.CodGrade = texto(l, ColGrade).left(4);
        par.CodGradeBaixar = texto(l, ColGradeBaixar).left(4);
        r.Adiciona(par);
    }
    return r;
}

void TFGradeBaixar::BtOKClick()
{
    if (ListaGradesProduto->count() > 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Existem grades não relacionadas com as grades a baixar.\rConclua a "
                                                   "relação entre as grades."));
        return;
    }
    done(Accepted);
}

// Goes back to the pairs the dialog was opened with, not to an empty grid.
void TFGradeBaixar::BtLimparClick()
{
    preencher();
}

// Esc works in two steps: with checks or a changed number of unpaired grades it resets the screen,
// otherwise it closes. Opened with 3 unpaired grades and one since paired, 2 differs from 3, so
// the first Esc restores the lists and the next one closes.
bool TFGradeBaixar::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    bool marcado = false;
    for (QListWidget* l : {ListaGradesProduto, ListaGradesBaixar})
        for (int i = 0; i < l->count(); ++i)
            marcado = marcado || l->item(i)->checkState() == Qt::Checked;
    if (!marcado && ListaGradesProduto->count() == itensAoMostrar_)
        done(Rejected);
    else
        AcaoProtegida([this] { BtLimparClick(); });
    return true;
}

// With the focus in a list or the grid, the base class handling of the key is skipped and Tecla is
// left unchanged.
bool TFGradeBaixar::TeclaAcima(int& Tecla)
{
    QWidget* foco = focusWidget();
    if (qobject_cast<QListWidget*>(foco) || qobject_cast<QTableWidget*>(foco))
        return true;
    return TFrmBasico::TeclaAcima(Tecla);
}
