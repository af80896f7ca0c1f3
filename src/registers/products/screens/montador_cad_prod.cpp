/*
 * Turns a flat list of entries into the widgets and nested layouts of a form page.
 * montarItensCadProd gives the owner a vertical layout and hands the list to MontadorCadProd,
 * whose montar walks it row by row and calls itself for each group. One iterator, passed by
 * reference, is shared by all levels, so an inner call tells the outer one where the group ended.
 * Each field is created by widget and named by nomeia, which also enters it in the control
 * registry.
 */
#include "registers/products/screens/montador_cad_prod.h"

#include "core/screens/controles_nomeados.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns typed letters into capitals, as the register's code and text edits do.
class EditMaiusculasCadProd : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Swaps the event for a copy carrying the capital letters and lets QLineEdit handle that, so
    // cursor, selection and maximum length work as usual. Text put in through setText does not
    // pass here and keeps its case.
    void keyPressEvent(QKeyEvent* Evento) override
    {
        const QString t = Evento->text();
        if (!t.isEmpty() && t != t.toUpper()) {
            QKeyEvent maiuscula(Evento->type(), Evento->key(), Evento->modifiers(), t.toUpper(), Evento->isAutoRepeat(),
                                static_cast<ushort>(Evento->count()));
            QLineEdit::keyPressEvent(&maiuscula);
            return;
        }
        QLineEdit::keyPressEvent(Evento);
    }
};

class MontadorCadProd {
public:
    MontadorCadProd(TControlesNomeados& Controles) : c_(Controles) {}

    // Lays the entries from It up to the closing ']' / ')' (or Fim) into
    // Dono's vertical layout V.
    void montar(QWidget* Dono, QVBoxLayout* V, const ItemCadProd*& It, const ItemCadProd* Fim)
    {
        // A row is opened before any entry is read, so linha is valid even when the list starts
        // with a group or a '/'.
        QHBoxLayout* linha = novaLinha(V);
        for (; It != Fim; ++It) {
            const ItemCadProd& i = *It;
            // It is left on the closing mark, not after it: the caller steps over it. Either mark
            // ends the current level, whichever one opened it.
            if (i.Tipo == ']' || i.Tipo == ')')
                break;
            if (i.Tipo == '/') {
                linha->addStretch();
                linha = novaLinha(V);
                continue;
            }
            if (i.Tipo == '[' || i.Tipo == '(') {
                QWidget* grupo = nullptr;
                if (i.Tipo == '[')
                    grupo = new QGroupBox(QString::fromUtf16(i.Legenda), Dono);
                else
                    grupo = new QWidget(Dono);
                nomeia(grupo, i.Nome);
                auto* v = new QVBoxLayout(grupo);
                v->setSpacing(2);
                if (i.Tipo == '(')
                    v->setContentsMargins(0, 0, 0, 0);
                else
                    v->setContentsMargins(4, 2, 4, 2);
                // Step past the opening mark, or the inner call would open the same group again
                // without end. For '(' 'e' ')' 'n' at positions 0 to 3, the inner call starts at 1
                // and stops at 2, and the loop's own ++It then moves on to 3.
                ++It;
                montar(grupo, v, It, Fim);
                if (i.Largura > 0)
                    grupo->setFixedWidth(i.Largura);
                linha->addWidget(grupo);
                // A group left unclosed ends with the list. Without this break the loop would
                // increment It beyond Fim.
                if (It == Fim)
                    break;
                continue;
            }
            const QString legenda = QString::fromUtf16(i.Legenda);
            // These types get no separate caption label; for the others a Legenda becomes a label
            // placed before the widget.
            const bool legendaPropria = QStringView(u"kRgbsrh[(").contains(QLatin1Char(i.Tipo));
            if (!legenda.isEmpty() && !legendaPropria)
                linha->addWidget(nomeia(new QLabel(legenda, Dono), i.Rotulo));
            if (QWidget* w = widget(Dono, i))
                linha->addWidget(w);
        }
        linha->addStretch();
    }

private:
    static QHBoxLayout* novaLinha(QVBoxLayout* V)
    {
        auto* l = new QHBoxLayout;
        l->setSpacing(4);
        V->addLayout(l);
        return l;
    }

    // Returns the widget it was given, so creation, naming and adding to a row fit in one
    // expression. With an empty name the widget gets no object name and is not registered.
    template <class W>
    W* nomeia(W* Widget, const char16_t* Nome)
    {
        const QString n = QString::fromUtf16(Nome);
        // A name beginning with "_" marks a place of the builder's own, not a
        // control of the form.
        if (!n.isEmpty())
            Widget->setObjectName(n);
        if (!n.isEmpty() && !n.startsWith(u'_'))
            c_.Registrar(Widget);
        return Widget;
    }

    QWidget* widget(QWidget* Dono, const ItemCadProd& I)
    {
        const QString legenda = QString::fromUtf16(I.Legenda);
        const QString itens = QString::fromUtf16(I.Itens);
        // Splitting an empty string yields one empty element, which would show as a blank item, so
        // that case gets an empty list.
        const QStringList lista = itens.isEmpty() ? QStringList() : itens.split(u'|');
        QWidget* w = nullptr;
        switch (I.Tipo) {
        case 'r':
            w = new QLabel(legenda, Dono);
            break;
        case 'e':
        case 'E':
        case 'v': {
            auto* e = I.Tipo == 'E' ? new EditMaiusculasCadProd(Dono) : new QLineEdit(Dono);
            if (I.Extra > 0)
                e->setMaxLength(I.Extra);
            if (I.Tipo == 'v') {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
            }
            w = e;
            break;
        }
        case 'n':
        case 'N': {
            auto* n = new TNumEdit(Dono);
            n->SetDecimals(I.Extra);
            if (I.Tipo == 'N') {
                n->setReadOnly(true);
                n->setFocusPolicy(Qt::NoFocus);
            }
            w = n;
            break;
        }
        case 'm': {
            auto* e = new QLineEdit(Dono);
            e->setInputMask(itens);
            w = e;
            break;
        }
        case 'k':
            w = new QCheckBox(legenda, Dono);
            break;
        case 'R':
            w = new QRadioButton(legenda, Dono);
            break;
        case 'g':
            w = new TRadioGroup(legenda, lista, I.Extra > 0 ? I.Extra : 1, Dono);
            break;
        case 'c':
        case 'l': {
            auto* c = new QComboBox(Dono);
            c->addItems(lista);
            // QComboBox selects the first item added to an empty box; -1 leaves the field with no
            // choice made.
            c->setCurrentIndex(-1);
            w = c;
            break;
        }
        case 'b':
        case 's': {
            QAbstractButton* b = nullptr;
            if (I.Tipo == 's') {
                b = new QToolButton(Dono);
            } else {
                auto* p = new QPushButton(Dono);
                // Inside a dialog a push button is auto-default, and Enter pressed in a field
                // could click it.
                p->setAutoDefault(false);
                b = p;
            }
            b->setText(legenda);
            b->setToolTip(itens);
            w = b;
            break;
        }
        case 'x': {
            auto* m = new QPlainTextEdit(Dono);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            m->setFixedHeight(I.Extra > 0 ? I.Extra : 60);
            w = m;
            break;
        }
        case 't': {
            QStringList colunas, titulos;
            for (const QString& c : lista) {
                // Only the first '=' divides: "COD=Código" gives column COD with title Código,
                // while "COD" alone serves as both. The two lists grow together, so position i in
                // the stored names is grid column i.
                const qsizetype igual = c.indexOf(u'=');
                colunas << (igual < 0 ? c : c.left(igual));
                titulos << (igual < 0 ? c : c.mid(igual + 1));
            }
            auto* g = new QTableWidget(0, static_cast<int>(colunas.size()), Dono);
            g->setHorizontalHeaderLabels(titulos);
            g->setProperty(kPropriedadeColunasCadProd, colunas);
            TFuncoesTela::PrepararGradeLeitura(g);
            g->setMinimumHeight(I.Extra > 0 ? I.Extra : 90);
            g->setMaximumHeight(I.Extra > 0 ? I.Extra : 90);
            w = g;
            break;
        }
        case 'h':
        case 'L': {
            auto* l = new QListWidget(Dono);
            for (const QString& t : lista) {
                // Passing the list as parent inserts the item and gives the list ownership of it.
                auto* item = new QListWidgetItem(t, l);
                if (I.Tipo == 'h') {
                    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                    item->setCheckState(Qt::Unchecked);
                }
            }
            // A check list is sized to show its items: three of them give 20 * 3 + 6 = 66 pixels.
            l->setFixedHeight(I.Tipo == 'h' ? 20 * static_cast<int>(lista.size()) + 6 : 60);
            w = l;
            break;
        }
        default:
            return nullptr;
        }
        if (I.Largura > 0)
            w->setFixedWidth(I.Largura);
        return nomeia(w, I.Nome);
    }

    TControlesNomeados& c_;
};

}  // namespace

void montarItensCadProd(QWidget* Dono, TControlesNomeados& Controles, std::initializer_list<ItemCadProd> Itens)
{
    // The layout is installed by its constructor, and Qt accepts just one per widget, so Dono must
    // arrive without a layout.
    auto* v = new QVBoxLayout(Dono);
    v->setSpacing(2);
    v->setContentsMargins(4, 4, 4, 4);
    MontadorCadProd m(Controles);
    const ItemCadProd* it = Itens.begin();
    // montar returns early on a closing mark that has no open group. The mark is skipped and the
    // remaining entries continue in a new row.
    while (it != Itens.end()) {
        m.montar(Dono, v, it, Itens.end());
        if (it != Itens.end())
            ++it;
    }
    v->addStretch();
}
