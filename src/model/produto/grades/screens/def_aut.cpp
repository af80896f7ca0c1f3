/*
 * Lets the user build composite grades by pairing checked initial and final subgrades, and edit
 * barcode, price and marks for them. GridSelec holds the new combinations and GridDuplicado those
 * already in the table; both are filled from the product register's lists, not from stored values.
 * OK writes both grids back into those lists, which the register saves later, whereas deleting an
 * existing grade goes to the database at once. Preparar must run before the dialog is shown, and
 * resultado_ tells the opener whether OK went through.
 */
#include "model/produto/grades/screens/def_aut.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/produto/comum/validacao_gtin.h"
#include "model/produto/grades/grades_produto_bo.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/grades/screens/cadastro_produto_grade.h"
#include "model/produto/grades/screens/grade_tela.h"
#include "model/produto/comum/screens/tratamento_tecla.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QList<int> kEditaveisDefAut{TFDefAut::ColCodBarra, TFDefAut::ColPreco};

TSQLConnection* conexaoDefAut()
{
    return TConexao::getInstancia()->GetConexao();
}

QString marcaDefAut(const QString& Valor)
{
    // Anything other than "S", including an empty or missing mark, counts as "N".
    return Valor.trimmed() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
}

// Builds a list of checkable subgrades for one side of the pair, 1 for the initial and 2 for the
// final. BtSelecionarClick later takes code and description back out of the item text by position,
// so the layout "01 - Azul" must not change: two characters of code, three of separator, then the
// description.
QListWidget* listaSubgrades(QWidget* Pai, const char* Nome, int Divisao)
{
    auto* l = new QListWidget(Pai);
    l->setObjectName(QLatin1String(Nome));
    for (const grades::TItemGrade& s : grades::TGradesProdutoBO(conexaoDefAut()).Subgrades(Divisao)) {
        auto* item = new QListWidgetItem(FStrZero(s.first, 2) + QStringLiteral(" - ") + s.second, l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return l;
}

QGroupBox* caixaDefAut(QWidget* Pai, const QString& Titulo, QWidget* Conteudo)
{
    auto* g = new QGroupBox(Titulo, Pai);
    auto* l = new QVBoxLayout(g);
    l->addWidget(Conteudo);
    return g;
}

}  // namespace

TFDefAut::TFDefAut(ICadastroProdutoGrade* Cadastro, QWidget* Pai) : TFrmBasico(Pai), cadastro_(Cadastro)
{
    setObjectName(QStringLiteral("FDefAut"));
    setWindowTitle(QStringLiteral("Definição Automática para Grade Composta"));
    // The dialog lives on the stack in FDefinirGradesCompostas, so Qt must not delete it when it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose, false);

    CodProd = new QLineEdit(this);
    CodProd->setObjectName(QStringLiteral("CodProd"));
    DescProd = new QLineEdit(this);
    DescProd->setObjectName(QStringLiteral("DescProd"));
    ListaInicial = listaSubgrades(this, "ListaInicial", 1);
    ListaFinal = listaSubgrades(this, "ListaFinal", 2);
    const QStringList titulos{QStringLiteral("Grade"),      QStringLiteral("Descrição"), QStringLiteral("Cód. Barra"),
                              QStringLiteral("Preço"),      QStringLiteral("Ativa"),     QStringLiteral("E-commerce")};
    GridSelec = gradeTela::CriaGrade(this, "GridSelec", titulos, {ColAtiva, ColEcommerce});
    // New combinations start active, and the mark can be changed only in the other grid, so the
    // column is hidden here.
    GridSelec->setColumnHidden(ColAtiva, true);
    GridDuplicado = gradeTela::CriaGrade(this, "GridDuplicado", titulos, {ColAtiva, ColEcommerce});
    BtSelecionar = BotaoTela(this, "BtSelecionar", QStringLiteral(">"));
    BtSelecionar->setToolTip(QStringLiteral("Cria a relação entre grade inicial e final"));
    BtExcGrade = BotaoTela(this, "BtExcGrade", QStringLiteral("<"));
    BtExcGrade->setEnabled(false);
    Btexc = BotaoTela(this, "Btexc", QStringLiteral("Excluir"));
    Btexc->setToolTip(QStringLiteral("Exclui uma relação já existente."));
    BtLimpar = BotaoTela(this, "BtLimpar", QStringLiteral("&Limpar"));
    BtOK = BotaoTela(this, "BtOK", QStringLiteral("&OK"));
    BtSair = BotaoTela(this, "BtSair", QStringLiteral("&Sair"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Produto"), this));
    topo->addWidget(CodProd);
    topo->addWidget(DescProd, 1);
    auto* setas = new QVBoxLayout;
    setas->addWidget(BtSelecionar);
    setas->addWidget(BtExcGrade);
    setas->addStretch();
    auto* meio = new QHBoxLayout;
    meio->addWidget(caixaDefAut(this, QStringLiteral("Grade Inicial"), ListaInicial));
    meio->addWidget(caixaDefAut(this, QStringLiteral("Grade Final"), ListaFinal));
    meio->addLayout(setas);
    meio->addWidget(caixaDefAut(this, QStringLiteral("Grade Selecionada"), GridSelec), 2);
    auto* existentes = caixaDefAut(this, QStringLiteral("Relações já existentes"), GridDuplicado);
    existentes->layout()->addWidget(Btexc);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    for (QPushButton* b : {BtLimpar, BtOK, BtSair})
        rodape->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(meio, 2);
    layout->addWidget(existentes, 1);
    layout->addLayout(rodape);

    ConectaBotao(BtSelecionar, this, [this] { BtSelecionarClick(); });
    ConectaBotao(BtExcGrade, this, [this] { BtExcGradeClick(); });
    ConectaBotao(Btexc, this, [this] { BtexcClick(); });
    ConectaBotao(BtLimpar, this, [this] { BtLimparClick(); });
    ConectaBotao(BtOK, this, [this] { BtOKClick(); });
    ConectaBotao(BtSair, this, [this] { BtSairClick(); });
    for (QTableWidget* g : {GridSelec, GridDuplicado}) {
        connect(g, &QTableWidget::cellDoubleClicked, this,
                [this, g](int l, int c) { AcaoProtegida([&] { GridDuploClique(g, l, c); }); });
        // A click in either grid updates the remove button, which depends only on GridSelec having
        // rows.
        connect(g, &QTableWidget::cellClicked, this, [this] { BtExcGrade->setEnabled(GridSelec->rowCount() > 0); });
    }

    // Read once per dialog; it governs both the barcode check on Enter and the review on OK.
    gtin_ = validacaoGtin::AplicaGrades(conexaoDefAut());
}

TFDefAut::~TFDefAut() = default;

// Shows the dialog modally and returns true only when ok() ran to its end. Preparar comes first
// because the constructor leaves the product fields and grids empty.
bool TFDefAut::FDefinirGradesCompostas(ICadastroProdutoGrade* Cadastro, QWidget* Dono)
{
    TFDefAut dialogo(Cadastro, Dono);
    dialogo.Preparar();
    dialogoModal::executar(dialogo);
    return dialogo.resultado_;
}

// ---------------------------------------------------------------- filling

void TFDefAut::Preparar()
{
    // In consultation mode the saved grades cannot be edited, and neither clearing nor OK is
    // available.
    const bool consulta = cadastro_->ModoCadastro() == QLatin1String("C");
    GridDuplicado->setEnabled(!consulta);
    BtLimpar->setEnabled(!consulta);
    BtOK->setEnabled(!consulta);
    // limpar must precede ativar: it empties GridSelec, which ativar then fills from the
    // register's lists.
    limpar();
    ativar();
}

QString TFDefAut::descricaoComposta(const QString& Codigo)
{
    return grades::TGradesProdutoBO(conexaoDefAut()).DescricaoComposta(Codigo);
}

// Sorts the register's grades into the two grids. The table only decides which grid a code goes
// to; barcode, price and marks come from the lists, so edits not yet saved reappear. With 0101 and
// 0102 in the lists and 0101 and 0203 in the table, 0102 goes to GridSelec and 0101 to
// GridDuplicado, while 0203 is shown in neither because the lists no longer have it.
void TFDefAut::ativar()
{
    CodProd->setText(cadastro_->CodigoProduto());
    DescProd->setText(cadastro_->DescricaoProduto());
    CodProd->setEnabled(false);
    DescProd->setEnabled(false);
    GridSelec->setRowCount(0);
    GridDuplicado->setRowCount(0);
    const auto gravadas = grades::TGradesProdutoBO(conexaoDefAut()).LinhasGravadas(cadastro_->CodigoProduto());
    // The delete button acts on stored grades only, so it is hidden for a product without them.
    Btexc->setVisible(!gravadas.isEmpty());
    Btexc->setEnabled(!gravadas.isEmpty());
    QStringList codigosGravados;
    for (const grades::TLinhaGradeProduto& g : gravadas)
        codigosGravados << g.Codigo;
    const TListasGrade& listas = cadastro_->ListasGrade();
    // A code without a line in one of the lists gives an empty barcode or price text to work from,
    // and "N" for the marks.
    auto linhaDaLista = [&](QTableWidget* Grade, const QString& Codigo) {
        gradeTela::AdicionaLinha(
            Grade,
            {Codigo, descricaoComposta(Codigo), TListasGrade::Valor(listas.CodBarras, Codigo),
             gradeTela::FormataPreco(TListasGrade::Valor(listas.Precos, Codigo)),
             marcaDefAut(TListasGrade::Valor(listas.Ativas, Codigo)),
             marcaDefAut(TListasGrade::Valor(listas.Ecommerce, Codigo))},
            kEditaveisDefAut);
    };
    for (const QString& codigo : listas.Codigos)
        if (!codigosGravados.contains(codigo))
            linhaDaLista(GridSelec, codigo);
    for (const QString& codigo : codigosGravados)
        if (listas.Codigos.contains(codigo))
            linhaDaLista(GridDuplicado, codigo);
    // The casts give the widgets of different classes one common type for the loop.
    for (QWidget* w : {static_cast<QWidget*>(ListaInicial), static_cast<QWidget*>(ListaFinal),
                       static_cast<QWidget*>(GridSelec), static_cast<QWidget*>(BtSelecionar)})
        w->setEnabled(true);
    ListaInicial->setFocus();
}

void TFDefAut::marcaTodos(QListWidget* Lista, bool Marcar)
{
    for (int i = 0; i < Lista->count(); ++i)
        Lista->item(i)->setCheckState(Marcar ? Qt::Checked : Qt::Unchecked);
}

// Resets the selection on screen without touching the database or the register's lists.
void TFDefAut::limpar()
{
    marcaTodos(ListaInicial, false);
    marcaTodos(ListaFinal, false);
    GridSelec->setRowCount(0);
    grades::TGradesProdutoBO gradesProduto(conexaoDefAut());
    bool movimento = false;
    // One grade with movements is enough to keep all the rows of GridDuplicado, so the loop stops
    // at the first it finds.
    for (int l = 0; l < GridDuplicado->rowCount() && !movimento; ++l)
        movimento = gradesProduto.TemMovimento(cadastro_->CodigoProduto(), gradeTela::Texto(GridDuplicado, l, ColGrade));
    if (!movimento)
        GridDuplicado->setRowCount(0);
    ListaInicial->setFocus();
}

// Compares the code column only; barcode, price and marks play no part in whether a grade is
// already present.
bool TFDefAut::temLinha(const QTableWidget* Grade, const QString& Codigo) const
{
    for (int l = 0; l < Grade->rowCount(); ++l)
        if (gradeTela::Texto(Grade, l, ColGrade) == Codigo)
            return true;
    return false;
}

// ---------------------------------------------------------------- combinations

void TFDefAut::BtSelecionarClick()
{
    // Records that both sides had a checked item. It stays true when all the pairs turn out to be
    // duplicates, so the message at the end appears only when a side is missing.
    bool par = false;
    for (int i = 0; i < ListaInicial->count(); ++i) {
        const QListWidgetItem* inicial = ListaInicial->item(i);
        if (inicial->checkState() != Qt::Checked)
            continue;
        for (int f = 0; f < ListaFinal->count(); ++f) {
            const QListWidgetItem* final = ListaFinal->item(f);
            if (final->checkState() != Qt::Checked)
                continue;
            par = true;
            // From "01 - Azul" and "03 - G" come the code "0103" and the description "Azul - G".
            const QString codigo = inicial->text().left(2) + final->text().left(2);
            const QString descricao = inicial->text().mid(5) + QStringLiteral(" - ") + final->text().mid(5);
            // A grade the product already has is reported and skipped, and the remaining pairs are
            // still processed.
            if (temLinha(GridDuplicado, codigo)) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Grade ") + descricao
                                            + QStringLiteral(" já está cadastrada para o produto."));
                continue;
            }
            // A pair selected earlier is passed over silently, so its typed barcode and price
            // survive a second click. New rows start without either, active and offered in
            // e-commerce.
            if (!temLinha(GridSelec, codigo))
                gradeTela::AdicionaLinha(GridSelec,
                                         {codigo, descricao, QString(), QString(), QStringLiteral("S"),
                                          QStringLiteral("S")},
                                         kEditaveisDefAut);
        }
    }
    if (!par)
        TMessageUtil::MostrarInformacao(QStringLiteral("Grade inicial e grade final devem ser selecionadas."));
}

void TFDefAut::BtExcGradeClick()
{
    const int linha = GridSelec->currentRow();
    // With no current row the index is -1, and nothing is removed.
    if (linha >= 0 && linha < GridSelec->rowCount())
        GridSelec->removeRow(linha);
    BtExcGrade->setEnabled(GridSelec->rowCount() > 0);
}

void TFDefAut::BtexcClick()
{
    const int linha = GridDuplicado->currentRow();
    // Without a current row the code stays empty and the click does nothing.
    const QString codigo = linha < 0 ? QString() : gradeTela::Texto(GridDuplicado, linha, ColGrade);
    if (codigo.isEmpty())
        return;
    grades::TGradesProdutoBO gradesProduto(conexaoDefAut());
    const QString produto = cadastro_->CodigoProduto();
    // Unlike the common grades, a movement in any branch keeps the grade.
    if (gradesProduto.TemMovimento(produto, codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Existe movimentação para a grade ") + codigo
                                    + QStringLiteral("\rdo produto ") + produto
                                    + QStringLiteral(".\rEsta grade não pode ser excluída da lista de grades deste "
                                                     "produto."));
        return;
    }
    if (!TMessageUtil::Perguntar(QStringLiteral("Confirma a exclusão dessa grade?")))
        return;
    // The deletion takes effect immediately and does not wait for OK. The row leaves the grid only
    // afterwards, so it remains visible if the deletion throws.
    gradesProduto.ExcluirGradeComBarra(produto, codigo, gradeTela::Texto(GridDuplicado, linha, ColCodBarra));
    GridDuplicado->removeRow(linha);
}

// ---------------------------------------------------------------- editing

void TFDefAut::GridDuploClique(QTableWidget* Grade, int Linha, int Coluna)
{
    const QString codigo = gradeTela::Texto(Grade, Linha, ColGrade);
    if (codigo.isEmpty())
        return;
    // The e-commerce mark flips in both grids without any check.
    if (Coluna == ColEcommerce) {
        gradeTela::DefineTexto(Grade, Linha, ColEcommerce,
                               marcaDefAut(gradeTela::Texto(Grade, Linha, ColEcommerce)) == QLatin1String("S")
                                   ? QStringLiteral("N")
                                   : QStringLiteral("S"));
        return;
    }
    // The active mark can be switched only for grades the product already has.
    if (Grade != GridDuplicado || Coluna != ColAtiva)
        return;
    // Activating needs no check; only switching off has a condition.
    if (marcaDefAut(gradeTela::Texto(Grade, Linha, ColAtiva)) != QLatin1String("S")) {
        gradeTela::DefineTexto(Grade, Linha, ColAtiva, QStringLiteral("S"));
        return;
    }
    // A grade that still has stock must stay active, so the business object decides before the
    // mark changes.
    if (!grades::TGradesProdutoBO(conexaoDefAut()).PodeDesativar(cadastro_->CodigoProduto(), codigo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A grade ") + codigo + QStringLiteral(" do produto ")
                                    + cadastro_->CodigoProduto() + QStringLiteral(" ")
                                    + cadastro_->DescricaoProduto()
                                    + QStringLiteral(" não pode ser desativada, pois possui estoque."));
        return;
    }
    gradeTela::DefineTexto(Grade, Linha, ColAtiva, QStringLiteral("N"));
}

// Checks the current cell and moves down the same column, so barcodes or prices can be typed one
// after another. The barcode check's result is not used to hold the cursor; a refused price keeps
// it in its row.
void TFDefAut::GridEnter(QTableWidget* Grade)
{
    const int linha = Grade->currentRow();
    if (linha < 0)
        return;
    const int coluna = Grade->currentColumn();
    const QString codigo = gradeTela::Texto(Grade, linha, ColGrade);
    bool passou = true;
    if (Grade == GridSelec) {
        if (coluna == ColCodBarra)
            gradeTela::ChecaCodBarra(Grade, linha, ColCodBarra, gradeTela::Estilo::Informacao, gtin_);
        // For new rows the price is checked whichever column the cursor is in.
        passou = gradeTela::ChecaPreco(Grade, linha, ColPreco, codigo, gradeTela::Estilo::Informacao);
        // After the last row only the barcode column returns to the top: with three rows, Enter in
        // row 2 goes to row 0 there but stays put in the price column.
        if (passou && linha + 1 < Grade->rowCount())
            Grade->setCurrentCell(linha + 1, coluna);
        else if (passou && coluna == ColCodBarra)
            Grade->setCurrentCell(0, coluna);
        return;
    }
    // In the saved grid an empty cell stops the cursor, with no check made.
    if (gradeTela::Texto(Grade, linha, coluna).isEmpty())
        return;
    if (coluna == ColCodBarra)
        gradeTela::ChecaCodBarra(Grade, linha, ColCodBarra, gradeTela::Estilo::Informacao, gtin_);
    else if (coluna == ColPreco)
        passou = gradeTela::ChecaPreco(Grade, linha, ColPreco, codigo, gradeTela::Estilo::Alerta);
    // Here each column wraps from the last row to the first.
    if (passou)
        Grade->setCurrentCell(linha + 1 < Grade->rowCount() ? linha + 1 : 0, coluna);
}

// ---------------------------------------------------------------- OK, clear, leave

bool TFDefAut::consumirClique()
{
    const bool permitido = permiteClique_;
    permiteClique_ = true;
    return permitido;
}

void TFDefAut::BtOKClick()
{
    if (consumirClique())
        ok();
}

// Carries the grids into the register's lists and closes the dialog if nothing objects. Saved
// grades go first and new ones after them, which is also the order of Codigos. Each early return
// leaves the dialog open and resultado_ false.
void TFDefAut::ok()
{
    TListasGrade& listas = cadastro_->ListasGrade();
    listas.Codigos.clear();
    if (gtin_ && !gradeTela::RevisaGtin(GridSelec, ColGrade, ColCodBarra))
        return;
    listas.CodBarras.clear();
    listas.Precos.clear();
    listas.Ativas.clear();
    listas.Ecommerce.clear();
    // Adds one row to all five lists under the same code, keeping them parallel. The marks are
    // normalised on the way, so the lists receive only "S" or "N".
    auto guarda = [&](QTableWidget* Grade, int l) {
        const QString codigo = gradeTela::Texto(Grade, l, ColGrade);
        listas.Codigos << codigo;
        TListasGrade::DefineValor(listas.CodBarras, codigo, gradeTela::Texto(Grade, l, ColCodBarra));
        TListasGrade::DefineValor(listas.Precos, codigo, gradeTela::Texto(Grade, l, ColPreco).trimmed());
        TListasGrade::DefineValor(listas.Ativas, codigo, marcaDefAut(gradeTela::Texto(Grade, l, ColAtiva)));
        TListasGrade::DefineValor(listas.Ecommerce, codigo, marcaDefAut(gradeTela::Texto(Grade, l, ColEcommerce)));
    };
    int gravadas = 0;
    int ativas = 0;
    for (int l = 0; l < GridDuplicado->rowCount(); ++l) {
        if (gradeTela::Texto(GridDuplicado, l, ColGrade).isEmpty())
            continue;
        guarda(GridDuplicado, l);
        ++gravadas;
        if (marcaDefAut(gradeTela::Texto(GridDuplicado, l, ColAtiva)) == QLatin1String("S"))
            ++ativas;
    }
    // A product with saved grades must keep one of them active. With two saved rows both marked
    // "N", gravadas is 2 and ativas 0: the user is told, both marks return to "S" in the grid and
    // in the list, and the dialog stays open.
    if (gravadas > 0 && ativas == 0) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O produto deve ter no minímo uma grade ativa.\rSe deseja "
                                                       "desativar todas as grades, desative o produto."));
        for (int l = 0; l < GridDuplicado->rowCount(); ++l) {
            const QString codigo = gradeTela::Texto(GridDuplicado, l, ColGrade);
            if (codigo.isEmpty())
                continue;
            gradeTela::DefineTexto(GridDuplicado, l, ColAtiva, QStringLiteral("S"));
            TListasGrade::DefineValor(listas.Ativas, codigo, QStringLiteral("S"));
        }
        return;
    }
    for (int l = 0; l < GridSelec->rowCount(); ++l) {
        const QString codigo = gradeTela::Texto(GridSelec, l, ColGrade);
        if (codigo.isEmpty())
            continue;
        // The price is checked before the row is stored, so a refused row does not reach the
        // lists.
        if (!gradeTela::ChecaPreco(GridSelec, l, ColPreco, codigo, gradeTela::Estilo::Informacao))
            return;
        guarda(GridSelec, l);
    }
    grades::TGradesProdutoBO gradesProduto(conexaoDefAut());
    const QString produto = cadastro_->CodigoProduto();
    // No grade left on screen while the table still has some means the product loses them all,
    // which needs the user's yes. A product that had none passes without a question.
    if (listas.Codigos.isEmpty() && gradesProduto.TemGrades(produto)) {
        if (!TMessageUtil::Perguntar(QStringLiteral("Você está excluindo todas as grades do produto ") + produto
                                     + QStringLiteral(".\rConfirmar esta ação?")))
            return;
        // Like the single deletion, this acts on the table at once.
        gradesProduto.ExcluirTodas(produto);
        if (QListWidget* tipos = cadastro_->TiposGrade())
            for (int i = 0; i < tipos->count(); ++i)
                if (tipos->item(i)->checkState() == Qt::Checked) {
                    // Without grades the product has no grade kind either, so the first checked
                    // kind is cleared in the register's list.
                    tipos->item(i)->setCheckState(Qt::Unchecked);
                    break;
                }
    }
    // Set only here, after all the checks; TeclaEsc also reads it to learn whether ok() closed the
    // dialog.
    resultado_ = true;
    done(Accepted);
}

void TFDefAut::BtLimparClick()
{
    if (consumirClique())
        limpar();
    GridDuplicado->setRowCount(0);
}

void TFDefAut::BtSairClick()
{
    if (consumirClique())
        done(Rejected);
}

// ---------------------------------------------------------------- keys

bool TFDefAut::FormKeyDown(QKeyEvent* Evento)
{
    const int k = Evento->key();
    // Enter, Esc and Up leave the click permission as it was; other keys set it for the next
    // button click that consults consumirClique.
    if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Escape && k != Qt::Key_Up)
        permiteClique_ = TTratamentoTecla::FPermiteClique(*Evento, *this);
    return TFrmBasico::FormKeyDown(Evento);
}

bool TFDefAut::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    // While a cell is being edited the focus is on the editor inside the table, hence the ancestor
    // test beside the direct one.
    for (QTableWidget* g : {GridSelec, GridDuplicado})
        if (foco == g || (foco && g->isAncestorOf(foco))) {
            AcaoProtegida([this, g] { GridEnter(g); });
            // Consumes the Enter, since GridEnter has already decided where the cursor goes.
            Tecla = 0;
            return true;
        }
    return TFrmBasico::TeclaEnter(Tecla);
}

bool TFDefAut::TeclaAcima(int& Tecla)
{
    QWidget* foco = focusWidget();
    // Lists and tables use the Up key to move between their rows, so the base class does not get
    // it.
    if (qobject_cast<QListWidget*>(foco) || qobject_cast<QTableWidget*>(foco))
        return true;
    return TFrmBasico::TeclaAcima(Tecla);
}

// Offers to save new combinations before discarding them, and does not close the dialog unless
// that save succeeds or the lists are disabled.
bool TFDefAut::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (!ListaInicial->isEnabled()) {
        done(Rejected);
        return true;
    }
    // The question is asked only if the last new row has a code.
    if (GridSelec->rowCount() > 0
        && !gradeTela::Texto(GridSelec, GridSelec->rowCount() - 1, ColGrade).isEmpty()
        && TMessageUtil::Perguntar(QStringLiteral("Deseja salvar as grades selecionadas?"))) {
        AcaoProtegida([this] { ok(); });
        // True means ok() finished and closed the dialog, so there is nothing left to clear.
        if (resultado_)
            return true;
    }
    AcaoProtegida([this] { limpar(); });
    return true;
}
