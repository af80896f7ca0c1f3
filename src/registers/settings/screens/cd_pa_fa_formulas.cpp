#include "registers/settings/screens/cd_pa_fa_formulas.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Counted from zero: the third column, the only one PreencherGrade leaves editable.
constexpr int kFormulasTelaColunaValor = 2;
constexpr int kFormulasTelaLimitePV = 500;
constexpr int kFormulasTelaLimiteSemImposto = 500;

// The "Valor" cells: right-aligned with a small margin, at most 80
// characters shown; the editor passes only the characters the row takes,
// and Enter commits the sample and has the engine check it.
class TFormulasTelaDelegado : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and so deletes it; setItemDelegate alone would not take
    // ownership.
    TFormulasTelaDelegado(QTableWidget* Grade, TFormulasPrecos& Formulas, TFormulasPrecos::TGrade Tipo)
        : QStyledItemDelegate(Grade), grade_(Grade), formulas_(Formulas), tipo_(Tipo)
    {
    }

protected:
    // Works on the style option of one painting, so the cut at 80 characters and the 3-pixel
    // margin change what is drawn while the model keeps the full text.
    void initStyleOption(QStyleOptionViewItem* Opcao, const QModelIndex& Indice) const override
    {
        QStyledItemDelegate::initStyleOption(Opcao, Indice);
        if (Indice.column() == kFormulasTelaColunaValor) {
            Opcao->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
            Opcao->text = Opcao->text.left(80);
            Opcao->rect.adjust(0, 0, -3, 0);
        }
    }

    // Qt installs the delegate as event filter on each editor it opens, so keys arrive here while
    // a cell is being edited. Keys typed on the grid with no editor open go through
    // TCdPaFaFormulas::eventFilter instead, and the two must apply the same character rule.
    bool eventFilter(QObject* Editor, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(Evento);
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                auto* w = qobject_cast<QWidget*>(Editor);
                // The order matters: commitData writes the editor's text into the cell, and only
                // then does GradeEnter run, so the engine reads the new sample and not the old
                // one. Returning true afterwards keeps the base delegate from handling the same
                // Enter again.
                emit commitData(w);
                emit closeEditor(w, QAbstractItemDelegate::NoHint);
                formulas_.GradeEnter(tipo_);
                return true;
            }
            const QString t = tecla->text();
            if (t.size() == 1 && t[0].isPrint()
                && !TFormulasPrecos::AceitaCaractere(tipo_, grade_->currentRow() + 1, t[0]))
                return true;
        }
        return QStyledItemDelegate::eventFilter(Editor, Evento);
    }

private:
    QTableWidget* grade_;
    TFormulasPrecos& formulas_;
    TFormulasPrecos::TGrade tipo_;
};

QLabel* formulasTelaRotulo(const QString& Texto, QWidget* Dono)
{
    auto* l = new QLabel(Texto, Dono);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// The engine receives this object as its view and is constructed before the body runs, so the page
// builders can already refer to formulas_ in their handlers. The tab control becomes the parent of
// the pages when they are added.
TCdPaFaFormulas::TCdPaFaFormulas(TControlesNomeados& Controles, QWidget& Tela, QTabWidget& Abas,
                                 TSQLConnection* Conexao)
    : TVisaoPorControles<IVisaoFormulasPrecos>(Controles, Tela),
      controles_(Controles),
      abas_(Abas),
      formulas_(*this, Conexao)
{
    paginas_[TFormulasPrecos::gCusto] = montarPaginaCusto();
    paginas_[TFormulasPrecos::gVenda] = montarPaginaVenda();
    paginas_[TFormulasPrecos::gSemImposto] = montarPaginaSemImposto();
    abas_.addTab(paginas_[TFormulasPrecos::gCusto], u"Preço de Custo"_s);
    abas_.addTab(paginas_[TFormulasPrecos::gVenda], u"Sugestão de  Venda"_s);
    abas_.addTab(paginas_[TFormulasPrecos::gSemImposto], u"Preço de Custo Sem Imp. Recuperáveis"_s);
    // Registering the pages lets MostrarAba find them by object name.
    for (QWidget* p : paginas_)
        controles_.Registrar(p);
    // Each time the third page is shown, none of its memos has lost the
    // focus yet.
    connect(&abas_, &QTabWidget::currentChanged, this, [this](int) {
        if (abas_.currentWidget() == paginas_[TFormulasPrecos::gSemImposto])
            formulas_.ReiniciarMemoSemImposto();
    });
}

// Creates the grid with three columns and no rows; the titles and rows come later from
// PreencherGrade. It has no parent until the page's layout takes it. L0, L1 and L2 are the column
// widths in pixels.
QTableWidget* TCdPaFaFormulas::montarGrade(TFormulasPrecos::TGrade Grade, const QString& Nome, int L0, int L1,
                                           int L2)
{
    auto* g = new QTableWidget(0, 3);
    g->setObjectName(Nome);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(19);
    g->setColumnWidth(0, L0);
    g->setColumnWidth(1, L1);
    g->setColumnWidth(2, L2);
    // Leaves 22 pixels beyond the columns: the cost grid asks for at least 161 + 248 + 98 + 22 =
    // 529.
    g->setMinimumWidth(L0 + L1 + L2 + 22);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                       | QAbstractItemView::DoubleClicked);
    // The delegate sees keys inside an open cell editor, and the event filter installed next sees
    // those typed on the grid itself.
    g->setItemDelegate(new TFormulasTelaDelegado(g, formulas_, Grade));
    g->installEventFilter(this);
    grades_[Grade] = g;
    controles_.Registrar(g);
    // In the value column a double click opens the editor through the edit triggers, so it is left
    // alone here. The other two columns cannot be edited, and a double click there goes to the
    // engine method of that grid.
    connect(g, &QTableWidget::cellDoubleClicked, this, [this, Grade](int, int Coluna) {
        if (Coluna != kFormulasTelaColunaValor) {
            switch (Grade) {
            case TFormulasPrecos::gCusto:
                formulas_.GridVarDblClick();
                break;
            case TFormulasPrecos::gVenda:
                formulas_.GridVarPVDblClick();
                break;
            case TFormulasPrecos::gSemImposto:
                formulas_.GridVarPC_PSIDblClick();
                break;
            }
        }
    });
    return g;
}

// One row of operator buttons for one formula. Sufixo keeps the names apart among the registered
// controls: btnMais becomes btnMaisPC on the cost page and btnMaisLR for the first memo of the
// third page.
QWidget* TCdPaFaFormulas::montarOperadores(const QString& Sufixo,
                                           const std::function<void(const QString&)>& Inserir)
{
    auto* caixa = new QWidget;
    auto* l = new QHBoxLayout(caixa);
    l->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char16_t*, const char16_t*> botoes[] = {
        {u"btnAbreParent", u"("}, {u"btnFechaParent", u")"}, {u"btnMais", u"+"}, {u"btnMenos", u"-"},
        {u"btnVezes", u"*"},      {u"btnDivide", u"/"},      {u"btnIgual", u"="}, {u"btnIF", u"IF("}};
    for (const auto& [nome, legenda] : botoes) {
        auto* b = new QPushButton(QString::fromUtf16(legenda), caixa);
        b->setObjectName(QString::fromUtf16(nome) + Sufixo);
        b->setFixedWidth(40);
        // The click must not take the focus from the memo. On the third page losing it would also
        // run memFormulaPC_LPExit.
        b->setFocusPolicy(Qt::NoFocus);
        controles_.Registrar(b);
        // The caption is itself the text inserted, so changing a caption changes the formula;
        // "IF(" brings its own opening parenthesis. Inserir is captured by copy because the
        // parameter is gone by the time of the click.
        connect(b, &QPushButton::clicked, this, [Inserir, b] { Inserir(b->text()); });
        l->addWidget(b);
    }
    l->addStretch();
    return caixa;
}

// A QLabel has no clicked signal when used this way, so the red name gets the event filter, which
// compares the sender with rotuloRateio_ to know the page. Grade must therefore be the grid type
// of the page the line is built on.
void TCdPaFaFormulas::montarLinhaRateio(QVBoxLayout* Coluna, QWidget* Pagina, const QString& Nome,
                                        TFormulasPrecos::TGrade Grade)
{
    auto* linhaRateio = new QHBoxLayout;
    linhaRateio->addWidget(formulasTelaRotulo(u"Você poderá utilizar em sua fórmula uma variável chamada"_s, Pagina));
    auto* rotulo = new QLabel(u"<u>MF_PercRateio</u>"_s, Pagina);
    rotulo->setObjectName(Nome);
    rotulo->setStyleSheet(u"color: red;"_s);
    rotulo->setCursor(Qt::PointingHandCursor);
    rotulo->installEventFilter(this);
    rotuloRateio_[Grade] = rotulo;
    controles_.Registrar(rotulo);
    linhaRateio->addWidget(rotulo);
    linhaRateio->addStretch();
    Coluna->addLayout(linhaRateio);
    Coluna->addWidget(formulasTelaRotulo(u", que representa o % de participação do produto na NF. Informe o valor "
                                         u"total da NF e a qtde de itens p/ correto funcionamento."_s,
                                         Pagina));
}

// The result box is reachable only through the registry, by the name in Resultado. The button is
// returned so that each page connects its own calculation.
QPushButton* TCdPaFaFormulas::montarLinhaCalculo(QVBoxLayout* Coluna, QWidget* Pagina, const QString& Botao,
                                                 const QString& Resultado, bool SomenteLeitura)
{
    auto* linhaCalculo = new QHBoxLayout;
    auto* calcula = new QPushButton(u"&Calcula"_s, Pagina);
    calcula->setObjectName(Botao);
    controles_.Registrar(calcula);
    auto* resultado = new QLineEdit(Pagina);
    resultado->setObjectName(Resultado);
    resultado->setReadOnly(SomenteLeitura);
    resultado->setAlignment(Qt::AlignRight);
    resultado->setFixedWidth(120);
    controles_.Registrar(resultado);
    linhaCalculo->addWidget(calcula);
    linhaCalculo->addWidget(resultado);
    linhaCalculo->addStretch();
    Coluna->addLayout(linhaCalculo);
    return calcula;
}

// The formula with its buttons and calculation stands on the left and takes the spare width, with
// the variables grid on the right. An empty layout closes the page, kept in areas_ so that the
// catalogue's controls can be added later through AreaCatalogo.
QWidget* TCdPaFaFormulas::montarPaginaCusto()
{
    auto* p = new QWidget;
    p->setObjectName(u"FormPC"_s);
    auto* raiz = new QVBoxLayout(p);
    auto* topo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;

    esquerda->addWidget(formulasTelaRotulo(u"Fórmula"_s, p));
    auto* m = new QPlainTextEdit(p);
    m->setObjectName(u"FormulaPC"_s);
    controles_.Registrar(m);
    esquerda->addWidget(m, 1);
    esquerda->addWidget(montarOperadores(u"PC"_s, [this](const QString& t) { formulas_.SpeedButton11Click(t); }));

    montarLinhaRateio(esquerda, p, u"Label32"_s, TFormulasPrecos::gCusto);

    connect(montarLinhaCalculo(esquerda, p, u"BtCalc"_s, u"PrecoCusto"_s, false), &QPushButton::clicked, this,
            [this] { formulas_.BtCalcClick(); });

    topo->addLayout(esquerda, 1);
    topo->addWidget(montarGrade(TFormulasPrecos::gCusto, u"gridvar"_s, 161, 248, 98));
    raiz->addLayout(topo, 1);
    areas_[TFormulasPrecos::gCusto] = new QVBoxLayout;
    raiz->addLayout(areas_[TFormulasPrecos::gCusto]);
    return p;
}

// Laid out like the cost page, with two additions: the memo is held to kFormulasTelaLimitePV
// characters, and a label registered as ContadorRegressivoPV stands below it.
QWidget* TCdPaFaFormulas::montarPaginaVenda()
{
    auto* p = new QWidget;
    p->setObjectName(u"FormPV"_s);
    auto* raiz = new QVBoxLayout(p);
    auto* topo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;

    esquerda->addWidget(formulasTelaRotulo(u"Fórmula"_s, p));
    auto* m = new QPlainTextEdit(p);
    m->setObjectName(u"FormulaPV"_s);
    controles_.Registrar(m);
    connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
        // The stored column holds 500 characters.
        if (m->toPlainText().size() > kFormulasTelaLimitePV) {
            QTextCursor c = m->textCursor();
            // setPlainText changes the text, so this handler runs again inside the call. With 503
            // characters typed, the inner run finds 500 and tells the engine, and the outer one
            // then only places the cursor at the end and returns. Without that return the engine
            // would be told twice for one change.
            m->setPlainText(m->toPlainText().left(kFormulasTelaLimitePV));
            c.setPosition(kFormulasTelaLimitePV);
            m->setTextCursor(c);
            return;
        }
        formulas_.FormulaPVChange();
    });
    esquerda->addWidget(m, 1);
    auto* contador = new QLabel(p);
    contador->setObjectName(u"ContadorRegressivoPV"_s);
    controles_.Registrar(contador);
    esquerda->addWidget(contador);
    esquerda->addWidget(montarOperadores(u"PV"_s, [this](const QString& t) { formulas_.SpeedButton13Click(t); }));

    montarLinhaRateio(esquerda, p, u"Label34"_s, TFormulasPrecos::gVenda);

    connect(montarLinhaCalculo(esquerda, p, u"BtCalcSugestao"_s, u"Sugestao"_s, false), &QPushButton::clicked, this,
            [this] { formulas_.BtCalcSugestaoClick(); });

    topo->addLayout(esquerda, 1);
    topo->addWidget(montarGrade(TFormulasPrecos::gVenda, u"GridVarPV"_s, 145, 253, 105));
    raiz->addLayout(topo, 1);
    areas_[TFormulasPrecos::gVenda] = new QVBoxLayout;
    raiz->addLayout(areas_[TFormulasPrecos::gVenda]);
    return p;
}

// Holds two formulas, each with its own memo, buttons and calculation, which share one variables
// grid and one MF_PercRateio link. The engine therefore has to know which memo was last in use,
// and the event filter tells it when one loses the focus.
QWidget* TCdPaFaFormulas::montarPaginaSemImposto()
{
    auto* p = new QWidget;
    p->setObjectName(u"FormPSI"_s);
    auto* raiz = new QVBoxLayout(p);
    auto* topo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;

    // Captures by reference, which holds only because it is called while this method runs. The
    // handlers connected inside it live on and must capture by value, as they do with m and Nome.
    const auto montaMemo = [&](const QString& Titulo, const QString& Nome, int Tag, const QString& Sufixo,
                               const QString& Botao, const QString& Resultado) {
        esquerda->addWidget(formulasTelaRotulo(Titulo, p));
        auto* m = new QPlainTextEdit(p);
        m->setObjectName(Nome);
        m->setProperty("tag", Tag);
        // Needed for the FocusOut event, which the filter passes to the engine as the memo just
        // left.
        m->installEventFilter(this);
        controles_.Registrar(m);
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
            if (m->toPlainText().size() > kFormulasTelaLimiteSemImposto) {
                QTextCursor c = m->textCursor();
                // As on the sale page, cutting the text runs this handler again with 500
                // characters, and that inner run reports the change.
                m->setPlainText(m->toPlainText().left(kFormulasTelaLimiteSemImposto));
                c.setPosition(kFormulasTelaLimiteSemImposto);
                m->setTextCursor(c);
                return;
            }
            formulas_.FormulaPVChange();
        });
        esquerda->addWidget(m, 1);
        // The memo's name goes with the text, so each button row writes to its own formula
        // whichever memo was used last.
        const auto inserir = [this, Nome](const QString& t) { formulas_.InserirNaFormula(Nome, t); };
        esquerda->addWidget(montarOperadores(Sufixo, inserir));
        return std::pair{m, montarLinhaCalculo(esquerda, p, Botao, Resultado, true)};
    };
    auto [lr, calculaLR] = montaMemo(u"Fórmula Preço de Custo para Lucro Real"_s, u"memFormulaPC_LR"_s, 1, u"LR"_s,
                                     u"btnCalcLucroReal"_s, u"edtSugestPrecoLR"_s);
    auto [lp, calculaLP] = montaMemo(u"Fórmula Preço de Custo para Lucro Presumido"_s, u"memFormulaPC_LP"_s, 2,
                                     u"LP"_s, u"btnCalcLucroPresumido"_s, u"edtSugestPrecoLP"_s);
    // The event filter compares the sender with these two pointers; a focus loss before they are
    // set matches neither memo.
    memoLR_ = lr;
    memoLP_ = lp;
    connect(calculaLR, &QPushButton::clicked, this, [this] { formulas_.btnCalcLucroRealClick(); });
    connect(calculaLP, &QPushButton::clicked, this, [this] { formulas_.btnCalcLucroPresumidoClick(); });

    montarLinhaRateio(esquerda, p, u"lblInfo2"_s, TFormulasPrecos::gSemImposto);
    esquerda->addWidget(formulasTelaRotulo(
        u"As fórmulas configuradas acima serão utilizadas apenas para geração de valores nos registros do "
        u"inventário do arquivo fiscal SPED Fiscal e no relatório de posição de estoque através da marcação de uma "
        u"opção disponibilizada \"Pço de custo s/ imposto recuperável\"."_s,
        p));

    topo->addLayout(esquerda, 1);
    topo->addWidget(montarGrade(TFormulasPrecos::gSemImposto, u"GridVarPC_PSI"_s, 158, 298, 106));
    raiz->addLayout(topo, 1);
    areas_[TFormulasPrecos::gSemImposto] = new QVBoxLayout;
    raiz->addLayout(areas_[TFormulasPrecos::gSemImposto]);
    return p;
}

// Serves the MF_PercRateio labels, the two memos of the third page and the grids. Mouse and focus
// events are reported to the engine and still go on to their widget. Only key presses on a grid
// can be stopped here, by returning true.
bool TCdPaFaFormulas::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::MouseButtonRelease) {
        if (Objeto == rotuloRateio_[TFormulasPrecos::gCusto])
            formulas_.Label32Click();
        else if (Objeto == rotuloRateio_[TFormulasPrecos::gVenda])
            formulas_.Label34Click();
        else if (Objeto == rotuloRateio_[TFormulasPrecos::gSemImposto])
            formulas_.lblInfo2Click();
    } else if (Evento->type() == QEvent::FocusOut && (Objeto == memoLR_ || Objeto == memoLP_)) {
        // Anything other than memoLR_ must be memoLP_ here, since the condition above admits only
        // those two.
        formulas_.memFormulaPC_LPExit(Objeto == memoLR_ ? TFormulasPrecos::msLucroReal
                                                        : TFormulasPrecos::msLucroPresumido);
    } else if (Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        for (int g = 0; g < 3; ++g) {
            if (Objeto != grades_[g])
                continue;
            // No editor is open in this case, so there is nothing to commit before the engine
            // checks the sample, unlike in the delegate.
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                formulas_.GradeEnter(static_cast<TFormulasPrecos::TGrade>(g));
                return true;
            }
            // A printable key on the grid would open the editor with that character, or start Qt's
            // keyboard search on a cell that cannot be edited. It passes only in the value column
            // and only when the engine takes it for that line.
            const QString t = tecla->text();
            if (t.size() == 1 && t[0].isPrint()
                && (grades_[g]->currentColumn() != kFormulasTelaColunaValor
                    || !TFormulasPrecos::AceitaCaractere(static_cast<TFormulasPrecos::TGrade>(g),
                                                         grades_[g]->currentRow() + 1, t[0])))
                return true;
        }
    }
    return QObject::eventFilter(Objeto, Evento);
}

// qobject_cast gives null when the control is of another class, so callers test the result before
// using it.
QPlainTextEdit* TCdPaFaFormulas::memo(const QString& Nome) const
{
    return qobject_cast<QPlainTextEdit*>(controles_.Controle(Nome));
}

QTableWidget* TCdPaFaFormulas::grade(const QString& Nome) const
{
    return qobject_cast<QTableWidget*>(controles_.Controle(Nome));
}

// Gives 0, the start of the text, when there is no such memo.
int TCdPaFaFormulas::PosicaoCursor(const QString& Memo) const
{
    QPlainTextEdit* m = memo(Memo);
    return m ? m->textCursor().position() : 0;
}

void TCdPaFaFormulas::DefinirPosicaoCursor(const QString& Memo, int Posicao)
{
    if (QPlainTextEdit* m = memo(Memo)) {
        QTextCursor c = m->textCursor();
        // QTextCursor does not move to a position past the end, so a larger one is brought back to
        // it: 12 in a text of 10 characters becomes 10.
        c.setPosition(std::min(Posicao, static_cast<int>(m->toPlainText().size())));
        m->setTextCursor(c);
    }
}

// The first list holds the column titles and the others the data rows, so five lists give four
// rows. An empty Linhas leaves the grid as it was.
void TCdPaFaFormulas::PreencherGrade(const QString& Grade, const QList<QStringList>& Linhas)
{
    QTableWidget* g = grade(Grade);
    if (!g || Linhas.isEmpty())
        return;
    g->setHorizontalHeaderLabels(Linhas.first());
    g->setRowCount(static_cast<int>(Linhas.size()) - 1);
    for (int l = 1; l < Linhas.size(); ++l) {
        for (int c = 0; c < 3; ++c) {
            // value() gives an empty string when a list has fewer than three entries, so a short
            // line still fills all its cells.
            auto* item = new QTableWidgetItem(Linhas[l].value(c));
            if (c != kFormulasTelaColunaValor)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The grid owns the item and deletes the one it replaces, so the grid can be filled
            // again without clearing it first.
            g->setItem(l - 1, c, item);
        }
    }
}

// Counts the title line too: four data rows give 5. A result of 0 therefore means that there is no
// such grid, while an empty grid gives 1.
int TCdPaFaFormulas::LinhasGrade(const QString& Grade) const
{
    const QTableWidget* g = grade(Grade);
    return g ? g->rowCount() + 1 : 0;
}

QString TCdPaFaFormulas::Celula(const QString& Grade, int Coluna, int Linha) const
{
    const QTableWidget* g = grade(Grade);
    if (!g)
        return {};
    if (Linha == 0)
        return g->horizontalHeaderItem(Coluna) ? g->horizontalHeaderItem(Coluna)->text() : QString();
    const QTableWidgetItem* i = g->item(Linha - 1, Coluna);
    return i ? i->text() : QString();
}

void TCdPaFaFormulas::DefinirCelula(const QString& Grade, int Coluna, int Linha, const QString& Texto)
{
    QTableWidget* g = grade(Grade);
    if (!g || Linha < 1)
        return;
    // Reusing the item keeps its flags, so a cell that could not be edited stays that way after
    // its text changes.
    if (QTableWidgetItem* i = g->item(Linha - 1, Coluna))
        i->setText(Texto);
    else
        g->setItem(Linha - 1, Coluna, new QTableWidgetItem(Texto));
}

// Gives -1 both without the grid and when the grid has no current cell, which is Qt's own answer.
int TCdPaFaFormulas::ColunaAtual(const QString& Grade) const
{
    const QTableWidget* g = grade(Grade);
    return g ? g->currentColumn() : -1;
}

// With no current cell Qt gives row -1, which becomes 0, the same as for a missing grid. The first
// data row gives 1.
int TCdPaFaFormulas::LinhaAtual(const QString& Grade) const
{
    const QTableWidget* g = grade(Grade);
    return g ? g->currentRow() + 1 : 0;
}

void TCdPaFaFormulas::DefinirCelulaAtual(const QString& Grade, int Coluna, int Linha)
{
    if (QTableWidget* g = grade(Grade))
        g->setCurrentCell(Linha - 1, Coluna);
}

// Aba is the page's object name, such as FormPV, not the tab's caption. Showing FormPSI when
// another page is current also raises currentChanged, which resets the engine's memo for that
// page.
void TCdPaFaFormulas::MostrarAba(const QString& Aba)
{
    if (QWidget* p = controles_.Controle(Aba))
        abas_.setCurrentWidget(p);
}
