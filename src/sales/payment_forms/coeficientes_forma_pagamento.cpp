// The financing tab's coefficient groups entered from the keyboard.
#include "sales/payment_forms/financiamento_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

using namespace Qt::Literals::StringLiterals;

bool TFinanciamentoFormaPagamento::PSelecionaPrimeiroCoeficiente(int UltimaTecla, bool SoShift)
{
    IVisaoFormaPagamento& v = m_.Visao();
    if ((UltimaTecla != 13 && UltimaTecla != 0) || SoShift || v.ControleAtivo() != u"BtConfirmar"_s)
        return false;
    // "TabCoeficientesX" holds "rgCoeficientesX", and so on.
    const QString pagina = v.PaginaAtiva(u"PageCoeficientes"_s);
    if (!pagina.startsWith(u"TabCoeficientes"_s))
        return false;
    // Only the last character of the page name is carried over, so "TabCoeficientesB" leads to
    // "rgCoeficientesB"; a longer suffix would not find its group.
    const QString grupo = u"rgCoeficientes"_s + pagina.right(1);
    bool escolhido = false;
    v.Texto(grupo).trimmed().toInt(&escolhido);
    // Text that is not a number means no choice yet, so item 0 is chosen and its click handler
    // run. An existing choice is kept, and the method still returns true.
    if (!escolhido) {
        v.DefinirTexto(grupo, u"0"_s);
        rgCoeficientesClick(grupo);
    }
    return true;
}
