#pragma once

#include "core/screens/controles_nomeados.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

// The named controls of a screen as its engine's view port sees them:
// every call of IVisaoControles goes to the screen's TControlesNomeados,
// the focused control named within the screen. Interface is the engine's
// port (derived from IVisaoControles); a screen derives from this in its
// place and overrides only what it does differently.
template <class Interface>
class TVisaoPorControles : public Interface {
public:
    // Controles and Tela belong to the screen; they are used only after
    // the screen was built.
    TVisaoPorControles(TControlesNomeados& Controles, const QWidget& Tela) : vc_(Controles), vt_(Tela) {}

    QString Texto(const QString& Controle) const override { return vc_.Texto(Controle); }
    void DefinirTexto(const QString& Controle, const QString& Valor) override { vc_.DefinirTexto(Controle, Valor); }
    QStringList Itens(const QString& Controle) const override { return vc_.Itens(Controle); }
    bool Habilitado(const QString& Controle) const override { return vc_.Habilitado(Controle); }
    void Habilitar(const QString& Controle, bool Sim) override { vc_.Habilitar(Controle, Sim); }
    bool Visivel(const QString& Controle) const override { return vc_.Visivel(Controle); }
    void Mostrar(const QString& Controle, bool Sim) override { vc_.Mostrar(Controle, Sim); }
    void Focar(const QString& Controle) override { vc_.Focar(Controle); }
    QString Focado() const override { return vc_.NomeDe(vt_.focusWidget(), &vt_); }
    void DefinirCor(const QString& Controle, const QColor& Cor) override { vc_.DefinirCor(Controle, Cor); }
    void DefinirDica(const QString& Controle, const QString& Dica) override { vc_.DefinirDica(Controle, Dica); }
    void Clicar(const QString& Botao) override { vc_.Clicar(Botao); }

    // The screen's named controls, through which every call above finds its
    // control (screen tests hold an engine's table of controls against it).
    const TControlesNomeados& ControlesNomeados() const { return vc_; }

private:
    TControlesNomeados& vc_;
    const QWidget& vt_;
};
