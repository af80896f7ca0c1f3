/*
 * Lets callers handle a form's widgets and actions by name, with values passed as text, lists of
 * text or an index. A control has to be registered first; after that each call looks its name up
 * and picks the behaviour from the widget's Qt class. Where actions are supported they are looked
 * up before widgets, and a name found in neither map ends in the exception of Controle. A tab page
 * stands for its tab, so its text, enabling and visibility go to the enclosing tab widget.
 * TLinhaControles creates controls side by side in a row and registers them in the same maps.
 */
#include "core/screens/controles_nomeados.h"

#include "core/funcoes/excecao.h"
#include "core/screens/radio_group.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

namespace {
// The tab widget whose page W is, with the page's index; nullptr when W
// is no tab page.
QTabWidget* abasDe(const QWidget* W, int& Indice)
{
    // QTabWidget keeps its pages inside an internal QStackedWidget, so the tab widget is the
    // page's grandparent. A page of a plain stacked widget fails the second cast and gives nullptr
    // with Indice at -1.
    auto* pilha = qobject_cast<QStackedWidget*>(W->parentWidget());
    auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
    Indice = abas ? abas->indexOf(const_cast<QWidget*>(W)) : -1;
    return Indice >= 0 ? abas : nullptr;
}
}  // namespace

// The object name is read at this moment, so it must be set before registering; renaming the
// widget later does not move its entry.
void TControlesNomeados::Registrar(QWidget* Controle) { controles_.insert(Controle->objectName(), Controle); }
void TControlesNomeados::Registrar(QAction* Acao) { acoes_.insert(Acao->objectName(), Acao); }

// The widget's object name stays as it is, so apelidos_ keeps the way back from the widget to this
// name for NomeDe.
void TControlesNomeados::Registrar(const QString& Nome, QWidget* Controle)
{
    controles_.insert(Nome, Controle);
    apelidos_.insert(Controle, Nome);
}

QWidget* TControlesNomeados::Controle(const QString& Nome) const
{
    QWidget* w = controles_.value(Nome);
    // Throwing here lets the other methods use the result without testing for null.
    if (!w)
        throw EMovanta(QStringLiteral("O formulário não tem o controle ") + Nome + QStringLiteral("."));
    return w;
}

// Climbs from W through its parents and stops before Raiz, so a child inside a composite control,
// such as the line edit of an editable combo box, answers with the registered control's name.
// Empty when nothing on the way is registered.
QString TControlesNomeados::NomeDe(QWidget* W, const QWidget* Raiz) const
{
    for (; W && W != Raiz; W = W->parentWidget()) {
        // The pointer is compared too, since an unregistered widget may carry the same object name
        // as a registered one.
        if (controles_.value(W->objectName()) == W)
            return W->objectName();
        if (const QString apelido = apelidos_.value(W); !apelido.isEmpty())
            return apelido;
    }
    return {};
}

QString TControlesNomeados::Texto(const QString& Nome) const
{
    if (QAction* a = acoes_.value(Nome))
        return a->text();
    const QWidget* w = Controle(Nome);
    int aba = -1;
    // Tested before the widget's own class, so a page that is itself a group box gives its tab's
    // caption and not its title.
    if (QTabWidget* abas = abasDe(w, aba))
        return abas->tabText(aba);
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    // Has to come before QAbstractButton, which QCheckBox derives from; otherwise the caption
    // would be returned in place of S or N.
    if (auto* c = qobject_cast<const QCheckBox*>(w))
        return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        const int i = c->currentIndex();
        // The row's code is given only while the box still shows that row's text. With a row
        // "Ativo" of code "A" chosen the result is "A"; after the user edits the text to "Ativ"
        // the index may still point at the row, and the result is "Ativ".
        if (i >= 0 && c->itemData(i).isValid() && c->currentText() == c->itemText(i))
            return c->itemData(i).toString();
        return c->currentText();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<const QListWidget*>(w)) {
        const QListWidgetItem* i = l->currentItem();
        // A list can have a current item that is not selected; that counts as no choice.
        return i && i->isSelected() ? i->text() : QString();
    }
    return {};
}

// Follows the same class order as Texto, so a check box is set by S (any other value unchecks it)
// and not by caption. Classes without a branch, list widgets among them, are left unchanged
// without an error. A progress bar can be written here though Texto gives nothing for it; text
// that is no number sets it to 0.
void TControlesNomeados::DefinirTexto(const QString& Nome, const QString& Valor)
{
    if (QAction* a = acoes_.value(Nome)) {
        a->setText(Valor);
        return;
    }
    QWidget* w = Controle(Nome);
    int aba = -1;
    if (QTabWidget* abas = abasDe(w, aba))
        abas->setTabText(aba, Valor);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(Valor);
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(Valor == QLatin1String("S"));
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Codes are searched before captions, so a value that is one row's code and another row's
        // caption picks the row with the code. An empty value skips the code search and can only
        // match a blank caption.
        int i = Valor.isEmpty() ? -1 : c->findData(Valor);
        if (i < 0)
            i = c->findText(Valor);
        // A value not listed clears the choice of a fixed list, as the index is -1, but is kept as
        // typed text in an editable one.
        if (i >= 0 || !c->isEditable())
            c->setCurrentIndex(i);
        else
            c->setEditText(Valor);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(Valor);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(Valor);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(Valor);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(Valor);
    else if (auto* p = qobject_cast<QProgressBar*>(w))
        p->setValue(Valor.toInt());
}

QStringList TControlesNomeados::Itens(const QString& Nome) const
{
    QStringList r;
    const QWidget* w = Controle(Nome);
    if (auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
    if (auto* l = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
    return r;
}

void TControlesNomeados::DefinirItens(const QString& Nome, const QStringList& Itens)
{
    if (auto* c = qobject_cast<QComboBox*>(Controle(Nome))) {
        c->clear();
        c->addItems(Itens);
        // Filling an empty combo box can make its first row current, so the choice is cleared
        // after the items are in.
        c->setCurrentIndex(-1);
    }
}

void TControlesNomeados::DefinirLista(const QString& Nome, const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    // A list widget keeps the descriptions alone; the codes are dropped, and Texto then gives the
    // chosen description.
    if (auto* l = qobject_cast<QListWidget*>(Controle(Nome))) {
        l->clear();
        for (const auto& [codigo, descricao] : CodigosDescricoes)
            l->addItem(descricao);
        return;
    }
    auto* c = qobject_cast<QComboBox*>(Controle(Nome));
    if (!c)
        return;
    // The choice the box showed stays chosen when its row is still listed.
    const QString atual = Texto(Nome);
    {
        // Keeps listeners from seeing the emptied and half-filled box. The block ends with these
        // braces, so restoring the choice below can signal again.
        const QSignalBlocker bloqueio(c);
        c->clear();
        for (const auto& [codigo, descricao] : CodigosDescricoes)
            c->addItem(descricao, codigo);
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
    }
    // Texto gave the row's code when it had one, so the choice survives a changed description:
    // code "A" is found again whatever its new caption. In an editable box a value no longer
    // listed returns as plain text.
    if (!atual.isEmpty())
        DefinirTexto(Nome, atual);
}

QStringList TControlesNomeados::Linhas(const QString& Nome) const
{
    const QWidget* w = Controle(Nome);
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
        const QString t = m->toPlainText();
        // Splitting an empty string would give one empty line, so an empty memo is answered with
        // no lines.
        return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }
    return Itens(Nome);
}

void TControlesNomeados::DefinirLinhas(const QString& Nome, const QStringList& Linhas)
{
    if (auto* m = qobject_cast<QPlainTextEdit*>(Controle(Nome)))
        m->setPlainText(Linhas.join(QLatin1Char('\n')));
    else
        DefinirItens(Nome, Linhas);
}

// The result is -1 both for a control with no choice and for a class that has no index.
int TControlesNomeados::Indice(const QString& Nome) const
{
    const QWidget* w = Controle(Nome);
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentIndex();
    if (auto* r = qobject_cast<const TRadioGroup*>(w))
        return r->ItemIndex();
    return -1;
}

void TControlesNomeados::DefinirIndice(const QString& Nome, int Indice)
{
    QWidget* w = Controle(Nome);
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(Indice);
    else if (auto* r = qobject_cast<TRadioGroup*>(w))
        r->SetItemIndex(Indice);
}

QList<QStringList> TControlesNomeados::Grade(const QString& Nome) const
{
    QList<QStringList> linhas;
    if (auto* g = qobject_cast<const QTableWidget*>(Controle(Nome)))
        for (int l = 0; l < g->rowCount(); ++l) {
            QStringList celulas;
            for (int c = 0; c < g->columnCount(); ++c) {
                const QTableWidgetItem* i = g->item(l, c);
                // A cell that was never filled has no item; it reads as empty text, so each row
                // has as many texts as the grid has columns.
                celulas << (i ? i->text() : QString());
            }
            linhas << celulas;
        }
    return linhas;
}

void TControlesNomeados::DefinirGrade(const QString& Nome, const QList<QStringList>& Linhas)
{
    auto* g = qobject_cast<QTableWidget*>(Controle(Nome));
    if (!g)
        return;
    g->setRowCount(static_cast<int>(Linhas.size()));
    for (int l = 0; l < Linhas.size(); ++l) {
        // Columns are only added: a row of 5 texts widens a grid of 3 columns to 5, and shorter
        // rows never narrow it.
        if (Linhas[l].size() > g->columnCount())
            g->setColumnCount(static_cast<int>(Linhas[l].size()));
        // The table takes ownership of the new item and deletes the one it replaces.
        for (int c = 0; c < Linhas[l].size(); ++c)
            g->setItem(l, c, new QTableWidgetItem(Linhas[l][c]));
    }
}

bool TControlesNomeados::Habilitado(const QString& Nome) const
{
    if (QAction* a = acoes_.value(Nome))
        return a->isEnabled();
    const QWidget* w = Controle(Nome);
    int aba = -1;
    if (QTabWidget* abas = abasDe(w, aba))
        return abas->isTabEnabled(aba);
    return w->isEnabled();
}

void TControlesNomeados::Habilitar(const QString& Nome, bool Sim)
{
    if (QAction* a = acoes_.value(Nome)) {
        a->setEnabled(Sim);
        return;
    }
    QWidget* w = Controle(Nome);
    int aba = -1;
    if (QTabWidget* abas = abasDe(w, aba))
        abas->setTabEnabled(aba, Sim);
    else
        w->setEnabled(Sim);
}

bool TControlesNomeados::Visivel(const QString& Nome) const
{
    if (QAction* a = acoes_.value(Nome))
        return a->isVisible();
    const QWidget* w = Controle(Nome);
    int aba = -1;
    if (QTabWidget* abas = abasDe(w, aba))
        return abas->isTabVisible(aba);
    // isVisible would be false for a control whose window is not shown yet or whose tab is behind
    // another. isHidden looks at the control's own state, so the answer matches what Mostrar set.
    return !w->isHidden();
}

void TControlesNomeados::Mostrar(const QString& Nome, bool Sim)
{
    if (QAction* a = acoes_.value(Nome)) {
        a->setVisible(Sim);
        return;
    }
    QWidget* w = Controle(Nome);
    int aba = -1;
    // The tab widget itself shows and hides its pages as the user changes tabs, so the tab is
    // switched here and not the page.
    if (QTabWidget* abas = abasDe(w, aba))
        abas->setTabVisible(aba, Sim);
    else
        w->setVisible(Sim);
}

void TControlesNomeados::MostrarPagina(const QString& Paginas, const QString& Pagina)
{
    auto* abas = qobject_cast<QTabWidget*>(Controle(Paginas));
    QWidget* pagina = Controle(Pagina);
    // Both names may exist without belonging together; the check reports that, where
    // setCurrentWidget would leave the current page as it was.
    if (!abas || abas->indexOf(pagina) < 0)
        throw EMovanta(QStringLiteral("O formulário não tem a página ") + Pagina + QStringLiteral(" em ") + Paginas
                       + QStringLiteral("."));
    abas->setCurrentWidget(pagina);
}

void TControlesNomeados::Focar(const QString& Nome) { Controle(Nome)->setFocus(Qt::OtherFocusReason); }

void TControlesNomeados::DefinirCor(const QString& Nome, const QColor& Cor)
{
    // The font colour, as the forms' engines mean it: a caption's, or the
    // text of a group and of the fields inside it.
    QWidget* w = Controle(Nome);
    // Starting from the widget's present palette keeps its other colours. The three roles cover
    // captions, text in fields and text on buttons, and child widgets inherit them.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Cor);
    p.setColor(QPalette::Text, Cor);
    p.setColor(QPalette::ButtonText, Cor);
    w->setPalette(p);
}

void TControlesNomeados::DefinirDica(const QString& Nome, const QString& Dica) { Controle(Nome)->setToolTip(Dica); }

void TControlesNomeados::Clicar(const QString& Nome)
{
    // click() acts as the user's click does: the button's signals are sent, and nothing happens
    // while it is disabled.
    if (auto* b = qobject_cast<QAbstractButton*>(Controle(Nome)))
        b->click();
}

// --- TLinhaControles ---------------------------------------------------------

TLinhaControles::TLinhaControles(QWidget* Dono, TControlesNomeados& Controles, QBoxLayout* Destino)
    : dono_(Dono), controles_(Controles), layout_(new QHBoxLayout)
{
    layout_->setSpacing(4);
    // Destino takes ownership of the row's layout, so it must outlive this object, whose
    // destructor still uses layout_.
    Destino->addLayout(layout_);
}

// The stretch goes in when the row object ends, after its last control, and keeps the controls
// together at the start of the row.
TLinhaControles::~TLinhaControles() { layout_->addStretch(); }

void TLinhaControles::juntaWidget(QWidget* Widget, const QString& Nome, int Largura)
{
    // The name comes first because Registrar files the widget under its object name. A Largura of
    // 0 leaves the width to the layout.
    Widget->setObjectName(Nome);
    if (Largura > 0)
        Widget->setFixedWidth(Largura);
    controles_.Registrar(Widget);
    layout_->addWidget(Widget);
}

TLinhaControles& TLinhaControles::rotulo(const QString& Texto, const QString& Nome)
{
    auto* l = new QLabel(Texto, dono_);
    // A caption without a name is not registered, so fixed texts do not pile up under an empty
    // name.
    if (Nome.isEmpty())
        layout_->addWidget(l);
    else
        juntaWidget(l, Nome, 0);
    return *this;
}

TLinhaControles& TLinhaControles::campo(const QString& Nome, int Largura)
{
    juntaWidget(new QLineEdit(dono_), Nome, Largura);
    return *this;
}

TLinhaControles& TLinhaControles::lista(const QString& Nome, int Largura, bool Editavel)
{
    auto* c = new QComboBox(dono_);
    c->setEditable(Editavel);
    juntaWidget(c, Nome, Largura);
    return *this;
}

TLinhaControles& TLinhaControles::botao(const QString& Nome, const QString& Legenda, int Largura)
{
    auto* b = new QPushButton(Legenda, dono_);
    // In a dialog, push buttons are auto-default, and Enter in a field could press this one.
    b->setAutoDefault(false);
    juntaWidget(b, Nome, Largura);
    return *this;
}

TLinhaControles& TLinhaControles::caixa(const QString& Nome, const QString& Legenda)
{
    juntaWidget(new QCheckBox(Legenda, dono_), Nome, 0);
    return *this;
}
