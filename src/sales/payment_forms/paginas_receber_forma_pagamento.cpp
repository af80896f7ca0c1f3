// The receivables tab's inner pages changed from the keyboard or the mouse.
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/receber_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

using namespace Qt::Literals::StringLiterals;

void TReceberFormaPagamento::PageControlReceberChanging(const QString& PaginaDeixada)
{
    PHabilitaParcelas();
    IVisaoFormaPagamento& v = m_.Visao();
    // The box is chosen by the page being left, not by the one about to open. Leaving any other
    // page keeps the focus where it is, and a disabled or hidden box is skipped.
    const QString foco = PaginaDeixada == u"TabParcelas"_s ? u"ValorReceberParcela"_s
                         : PaginaDeixada == u"TabPrazo"_s  ? u"CodPrazo"_s
                                                           : QString();
    if (!foco.isEmpty() && v.Habilitado(foco) && v.Visivel(foco))
        v.Focar(foco);
}
