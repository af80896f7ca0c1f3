/*
 * Gives a form its keyboard by filtering the whole application's events. A key press aimed at the
 * focused control passes from eventFilter to FormKeyDown, which turns it into a code, stores it in
 * UltimaTecla and calls that key's operation. The operation tells through its reference argument
 * whether the key was used, and a used key never reaches the control. Releases and window
 * activation clear UltimaTecla. The first show also hands the main connection to the form.
 */
#include "core/screens/frm_basico.h"

#include "core/conexao/conexao.h"
#include "core/conexao/transacoes.h"
#include "core/rede/thread_data_analytics_rest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

TFrmBasico::TFrmBasico(QWidget* Pai) : QDialog(Pai)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A filter on the application gets the events of every window, so eventFilter has to sort out
    // which ones are for this form.
    qApp->installEventFilter(this);
}

TFrmBasico::~TFrmBasico()
{
    qApp->removeEventFilter(this);
    // The application's signals (a focus change above all) reach the form's
    // slots no more: the base widget's destructor, still to run, hides the
    // form and destroys its controls, moving the focus, and a slot of the
    // descendant would then run on an object whose own part is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

TSQLConnection* TFrmBasico::ConexaoPrincipal()
{
    if (TSQLConnection* c = Registro<TConexaoPrincipal>::atual())
        return c;
    return TConexao::getInstancia()->GetConexao();
}

int TFrmBasico::CodigoTecla(const QKeyEvent* Evento)
{
    const int k = Evento->key();
    switch (k) {
    // Both Enter keys give 13, so the operations need not tell them apart.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    // The function keys are consecutive in both numberings: F5 is 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return VK_F1 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z))
        return k;
    return k & 0xFF;
}

bool TFrmBasico::recebeTeclas(QObject* Objeto) const
{
    // The key goes to the form only once, as the focused control (or the
    // form itself) receives it; its propagation to the parents is not seen
    // again.
    QWidget* foco = focusWidget();
    return Objeto == (foco ? static_cast<QObject*>(foco) : static_cast<const QObject*>(this));
}

bool TFrmBasico::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The widget test must precede the cast, since the application filter also receives events of
    // objects that are not widgets.
    if (Evento->type() == QEvent::KeyRelease && Objeto->isWidgetType()
        && (Objeto == this || isAncestorOf(static_cast<QWidget*>(Objeto)))) {
        // The release may reach the control the key moved the focus to.
        FormKeyUp();
        return false;
    }
    if (Evento->type() == QEvent::KeyPress && isVisible() && recebeTeclas(Objeto))
        return FormKeyDown(static_cast<QKeyEvent*>(Evento));
    return QDialog::eventFilter(Objeto, Evento);
}

bool TFrmBasico::event(QEvent* Evento)
{
    // A key released while another window was active never reported its release here, and would
    // otherwise still count as the last key pressed.
    if (Evento->type() == QEvent::WindowActivate)
        UltimaTecla = 0;
    return QDialog::event(Evento);
}

void TFrmBasico::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    if (!formCriado_) {
        // Set before the registry is read, so the assignment is tried on the first show only, even
        // when no connection is registered by then.
        formCriado_ = true;
        // The form's own queries run on the main window's connection.
        if (TSQLConnection* principal = Registro<TConexaoPrincipal>::atual())
            PAtribuiConexao(this, principal);
    }
}

bool TFrmBasico::FormKeyDown(QKeyEvent* Evento)
{
    int tecla = CodigoTecla(Evento);
    // Recorded before the dispatch, because the operations may ask UltimaTeclaEnter or
    // UltimaTeclaEsc while they run.
    UltimaTecla = tecla;
    switch (tecla) {
    case VK_RETURN:
        TeclaEnter(tecla);
        break;
    case VK_ESCAPE:
        TeclaEsc(tecla);
        break;
    case VK_UP:
        TeclaAcima(tecla);
        break;
    case VK_F1: TeclaF1(tecla); break;
    case VK_F1 + 1: TeclaF2(tecla); break;
    case VK_F1 + 2: TeclaF3(tecla); break;
    case VK_F1 + 3: TeclaF4(tecla); break;
    case VK_F1 + 4: TeclaF5(tecla); break;
    case VK_F1 + 5: TeclaF6(tecla); break;
    case VK_F1 + 6: TeclaF7(tecla); break;
    case VK_F1 + 7: TeclaF8(tecla); break;
    case VK_F1 + 8: TeclaF9(tecla); break;
    case VK_F1 + 9: TeclaF10(tecla); break;
    case VK_F1 + 10: TeclaF11(tecla); break;
    case VK_F12: TeclaF12(tecla); break;
    default:
        return false;
    }
    // Keys the form used are kept from the control (and from the dialog's
    // own Enter and Esc handling).
    return tecla != CodigoTecla(Evento) || tecla == 0;
}

void TFrmBasico::FormKeyUp()
{
    UltimaTecla = 0;
}

bool TFrmBasico::TeclaF1(int&) { return true; }
bool TFrmBasico::TeclaF2(int&) { return true; }
bool TFrmBasico::TeclaF3(int&) { return true; }
bool TFrmBasico::TeclaF4(int&) { return true; }
bool TFrmBasico::TeclaF5(int&) { return true; }
bool TFrmBasico::TeclaF6(int&) { return true; }
bool TFrmBasico::TeclaF7(int&) { return true; }
bool TFrmBasico::TeclaF8(int&) { return true; }
bool TFrmBasico::TeclaF9(int&) { return true; }
bool TFrmBasico::TeclaF10(int&) { return true; }
bool TFrmBasico::TeclaF11(int&) { return true; }
bool TFrmBasico::TeclaF12(int&) { return true; }

bool TFrmBasico::ListaAberta() const
{
    const auto* combo = qobject_cast<const QComboBox*>(focusWidget());
    return combo && combo->view() && combo->view()->isVisible();
}

bool TFrmBasico::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    // These controls need Enter themselves, so Tecla stays as it is and the key is delivered to
    // them.
    if (qobject_cast<QTableView*>(foco) || qobject_cast<QTreeView*>(foco) || qobject_cast<QTextEdit*>(foco)
        || qobject_cast<QPlainTextEdit*>(foco) || ListaAberta())
        return true;
    FocaProximo(true);
    Tecla = 0;
    return true;
}

bool TFrmBasico::TeclaEsc(int& Tecla)
{
    // With a list open, Esc goes to the list and the form stays.
    if (ListaAberta())
        return true;
    if (PodeFechar(Tecla))
        Fechar();
    // Cleared even when PodeFechar refuses, or QDialog's own Esc handling would reject the form
    // after all.
    Tecla = 0;
    return true;
}

bool TFrmBasico::TeclaAcima(int& Tecla)
{
    QWidget* foco = focusWidget();
    // Wider than the test in TeclaEnter: any item view keeps Up to move between its rows. A closed
    // combo box does not, so there Up leaves the control instead of changing its item.
    if (qobject_cast<QAbstractItemView*>(foco) || qobject_cast<QTextEdit*>(foco)
        || qobject_cast<QPlainTextEdit*>(foco) || ListaAberta())
        return true;
    // Any value other than 38 makes FormKeyDown keep the key from the control.
    Tecla = 12;
    FocaProximo(false);
    return true;
}

bool TFrmBasico::PodeFechar(int&)
{
    return true;
}

bool TFrmBasico::UltimaTeclaEnter()
{
    return UltimaTecla == VK_RETURN;
}

bool TFrmBasico::UltimaTeclaEsc()
{
    return UltimaTecla == VK_ESCAPE;
}

void TFrmBasico::Fechar()
{
    // Inside an MDI area the form's parent is its frame, and the frame is what has to close.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void TFrmBasico::FocaProximo(bool Avancar)
{
    QWidget* inicio = focusWidget();
    if (!inicio)
        inicio = this;
    QWidget* w = inicio;
    for (;;) {
        w = Avancar ? w->nextInFocusChain() : w->previousInFocusChain();
        // The focus chain is a ring, so coming back to the start means no other control qualifies
        // and the focus stays where it is.
        if (!w || w == inicio)
            return;
        // The chain may also hold widgets outside the form, hence the ancestor test. A widget with
        // a focus proxy is passed over because it would hand the focus to another widget.
        if (w != this && isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(this) && !w->focusProxy()) {
            w->setFocus(Avancar ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
