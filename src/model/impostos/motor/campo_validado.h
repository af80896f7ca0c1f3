#pragma once

#include <QString>

// A field of a screen as the tax-code validators see it: they read it,
// correct it and send the user to it, without knowing the edit control
// behind it. The screen hands the validator an adapter over its edits
// (model/impostos/screens/campos_edit.h); tests hand it plain values.
class ICampoValidado {
public:
    virtual ~ICampoValidado() = default;

    virtual bool Habilitado() const = 0;
    // Takes the keyboard focus when the field can take it; with
    // MostrarPagina the tab page that holds the field is shown first.
    virtual void Focar(bool MostrarPagina) = 0;
};

// A text field: a tax situation code.
class ICampoTexto : public ICampoValidado {
public:
    virtual QString Texto() const = 0;
    virtual void DefinirTexto(const QString& Texto) = 0;
};

// A number field: a rate.
class ICampoValor : public ICampoValidado {
public:
    virtual double Valor() const = 0;
    virtual void DefinirValor(double Valor) = 0;
};
