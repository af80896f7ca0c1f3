/*
 * Creates named, registered controls for the tabs and connects them to the callbacks held in
 * ligacoes_. A control must be named before it is connected, because the Ligar methods copy its
 * object name and hand that name to the callback. The callbacks themselves are looked up at the
 * moment of the event, and an unset one is skipped. Small helper objects follow a control's state
 * or filter its keys, each owned by the widget it serves.
 */
#include "registers/settings/screens/cd_pa_fa_montagem.h"

#include "core/screens/controles_nomeados.h"
#include "core/screens/radio_group.h"
#include "registers/settings/catalogo_parametros_faturamento.h"
#include "registers/settings/regras_campos_faturamento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

namespace {

// Keeps a widget's visible (and enabled) state that of its control.
class TRotuloSegueControle : public QObject {
public:
    // The label is the parent, so this object goes with it and the caller need not keep a pointer.
    TRotuloSegueControle(QWidget* Rotulo, QWidget* Controle, bool Habilitacao)
        : QObject(Rotulo), rotulo_(Rotulo), habilitacao_(Habilitacao)
    {
        Controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        auto* controle = static_cast<QWidget*>(Objeto);
        if (!rotulo_)
            return false;
        // ShowToParent and HideToParent tell that the control itself was switched, even while its
        // tab is not on display; plain Show and Hide also come with each change of tab. The filter
        // always returns false, so the control still handles its own events.
        switch (Evento->type()) {
        case QEvent::EnabledChange:
            if (habilitacao_)
                rotulo_->setEnabled(controle->isEnabled());
            break;
        case QEvent::ShowToParent:
            rotulo_->setVisible(true);
            break;
        case QEvent::HideToParent:
            rotulo_->setVisible(false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> rotulo_;
    bool habilitacao_;
};

// A lookup list that tells when it is dropped down.
class TListaCdPaFa : public QComboBox {
public:
    std::function<void()> AoAbrir;

    void showPopup() override
    {
        // Runs before the list appears, so the rows can still be filled in at this point.
        if (AoAbrir)
            AoAbrir();
        QComboBox::showPopup();
    }
};

}  // namespace

QString TMontagemCdPaFa::Legenda(const QString& Nome)
{
    const catalogoFat::TParametro* p = catalogoFat::Parametro(Nome);
    return p ? catalogoFat::Legenda(*p) : QString();
}

// The name goes first, since Registrar receives only the widget.
void TMontagemCdPaFa::nomear(QWidget* Widget, const QString& Nome)
{
    Widget->setObjectName(Nome);
    controles_.Registrar(Widget);
}

QCheckBox* TMontagemCdPaFa::Caixa(const QString& Nome)
{
    return Registrar(new QCheckBox(Legenda(Nome)), Nome);
}

// The group is created in one column and then laid out again across Colunas. If its layout is not
// a grid, it stays as TRadioGroup made it.
TRadioGroup* TMontagemCdPaFa::Grupo(const QString& Nome, const QStringList& Itens, int Colunas)
{
    auto* g = Registrar(new TRadioGroup(Legenda(Nome), Itens, 1), Nome);
    // The items run across the columns, row after row, tightly.
    auto* grade = qobject_cast<QGridLayout*>(g->layout());
    if (!grade)
        return g;
    grade->setContentsMargins(6, 2, 6, 2);
    grade->setVerticalSpacing(0);
    // Keeps a count of zero or less from causing a division by zero below.
    const int colunas = std::max(Colunas, 1);
    for (int i = 0; i < g->Count(); ++i)
        grade->removeWidget(g->Botao(i));
    // With three columns, item 4 goes to row 4 / 3 = 1, column 4 % 3 = 1. All buttons leave the
    // grid before the first is placed again, so none shares a cell with one not yet moved.
    for (int i = 0; i < g->Count(); ++i)
        grade->addWidget(g->Botao(i), i / colunas, i % colunas);
    return g;
}

TRadioGroup* TMontagemCdPaFa::EmLinha(TRadioGroup* Grupo)
{
    auto* grade = qobject_cast<QGridLayout*>(Grupo->layout());
    if (!grade)
        return Grupo;
    grade->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < Grupo->Count(); ++i) {
        grade->removeWidget(Grupo->Botao(i));
        grade->addWidget(Grupo->Botao(i), 0, i);
    }
    return Grupo;
}

QComboBox* TMontagemCdPaFa::Opcoes(const QString& Nome, const QStringList& Itens)
{
    auto* c = Registrar(new QComboBox, Nome);
    c->addItems(Itens);
    return c;
}

QLineEdit* TMontagemCdPaFa::Campo(const QString& Nome, int Tamanho, int Largura)
{
    auto* e = Registrar(new QLineEdit, Nome);
    if (Tamanho > 0)
        e->setMaxLength(Tamanho);
    if (Largura > 0)
        e->setFixedWidth(Largura);
    return e;
}

QComboBox* TMontagemCdPaFa::Lista(const QString& Nome, int Largura)
{
    auto* c = Registrar(new TListaCdPaFa, Nome);
    c->setEditable(true);
    // Enter in the editable text must not add what was typed as a new row.
    c->setInsertPolicy(QComboBox::NoInsert);
    if (Largura > 0)
        c->setFixedWidth(Largura);
    else
        c->setMinimumWidth(150);
    return c;
}

QListWidget* TMontagemCdPaFa::ListaMarcavel(const QString& Nome)
{
    return Registrar(new QListWidget, Nome);
}

QPushButton* TMontagemCdPaFa::Botao(const QString& Nome, const QString& Texto, int Largura)
{
    auto* b = Registrar(new QPushButton(Texto), Nome);
    // In a dialog, Enter in a field would otherwise press an auto-default button.
    b->setAutoDefault(false);
    if (Largura > 0)
        b->setFixedWidth(Largura);
    return b;
}

QLabel* TMontagemCdPaFa::Rotulo(const QString& Texto, QWidget* Controle)
{
    auto* l = new QLabel(Texto);
    l->setBuddy(Controle);
    Seguir(l, Controle);
    return l;
}

// EnabledChange comes only on a change, so the present enabled state is copied once here. Without
// Habilitacao the follower's enabled state is left alone.
void TMontagemCdPaFa::Seguir(QWidget* Seguidor, QWidget* Controle, bool Habilitacao)
{
    new TRotuloSegueControle(Seguidor, Controle, Habilitacao);
    if (Habilitacao)
        Seguidor->setEnabled(Controle->isEnabled());
}

// Radio groups are connected button by button, under the group's name. The signals used come from
// user actions, so values set while loading raise no Mudou. A control of another type gets no
// connection. The handlers hold this object's pointer, so it must outlive the controls.
void TMontagemCdPaFa::LigarMudanca(QWidget* Controle)
{
    const QString nome = Controle->objectName();
    const auto mudou = [this, nome] {
        if (ligacoes_.Mudou)
            ligacoes_.Mudou(nome);
    };
    if (auto* g = qobject_cast<TRadioGroup*>(Controle)) {
        for (int i = 0; i < g->Count(); ++i)
            QObject::connect(g->Botao(i), &QAbstractButton::clicked, Controle, mudou);
    } else if (auto* b = qobject_cast<QAbstractButton*>(Controle)) {
        QObject::connect(b, &QAbstractButton::clicked, Controle, mudou);
    } else if (auto* c = qobject_cast<QComboBox*>(Controle)) {
        QObject::connect(c, &QComboBox::activated, Controle, mudou);
    }
}

void TMontagemCdPaFa::LigarCodigo(QLineEdit* Campo)
{
    const QString nome = Campo->objectName();
    // textEdited, unlike textChanged, is silent when the program sets the text.
    QObject::connect(Campo, &QLineEdit::textEdited, Campo, [this, nome] {
        if (ligacoes_.CodigoDigitado)
            ligacoes_.CodigoDigitado(nome);
    });
}

void TMontagemCdPaFa::LigarLista(QComboBox* Lista)
{
    const QString nome = Lista->objectName();
    QObject::connect(Lista, &QComboBox::activated, Lista, [this, nome] {
        if (ligacoes_.ListaEscolhida)
            ligacoes_.ListaEscolhida(nome);
    });
    // TListaCdPaFa has no Q_OBJECT, so qobject_cast cannot tell it from a plain combo box. A list
    // not built by Lista reports only the chosen row.
    if (auto* l = dynamic_cast<TListaCdPaFa*>(Lista))
        l->AoAbrir = [this, nome] {
            if (ligacoes_.ListaAberta)
                ligacoes_.ListaAberta(nome);
        };
}

QHBoxLayout* TMontagemCdPaFa::Linha(const QString& Nome, QWidget* Campo)
{
    auto* linha = new QHBoxLayout;
    linha->addWidget(Rotulo(Legenda(Nome), Campo));
    linha->addWidget(Campo);
    linha->addStretch(1);
    return linha;
}

namespace {

// Drops a typed character that the field rules refuse for the field.
class TCdPaFaFiltroTeclas : public QObject {
public:
    explicit TCdPaFaFiltroTeclas(QObject* Campo) : QObject(Campo) { Campo->installEventFilter(this); }

protected:
    // Returning true drops the key. Keys with no text or a control character, such as Backspace,
    // pass before the rule is asked. The rule is found by the field's object name at each key
    // press, so the field must already be named.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Evento->type() != QEvent::KeyPress)
            return false;
        const QString texto = static_cast<QKeyEvent*>(Evento)->text();
        if (texto.isEmpty() || !texto.at(0).isPrint())
            return false;
        return !TRegrasCamposFaturamento::AceitaTecla(Objeto->objectName(), texto.at(0));
    }
};


}  // namespace

void TMontagemCdPaFa::FiltrarTeclas(QLineEdit* Campo)
{
    new TCdPaFaFiltroTeclas(Campo);
}
