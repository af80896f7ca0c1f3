#pragma once

#include "core/interface/visao_controles.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

// A big form's screen for engine tests: every control a name, its text,
// enabled and visible flags, colour and hint kept in tables; the focus and
// the clicks recorded in order. A control never set reads empty, enabled
// and visible. A click runs the handler a test put in Cliques, if any.
// Base is the form's own view interface (derived from IVisaoControles).
// The fake takes the engine's table of controls (the one the form's screen
// test holds against the real form) and fails the test on a name outside
// it, as the real form would raise on it; the derived fakes check the names
// of their own calls through Confere.
template <class Base>
class VisaoControlesFalsa : public Base {
public:
    template <std::size_t N>
    explicit VisaoControlesFalsa(const std::string_view (&Tabela)[N])
    {
        aceitar(Tabela);
    }
    // A form whose engines keep their names in several tables.
    template <std::size_t N, std::size_t M>
    VisaoControlesFalsa(const std::string_view (&Tabela)[N], const std::string_view (&Outra)[M])
    {
        aceitar(Tabela);
        aceitar(Outra);
    }

    QString Texto(const QString& Controle) const override { return Confere(Controle), textos.value(Controle); }
    void DefinirTexto(const QString& Controle, const QString& Valor) override
    {
        Confere(Controle);
        textos[Controle] = Valor;
    }
    QStringList Itens(const QString& Controle) const override { return Confere(Controle), itens.value(Controle); }
    bool Habilitado(const QString& Controle) const override
    {
        return Confere(Controle), !desabilitados.contains(Controle);
    }
    void Habilitar(const QString& Controle, bool Sim) override
    {
        Confere(Controle);
        if (Sim)
            desabilitados.remove(Controle);
        else
            desabilitados.insert(Controle);
    }
    bool Visivel(const QString& Controle) const override { return Confere(Controle), !ocultos.contains(Controle); }
    void Mostrar(const QString& Controle, bool Sim) override
    {
        Confere(Controle);
        if (Sim)
            ocultos.remove(Controle);
        else
            ocultos.insert(Controle);
    }
    void Focar(const QString& Controle) override
    {
        Confere(Controle);
        foco = Controle;
        focos << Controle;
    }
    QString Focado() const override { return foco; }
    void DefinirCor(const QString& Controle, const QColor& Cor) override
    {
        Confere(Controle);
        cores[Controle] = Cor;
    }
    void DefinirDica(const QString& Controle, const QString& Dica) override
    {
        Confere(Controle);
        dicas[Controle] = Dica;
    }
    void Clicar(const QString& Botao) override
    {
        Confere(Botao);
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

protected:
    // A name the engine's table does not hold is a misspelt or forgotten
    // control: the real form has no such control and would raise.
    void Confere(const QString& Controle) const
    {
        if (!tabela_.contains(Controle))
            ADD_FAILURE() << "the engine names the control \"" << Controle.toStdString()
                          << "\", which is not in its table of controls";
    }

private:
    template <std::size_t N>
    void aceitar(const std::string_view (&Tabela)[N])
    {
        for (const std::string_view nome : Tabela)
            tabela_.insert(QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size())));
    }

    QSet<QString> tabela_;
};
