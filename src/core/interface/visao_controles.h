#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// What a big form's engine sets and reads on its screen, each control named
// by its object name ("CodOper", "btOk" ...). The form implements it over
// its widgets; engine tests use a recording fake. A name the screen does not
// have is a programming fault: the form raises on it.
class IVisaoControles {
public:
    virtual ~IVisaoControles() = default;

    // The text of an edit, combo or label; a check box reads "S" or "N".
    virtual QString Texto(const QString& Controle) const = 0;
    virtual void DefinirTexto(const QString& Controle, const QString& Valor) = 0;
    // The entries of a list (combo box), in order.
    virtual QStringList Itens(const QString& Controle) const = 0;

    virtual bool Habilitado(const QString& Controle) const = 0;
    virtual void Habilitar(const QString& Controle, bool Sim) = 0;
    virtual bool Visivel(const QString& Controle) const = 0;
    virtual void Mostrar(const QString& Controle, bool Sim) = 0;

    // Moves the focus to a control; the name of the focused one ("" none).
    virtual void Focar(const QString& Controle) = 0;
    virtual QString Focado() const = 0;

    // The font colour of a control (of a group: of its caption and fields).
    virtual void DefinirCor(const QString& Controle, const QColor& Cor) = 0;
    virtual void DefinirDica(const QString& Controle, const QString& Dica) = 0;
    // Runs what a click on the button runs (when it is enabled).
    virtual void Clicar(const QString& Botao) = 0;
};
