#include "shell/screens/pesquisa_parametro.h"

#include "core/funcoes/funcoes.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace {

QString normalizaPesquisaParametro(const QString& Texto)
{
    QString t = Texto;
    t.remove(QLatin1Char('&'));
    return TFuncoes::RemoverAcentos(t).toUpper().simplified();
}

// The caption a control is searched by, and the control that takes the
// focus for it (a label's named field).
QString legendaPesquisaParametro(QWidget* Controle, QWidget*& Alvo)
{
    Alvo = Controle;
    if (auto* b = qobject_cast<QAbstractButton*>(Controle))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(Controle))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(Controle)) {
        Alvo = l->buddy();
        return Alvo ? l->text() : QString();
    }
    return {};
}

bool confereTextoPesquisaParametro(const QString& Legenda, const QStringList& Palavras)
{
    const QString legenda = normalizaPesquisaParametro(Legenda);
    if (legenda.isEmpty())
        return false;
    for (const QString& p : Palavras)
        if (!legenda.contains(p))
            return false;
    return true;
}

// Hidden on purpose (itself or a container on the way up); a page of a tab
// set that is merely behind another one is not.
bool ocultoPesquisaParametro(QWidget* Controle, QWidget* Tela)
{
    for (QWidget* w = Controle; w && w != Tela; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<QStackedWidget*>(w->parentWidget()))
            return true;
    return false;
}

// The screen's controls in their order: pages of a tab set in the tabs'
// order (showing a page moves it last among its siblings).
void controlesPesquisaParametro(QWidget* Pai, QList<QWidget*>& Controles)
{
    QList<QWidget*> filhos;
    if (auto* pilha = qobject_cast<QStackedWidget*>(Pai)) {
        for (int i = 0; i < pilha->count(); ++i)
            filhos << pilha->widget(i);
    } else {
        for (QObject* o : Pai->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                filhos << w;
    }
    for (QWidget* w : filhos) {
        Controles << w;
        controlesPesquisaParametro(w, Controles);
    }
}

// Every tab page (and stacked page) on the way up shows the control.
void mostraPaginaPesquisaParametro(QWidget* Controle, QWidget* Tela)
{
    for (QWidget* w = Controle; w && w != Tela; w = w->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!pilha)
            continue;
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
            abas->setCurrentWidget(w);
        else
            pilha->setCurrentWidget(w);
    }
}

}  // namespace

void TClassPesquisaParametro::Registrar()
{
    static TClassPesquisaParametro instancia;
    IPesquisaParametro::Registrar(&instancia);
}

void TClassPesquisaParametro::PesquisaProximo(QWidget* Tela, const QString& Texto)
{
    pesquisa(Tela, Texto, true);
}

void TClassPesquisaParametro::PesquisaAnterior(QWidget* Tela, const QString& Texto)
{
    pesquisa(Tela, Texto, false);
}

void TClassPesquisaParametro::Liberar(QWidget* Tela)
{
    estados_.remove(Tela);
}

QWidget* TClassPesquisaParametro::UltimoEncontrado(QWidget* Tela) const
{
    return estados_.value(Tela).encontrado.data();
}

void TClassPesquisaParametro::pesquisa(QWidget* Tela, const QString& Texto, bool Avancar)
{
    if (!Tela)
        return;
    const QStringList palavras = normalizaPesquisaParametro(Texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (palavras.isEmpty())
        return;

    // The hits in the screen's order: a control named by a label counts once.
    QList<QWidget*> acertos;
    QList<QWidget*> controles;
    controlesPesquisaParametro(Tela, controles);
    for (QWidget* w : controles) {
        if (ocultoPesquisaParametro(w, Tela))
            continue;
        QWidget* alvo = nullptr;
        if (confereTextoPesquisaParametro(legendaPesquisaParametro(w, alvo), palavras) && alvo
            && !acertos.contains(alvo))
            acertos << alvo;
    }
    Estado& estado = estados_[Tela];
    const bool mesmoTexto = estado.texto == Texto;
    estado.texto = Texto;
    if (acertos.isEmpty()) {
        estado.encontrado = nullptr;
        return;
    }
    int atual = mesmoTexto && estado.encontrado ? acertos.indexOf(estado.encontrado.data()) : -1;
    int proximo;
    if (atual < 0)
        proximo = Avancar ? 0 : static_cast<int>(acertos.size()) - 1;
    else
        proximo = (atual + (Avancar ? 1 : -1) + static_cast<int>(acertos.size())) % static_cast<int>(acertos.size());
    QWidget* alvo = acertos.at(proximo);
    estado.encontrado = alvo;
    mostraPaginaPesquisaParametro(alvo, Tela);
    // A group takes no focus itself: its first control does.
    QWidget* foco = alvo;
    if (foco->focusPolicy() == Qt::NoFocus)
        for (QWidget* w : alvo->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && !ocultoPesquisaParametro(w, Tela)) {
                foco = w;
                break;
            }
    foco->setFocus(Qt::ShortcutFocusReason);
}
