#pragma once

#include "model/impostos/motor/campo_validado.h"

class QLineEdit;
class TNumEdit;

// The edits of a screen as fields the tax-code validators read, correct and
// send the user to: the code's edit and the rate's numeric edit. The edits
// stay the screen's; an adapter lives no longer than the check it serves.
class TCampoEdit : public ICampoTexto {
public:
    explicit TCampoEdit(QLineEdit* Edit) : edit_(Edit) {}

    QString Texto() const override;
    void DefinirTexto(const QString& Texto) override;
    bool Habilitado() const override;
    void Focar(bool MostrarPagina) override;

private:
    QLineEdit* edit_;
};

class TCampoNumEdit : public ICampoValor {
public:
    explicit TCampoNumEdit(TNumEdit* Edit) : edit_(Edit) {}

    double Valor() const override;
    void DefinirValor(double Valor) override;
    bool Habilitado() const override;
    void Focar(bool MostrarPagina) override;

private:
    TNumEdit* edit_;
};
