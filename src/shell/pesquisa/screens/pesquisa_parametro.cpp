#include "shell/pesquisa/screens/pesquisa_parametro.h"

#include "core/funcoes/message_util.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace {

const QString kDicaPesquisaParametro = QStringLiteral("Localizar parâmetro...");
const QString kTituloPesquisaParametro = QStringLiteral("Informação");

// A control whose caption is searched.
bool pesquisavelPesquisaParametro(QWidget* w)
{
    return qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w)
        || qobject_cast<QLabel*>(w);
}

// Never searched, but its highlight is cleared with the others'.
bool campoPesquisaParametro(QWidget* w)
{
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}

// The caption as the user reads it: without the accelerator marks.
QString legendaPesquisaParametro(QWidget* w)
{
    QString t;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        t = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        t = g->title();
    else if (auto* l = qobject_cast<QLabel*>(w))
        t = l->text();
    static const QRegularExpression acelerador(QStringLiteral("&(.)"));
    return t.replace(acelerador, QStringLiteral("\\1"));
}

void destacaPesquisaParametro(QWidget* w, bool Sublinhado)
{
    QFont f = w->font();
    f.setItalic(false);
    f.setStrikeOut(false);
    f.setUnderline(Sublinhado);
    w->setFont(f);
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

// Whether the user can reach the control: it and every container up to the
// screen are shown, except tab pages merely behind another page; a page
// whose tab is hidden, or whose tab set is, cannot be reached.
bool alcancavelPesquisaParametro(QWidget* Controle, QWidget* Tela)
{
    for (QWidget* w = Controle; w && w != Tela; w = w->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (pilha) {
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget())) {
                const int indice = abas->indexOf(w);
                if (indice >= 0 && !abas->isTabVisible(indice))
                    return false;
            }
            continue;
        }
        if (w->isHidden())
            return false;
    }
    return true;
}

// Brings every tab page (and stacked page) that holds the control to the
// front.
void mostraPaginasPesquisaParametro(QWidget* Controle, QWidget* Tela)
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

// Brings the control into view and gives it the focus; false when the user
// cannot reach it (it is passed over).
bool focaPesquisaParametro(QWidget* Controle, QWidget* Tela)
{
    if (!Controle->isEnabled() || !alcancavelPesquisaParametro(Controle, Tela))
        return false;
    mostraPaginasPesquisaParametro(Controle, Tela);
    if (qobject_cast<QLabel*>(Controle))
        return true;
    // A group takes no focus itself: its first control does.
    QWidget* foco = Controle;
    if (foco->focusPolicy() == Qt::NoFocus)
        for (QWidget* w : Controle->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isEnabled() && alcancavelPesquisaParametro(w, Tela)) {
                foco = w;
                break;
            }
    foco->setFocus(Qt::ShortcutFocusReason);
    return true;
}

}  // namespace

void TClassPesquisaParametro::Registrar()
{
    static TClassPesquisaParametro instancia;
    Registro<IPesquisaParametro>::registrar(&instancia);
}

void TClassPesquisaParametro::PesquisaProximo(QWidget* Tela, const QString& Texto)
{
    Pesquisa(Tela, Texto, true);
}

void TClassPesquisaParametro::PesquisaAnterior(QWidget* Tela, const QString& Texto)
{
    Pesquisa(Tela, Texto, false);
}

void TClassPesquisaParametro::Liberar(QWidget* Tela)
{
    estados_.remove(Tela);
}

QWidget* TClassPesquisaParametro::UltimoEncontrado(QWidget* Tela) const
{
    return estados_.value(Tela).encontrado.data();
}

void TClassPesquisaParametro::Pesquisa(QWidget* Tela, const QString& Texto, bool Avancar)
{
    if (!Tela)
        return;
    Estado& estado = estados_[Tela];
    const QString aparado = Texto.trimmed();
    if (aparado.isEmpty() || Texto == kDicaPesquisaParametro) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Favor informar o nome da configuração para pesquisa."), nullptr,
                                        kTituloPesquisaParametro);
        estado.texto = Texto;
        return;
    }

    QList<QWidget*> controles;
    controlesPesquisaParametro(Tela, controles);
    const int total = static_cast<int>(controles.size());
    if (Avancar && (estado.posicao >= total || estado.posicao < 0))
        estado.posicao = 0;
    else if (!Avancar && estado.posicao >= total)
        estado.posicao = total - 1;

    for (QWidget* w : controles)
        if (pesquisavelPesquisaParametro(w) || campoPesquisaParametro(w))
            destacaPesquisaParametro(w, false);

    // The words in the order typed, anything between them, any letter case.
    QString padrao = aparado;
    padrao.replace(QLatin1Char(' '), QStringLiteral(")(.*)("));
    const QRegularExpression expressao(QStringLiteral("(?i)(") + padrao + QStringLiteral(")(?-i)"));

    const int passo = Avancar ? 1 : -1;
    estado.encontrado = nullptr;
    for (int i = estado.posicao; i >= 0 && i < total; i += passo) {
        QWidget* w = controles.at(i);
        if (!pesquisavelPesquisaParametro(w) || !expressao.isValid()
            || !expressao.match(legendaPesquisaParametro(w)).hasMatch())
            continue;
        if (!focaPesquisaParametro(w, Tela))
            continue;
        QFont f = w->font();
        f.setUnderline(true);
        w->setFont(f);
        estado.encontrado = w;
        estado.posicao = i + passo;
        estado.texto = Texto;
        return;
    }
    TMessageUtil::MostrarInformacao(
        QStringLiteral("A pesquisa foi concluída. Não foi encontrado mais nenhum parâmetro."), nullptr,
        kTituloPesquisaParametro);
    estado.posicao = total;
    estado.texto = Texto;
}
