#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QWidget;

// The widgets of a big form by the object name its engine knows each one
// by, read and written the way the engine's view interfaces ask: an edit's
// or combo's text, a check box as "S"/"N", a memo's lines, a combo's or
// radio group's index, a list box's chosen entry, a grid's cells. A name
// the form does not have is a programming fault and raises. Menu entries
// (actions) answer the text, enabled and visible calls under their own
// names; a page of a tab widget answers them as its tab (caption, tab
// enabled, tab shown).
class TControlesNomeados {
public:
    void Registrar(QWidget* Controle);
    void Registrar(QAction* Acao);
    // Registers Controle under Nome in place of its object name: a widget of
    // a panel the engine knows by another name, an item of a radio group.
    void Registrar(const QString& Nome, QWidget* Controle);

    QWidget* Controle(const QString& Nome) const;
    QAction* Acao(const QString& Nome) const { return acoes_.value(Nome); }
    bool Tem(const QString& Nome) const { return controles_.contains(Nome) || acoes_.contains(Nome); }
    // The control a widget belongs to (a combo's line edit is the combo's);
    // empty when it is none of the form's, up to Raiz.
    QString NomeDe(QWidget* W, const QWidget* Raiz) const;

    QString Texto(const QString& Nome) const;
    void DefinirTexto(const QString& Nome, const QString& Valor);
    QStringList Itens(const QString& Nome) const;
    void DefinirItens(const QString& Nome, const QStringList& Itens);
    // A lookup: the box lists the descriptions and is keyed by the codes,
    // so its text reads and is set as the chosen row's code (a description
    // is found too); a text of no row stays as typed.
    void DefinirLista(const QString& Nome, const QList<QPair<QString, QString>>& CodigosDescricoes);
    QStringList Linhas(const QString& Nome) const;
    void DefinirLinhas(const QString& Nome, const QStringList& Linhas);
    int Indice(const QString& Nome) const;
    void DefinirIndice(const QString& Nome, int Indice);
    QList<QStringList> Grade(const QString& Nome) const;
    void DefinirGrade(const QString& Nome, const QList<QStringList>& Linhas);
    bool Habilitado(const QString& Nome) const;
    void Habilitar(const QString& Nome, bool Sim);
    bool Visivel(const QString& Nome) const;
    void Mostrar(const QString& Nome, bool Sim);
    void Focar(const QString& Nome);
    void DefinirCor(const QString& Nome, const QColor& Cor);
    void DefinirDica(const QString& Nome, const QString& Dica);
    void Clicar(const QString& Nome);
    // The tab widget Paginas shows its page Pagina.
    void MostrarPagina(const QString& Paginas, const QString& Pagina);

private:
    QHash<QString, QWidget*> controles_;
    QHash<QString, QAction*> acoes_;
    QHash<const QWidget*, QString> apelidos_;
};

// One row of a form's group: labels, fields and buttons side by side, each
// named and registered as it is added.
class TLinhaControles {
public:
    TLinhaControles(QWidget* Dono, TControlesNomeados& Controles, QBoxLayout* Destino);
    ~TLinhaControles();
    TLinhaControles(const TLinhaControles&) = delete;
    TLinhaControles& operator=(const TLinhaControles&) = delete;

    template <class W>
    W* junta(W* Widget, const QString& Nome, int Largura = 0)
    {
        juntaWidget(Widget, Nome, Largura);
        return Widget;
    }
    TLinhaControles& rotulo(const QString& Texto, const QString& Nome = {});
    TLinhaControles& campo(const QString& Nome, int Largura);
    TLinhaControles& lista(const QString& Nome, int Largura, bool Editavel = true);
    TLinhaControles& botao(const QString& Nome, const QString& Legenda, int Largura = 0);
    TLinhaControles& caixa(const QString& Nome, const QString& Legenda);
    QWidget* dono() const { return dono_; }

private:
    void juntaWidget(QWidget* Widget, const QString& Nome, int Largura);

    QWidget* dono_;
    TControlesNomeados& controles_;
    QHBoxLayout* layout_;
};
