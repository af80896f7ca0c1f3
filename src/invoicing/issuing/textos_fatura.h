#pragma once

#include <QString>
#include <array>

class TMotorFatura;

// The additional information, the tax and legal texts and the memo layout of
// printed forms.
class TTextosFatura {
public:
    explicit TTextosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by set-up ---
    // Lays the lines of "DadosAdic" out into LinhasAdic.
    void PFormataMemoDadosAdic(std::array<QString, 100>& LinhasAdic);

private:
    TMotorFatura& m_;
};

// --- added by set-up ---
#include "core/funcoes/registro.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "params/faturamento/cdoperc.h"

// Minimal: one memo line a slot.
inline void TTextosFatura::PFormataMemoDadosAdic(std::array<QString, 100>& LinhasAdic)
{
    const QStringList l = m_.Visao().Linhas(QStringLiteral("DadosAdic"));
    for (int i = 0; i < 100; ++i)
        LinhasAdic[i] = i < l.size() ? l.at(i) : QString();
}
