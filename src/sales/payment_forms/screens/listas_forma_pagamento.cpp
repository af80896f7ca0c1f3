// The payment-forms screen's lookups from the keyboard: Enter in a blank
// code box goes on to its lookup, a lookup entered with Enter and no code
// drops its list down with the first entry chosen, and a list closed with a
// key other than Enter or Esc moves on and runs the field's check. The list
// a lookup drops down lives in a window of its own and counts as the lookup
// itself, so its opening and closing neither leave nor enter a field: a
// list dropped down on entering is not dropped again when the focus comes
// back from it.
#include "core/screens/rotinas_tela.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/creditos_forma_pagamento.h"
#include "sales/payment_forms/financiamento_forma_pagamento.h"
#include "sales/payment_forms/receber_forma_pagamento.h"
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

QString semMascara(QString Texto) { return Texto.remove(QLatin1Char('.')).remove(QLatin1Char('_')).trimmed(); }

}  // namespace

void TFrmFormaPagamento::ligarListas()
{
    TMotorFormaPagamento& m = *motor_;
    const auto primeiraEntrada = [](QComboBox* Lista) {
        return [Lista] {
            if (Lista->count() == 0)
                return;
            Lista->setCurrentIndex(0);
            emit Lista->activated(0);
        };
    };
    const auto lista = [this](const char* Nome) {
        return static_cast<QComboBox*>(controles_.Controle(QString::fromLatin1(Nome)));
    };
    const auto recalculaPlano = [this] {
        if (!controles_.Texto(u"MostraPlano"_s).trimmed().isEmpty())
            motor_->Financiamento().PRecalculaFinanciamento();
    };
    listas_.insert(lista("MostraConvenio"), {u"CodConvenio"_s, [&m] { m.Convenio().MostraConvenioEnter(); },
                                             [&m] { m.Convenio().FValidaConvenio(); }});
    listas_.insert(lista("MostraBancoDep"), {u"CodBancoDep"_s, primeiraEntrada(lista("MostraBancoDep")),
                                             [&m] { m.Banco().CodBancoDepExit(true); }});
    listas_.insert(lista("MostraAgenciaDep"), {u"CodAgenDep"_s, primeiraEntrada(lista("MostraAgenciaDep")),
                                               [&m] { m.Banco().CodAgenDepExit(true); }});
    listas_.insert(lista("MostraContaDep"), {u"ContaDep"_s, primeiraEntrada(lista("MostraContaDep")),
                                             [&m] { m.Banco().ContaDepExit(true); }});
    listas_.insert(lista("MostraFinanc"), {u"CodFinanc"_s, primeiraEntrada(lista("MostraFinanc")),
                                           [&m] { m.Financiamento().FValidaFinanceira(); }});
    listas_.insert(lista("MostraPlano"), {QString(), {}, recalculaPlano});
    listas_.insert(lista("MostraPrazo"), {u"CodPrazo"_s, primeiraEntrada(lista("MostraPrazo")),
                                          [&m] { m.Receber().FValidaPrazo(); }});
    listas_.insert(lista("MostraTipoDoc"), {u"TipoDocto"_s, primeiraEntrada(lista("MostraTipoDoc")),
                                            [&m] { m.Receber().FValidaTipoDocto(); }});
    listas_.insert(lista("MostraContaCxa"), {u"ContaCxa"_s, primeiraEntrada(lista("MostraContaCxa")),
                                             [&m] { m.Receber().FValidaContaCxa(); }});
    listas_.insert(lista("MostraCartDigital"), {QString(), primeiraEntrada(lista("MostraCartDigital")), {}});
    // The lists' windows are made now, so that their keys and their
    // closing reach the form's filter as theirs.
    for (QComboBox* l : listas_.keys())
        l->view();
    paginaReceberAtual_ = PaginaAtiva(u"PageControlReceber"_s);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* Antes, QWidget* Depois) { focoMudouListas(Antes, Depois); });
}

QString TFrmFormaPagamento::ControleAtivo() const
{
    return entrando_ ? controleAnterior_ : Focado();
}

void TFrmFormaPagamento::focoMudouListas(QWidget* Antes, QWidget* Depois)
{
    if (!motor_ || !isVisible())
        return;
    Antes = FControleDoFoco(Antes);
    Depois = FControleDoFoco(Depois);
    const QString saiu = Antes && isAncestorOf(Antes) ? Antes->objectName() : QString();
    const QString entrou = Depois && isAncestorOf(Depois) ? Depois->objectName() : QString();
    if (saiu == entrou)
        return;
    // Leaving the plan lookup recalculates the chosen plan.
    if (saiu == u"MostraPlano"_s)
        protegido(listas_.value(static_cast<QComboBox*>(Antes)).Verificacao);
    if (entrou.isEmpty())
        return;
    controleAnterior_ = saiu;
    entrando_ = true;
    if (auto* l = qobject_cast<QComboBox*>(Depois); l && listas_.contains(l))
        protegido([this, l] { entrarLista(l); });
    else if (entrou.startsWith(u"rgCoeficientes"_s)) {
        const bool soShift = QGuiApplication::queryKeyboardModifiers() == Qt::ShiftModifier;
        bool segue = false;
        protegido([&] { segue = motor_->Financiamento().PSelecionaPrimeiroCoeficiente(UltimaTecla, soShift); });
        if (segue && focusWidget() == Depois)
            FocaProximo(true);
    }
    entrando_ = false;
}

void TFrmFormaPagamento::entrarLista(QComboBox* Lista)
{
    const TListaTela& l = listas_[Lista];
    if (UltimaTecla != VK_RETURN || !l.Entrada)
        return;
    // A lookup without a code box counts as blank when it shows nothing.
    const bool vazio =
        l.Codigo.isEmpty() ? Lista->currentText().trimmed().isEmpty() : semMascara(Texto(l.Codigo)).isEmpty();
    if (!vazio)
        return;
    l.Entrada();
    if (Lista->count() > 0 && Lista->isVisible() && !Lista->view()->isVisible())
        Lista->showPopup();
}

bool TFrmFormaPagamento::codigoParaLista(const QString& Campo)
{
    for (auto i = listas_.cbegin(); i != listas_.cend(); ++i) {
        if (i.value().Codigo.isEmpty() || i.value().Codigo != Campo)
            continue;
        QComboBox* lista = i.key();
        if (!semMascara(Texto(Campo)).isEmpty() || !lista->isEnabled() || !lista->isVisible())
            return false;
        lista->setFocus();
        return true;
    }
    return false;
}

bool TFrmFormaPagamento::eventoLista(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress && Evento->type() != QEvent::Show && Evento->type() != QEvent::Hide)
        return false;
    for (auto i = listas_.cbegin(); i != listas_.cend(); ++i) {
        QComboBox* lista = i.key();
        QAbstractItemView* v = lista->view();
        if (Evento->type() == QEvent::KeyPress && Objeto == v) {
            teclaLista_ = CodigoTecla(static_cast<QKeyEvent*>(Evento));
            return false;
        }
        if (Objeto != v->window() || v->window() == window())
            continue;
        if (Evento->type() == QEvent::Show) {
            teclaLista_ = 0;
            listaMostrada_ = lista;
        } else if (listaMostrada_ == lista) {
            // A closing window may report its hiding more than once.
            listaMostrada_ = nullptr;
            // The choice the closing makes is handled first.
            const int tecla = teclaLista_;
            teclaLista_ = 0;
            QMetaObject::invokeMethod(this, [this, lista, tecla] { listaFechada(lista, tecla); }, Qt::QueuedConnection);
        }
        return false;
    }
    return false;
}

void TFrmFormaPagamento::listaFechada(QComboBox* Lista, int Tecla)
{
    if (Tecla == VK_RETURN || Tecla == VK_ESCAPE || !isVisible() || focusWidget() != Lista)
        return;
    const TListaTela l = listas_.value(Lista);
    FocaProximo(true);
    if (l.Verificacao)
        protegido(l.Verificacao);
}
