#pragma once

#include "core/interface/visao_controles.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>

// A big form's screen for engine tests: every control a name, its text,
// enabled and visible flags, colour and hint kept in tables; the focus and
// the clicks recorded in order. A control never set reads empty, enabled
// and visible. A click runs the handler a test put in Cliques, if any.
// Base is the form's own view interface (derived from IVisaoControles).
template <class Base>
class VisaoControlesFalsa : public Base {
public:
    QString Texto(const QString& Controle) const override { return textos.value(Controle); }
    void DefinirTexto(const QString& Controle, const QString& Valor) override { textos[Controle] = Valor; }
    QStringList Itens(const QString& Controle) const override { return itens.value(Controle); }
    bool Habilitado(const QString& Controle) const override { return !desabilitados.contains(Controle); }
    void Habilitar(const QString& Controle, bool Sim) override
    {
        if (Sim)
            desabilitados.remove(Controle);
        else
            desabilitados.insert(Controle);
    }
    bool Visivel(const QString& Controle) const override { return !ocultos.contains(Controle); }
    void Mostrar(const QString& Controle, bool Sim) override
    {
        if (Sim)
            ocultos.remove(Controle);
        else
            ocultos.insert(Controle);
    }
    void Focar(const QString& Controle) override
    {
        foco = Controle;
        focos << Controle;
    }
    QString Focado() const override { return foco; }
    void DefinirCor(const QString& Controle, const QColor& Cor) override { cores[Controle] = Cor; }
    void DefinirDica(const QString& Controle, const QString& Dica) override { dicas[Controle] = Dica; }
    void Clicar(const QString& Botao) override
    {
        cliques << Botao;
        if (auto f = Cliques.value(Botao))
            f();
    }

    QHash<QString, QString> textos;
    QHash<QString, QStringList> itens;
    QSet<QString> desabilitados;
    QSet<QString> ocultos;
    QHash<QString, QColor> cores;
    QHash<QString, QString> dicas;
    QString foco;
    QStringList focos;
    QStringList cliques;
    QHash<QString, std::function<void()>> Cliques;
};
