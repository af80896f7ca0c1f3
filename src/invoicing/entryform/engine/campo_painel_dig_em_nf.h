#pragma once

#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/motor/campo_validado.h"

#include <QString>
#include <utility>

// A field of the entry form's item panel as the tax validators see it: its
// text, its value (decimal comma, two places) and its state, read and
// written through the form's view.
class TCampoPainelDigEmNf : public ICampoTexto, public ICampoValor {
public:
    TCampoPainelDigEmNf(IVisaoDigEmNf& Visao, QString Nome) : v_(Visao), nome_(std::move(Nome)) {}
    bool Habilitado() const override { return v_.Habilitado(nome_); }
    void Focar(bool) override { v_.Focar(nome_); }
    QString Texto() const override { return v_.Texto(nome_); }
    void DefinirTexto(const QString& Texto) override { v_.DefinirTexto(nome_, Texto); }
    double Valor() const override { return formatoBR::lerNumero(v_.Texto(nome_).trimmed()).value_or(0); }
    void DefinirValor(double Valor) override { v_.DefinirTexto(nome_, formatoBR::numero(Valor, 2, false)); }

private:
    IVisaoDigEmNf& v_;
    QString nome_;
};
