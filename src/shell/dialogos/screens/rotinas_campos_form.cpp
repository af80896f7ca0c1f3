/*
 * Works on whatever controls a form has, found by class with findChildren or by the name in a
 * HelpKeyword property, and keeps no state between calls. PTeclaEscForm ties several routines
 * together: FSemProgresso may stop it, preenchido looks for a filled input, and PLimpaCamposForm
 * or the caller's routine empties the form. The lookup routines join a code edit and its combo box
 * through the item data, which holds the code.
 */
#include "shell/dialogos/screens/rotinas_campos_form.h"

#include "core/funcoes/message_util.h"
#include "core/screens/radio_group.h"
#include "core/texto/preenchimento.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTableWidget>

namespace {

const char* const kHelpKeyword = "HelpKeyword";

// A control without the property gives 0, so only those explicitly marked -1 are skipped.
int tagDe(const QObject* Controle)
{
    return Controle->property("Tag").toInt();
}

QWidget* controlePorNome(QWidget* Dono, const QVariant& Nome)
{
    const QString n = Nome.toString();
    // Without a HelpKeyword the name is a null string, and findChild would then return the first
    // widget it meets, whatever its name.
    return n.isEmpty() ? nullptr : Dono->findChild<QWidget*>(n);
}

bool mascaraVazia(const QLineEdit* Edit)
{
    const QString texto = Edit->text();
    if (texto.trimmed().isEmpty() || texto == QLatin1String("  /  /    "))
        return true;
    // A throwaway edit with the same mask shows what that mask looks like with nothing typed, so
    // masks other than the date one are covered too.
    QLineEdit vazio;
    vazio.setInputMask(Edit->inputMask());
    return texto == vazio.text();
}

bool preenchido(QWidget* Controle)
{
    if (auto* e = qobject_cast<QLineEdit*>(Controle)) {
        if (!e->inputMask().isEmpty())
            return !mascaraVazia(e);
        return !e->text().isEmpty();
    }
    if (auto* c = qobject_cast<QComboBox*>(Controle))
        return !c->currentText().isEmpty();
    if (auto* g = qobject_cast<QTableWidget*>(Controle))
        return !FStringGridVazio(g);
    // Check boxes, radio groups and lists never count as filled, so on their own they don't keep
    // Esc from closing the form.
    return false;
}

}  // namespace

void PLimpaCamposForm(QWidget* Form)
{
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The edit inside a combo or spin box goes with its owner.
            if (!qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                e->clear();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentIndex(-1);
            // Typed text that matches no item leaves the index at -1 already, so setting it again
            // changes nothing and the text has to be cleared separately.
            if (c->isEditable())
                c->clearEditText();
        } else if (auto* r = qobject_cast<TRadioGroup*>(w)) {
            r->SetItemIndex(0);
        } else if (auto* p = qobject_cast<QProgressBar*>(w)) {
            p->setRange(0, 0);
            // A bar left at 0 counts as idle for FSemProgresso, so the next Esc isn't held back by
            // it.
            p->setValue(0);
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            k->setChecked(false);
        } else if (auto* g = qobject_cast<QTableWidget*>(w)) {
            PLimpaStringGrid(g);
        } else if (auto* l = qobject_cast<QListWidget*>(w); l && l->count() > 0
                                                             && (l->item(0)->flags() & Qt::ItemIsUserCheckable)) {
            // The first item alone tells a check list from a plain one. Plain lists are left as
            // they are, since setting a check state would give their items a check box.
            PMarcaCheckList(l, false);
        }
    }
}

void PTeclaEscForm(QWidget* Form, bool ChamaProc, const std::function<void()>& Proc)
{
    Form->setProperty("Tag", 1);
    if (!FSemProgresso(Form))
        return;
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        if (tagDe(w) == -1 || !preenchido(w))
            continue;
        if (ChamaProc) {
            if (Proc)
                Proc();
        } else {
            // This empties the controls with Tag -1 as well; the mark only keeps them from being
            // counted as filled.
            PLimpaCamposForm(Form);
        }
        // One filled input is enough to stop here, so a single Esc never both clears and closes
        // the form.
        return;
    }
    Form->close();
}

void PCopiaChaveLookup(QWidget* Form, QComboBox* Lookup)
{
    const QVariant chave = Lookup->currentIndex() >= 0 ? Lookup->currentData() : QVariant();
    if (chave.isNull())
        return;
    if (auto* e = qobject_cast<QLineEdit*>(controlePorNome(Form, Lookup->property(kHelpKeyword))))
        e->setText(chave.toString());
}

void PAbreListaLookup(QComboBox* Lookup)
{
    const QVariant chave = Lookup->currentIndex() >= 0 ? Lookup->currentData() : QVariant();
    if (chave.isNull() || chave.toString().isEmpty() || chave.toString() == QLatin1String("-1"))
        Lookup->showPopup();
}

void PAbreLookupVazio(QComboBox* Lookup)
{
    // The edit is searched for in the lookup's whole window, as the caller passes no form.
    QWidget* form = Lookup->window();
    if (auto* e = qobject_cast<QLineEdit*>(controlePorNome(form, Lookup->property(kHelpKeyword))); e && e->text().isEmpty())
        Lookup->showPopup();
}

bool FValidaCodigoLookup(QLineEdit* Edit, const QString& Nome)
{
    if (Edit->text().isEmpty())
        return true;
    // The padded text must equal the item data: with a maximum length of 4, "12" becomes "0012"
    // and is looked up as that. The edit needs a maximum length of its own, as Qt's default is
    // 32767.
    Edit->setText(FStrZero(Edit->text(), Edit->maxLength()));
    QWidget* pai = Edit->parentWidget() ? Edit->parentWidget() : Edit;
    if (auto* lookup = qobject_cast<QComboBox*>(controlePorNome(pai, Edit->property(kHelpKeyword)))) {
        // An unknown code makes findData answer -1, which deselects the lookup; its empty text
        // then leads to the warning.
        lookup->setCurrentIndex(lookup->findData(Edit->text()));
        if (!lookup->currentText().isEmpty())
            return true;
    }
    // "ACidade" warns "Cidade não encontrada!", while "Produto" warns "Produto não encontrado!".
    const bool feminino = Nome.left(1).toUpper() == QLatin1String("A");
    TMessageUtil::MostrarAlerta(feminino ? Nome.mid(1) + QStringLiteral(" não encontrada!") : Nome + QStringLiteral(" não encontrado!"));
    Edit->clear();
    Edit->setFocus();
    return false;
}

int FTeclaAcimaForm(QWidget* Form, int Key)
{
    for (const QComboBox* c : Form->findChildren<QComboBox*>())
        if (c->view() && c->view()->isVisible())
            return Key;
    QWidget* foco = Form->focusWidget();
    if (qobject_cast<QAbstractItemView*>(foco))
        return Key;
    QWidget* w = foco ? foco : Form;
    // The focus chain is a ring, so coming back to the focused control ends the search with the
    // focus where it was.
    while ((w = w->previousInFocusChain()) && w != foco) {
        // The chain runs through the whole window, so the form itself and controls outside it are
        // passed over, along with those Tab couldn't reach.
        if (w != Form && Form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(Form)) {
            w->setFocus(Qt::BacktabFocusReason);
            break;
        }
    }
    return 12;
}

bool FSemProgresso(QWidget* Form)
{
    for (const QProgressBar* p : Form->findChildren<QProgressBar*>())
        if (p->value() != 0 && p->value() >= p->minimum())
            return false;
    return true;
}

bool FStringGridVazio(QTableWidget* Grid)
{
    // A cell never written has no item at all and counts as empty. A grid without rows is empty
    // too.
    for (int l = 0; l < Grid->rowCount(); ++l)
        for (int c = 0; c < Grid->columnCount(); ++c)
            if (const auto* item = Grid->item(l, c); item && !item->text().isEmpty())
                return false;
    return true;
}

void PLimpaStringGrid(QTableWidget* Grid)
{
    // clearContents keeps the header titles, and the row count of 1 also gives a row to a grid
    // that had none.
    Grid->clearContents();
    Grid->setRowCount(1);
}

void PMarcaCheckList(QListWidget* CheckList, bool Marcado)
{
    for (int i = 0; i < CheckList->count(); ++i)
        CheckList->item(i)->setCheckState(Marcado ? Qt::Checked : Qt::Unchecked);
}
