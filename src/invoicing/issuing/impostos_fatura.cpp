/*
 * Keeps tax amounts as text in the controls of the invoice view, so each read parses what the
 * control holds at that moment.
 */
#include "invoicing/issuing/impostos_fatura.h"

#include "core/texto/formato_br.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"

using namespace Qt::StringLiterals;

double TImpostosFatura::valor(const QString& Controle) const
{
    // Text that gives no number counts as 0, the same as a typed zero.
    return formatoBR::lerNumero(m_.Visao().Texto(Controle)).value_or(0);
}

void TImpostosFatura::definirValor(const QString& Controle, double Valor)
{
    m_.Visao().DefinirTexto(Controle, formatoBR::numero(Valor, 2, false));
}

bool TImpostosFatura::emitirNF() const { return m_.Visao().Texto(u"CheckImprimir"_s) == u"S"_s; }

bool TImpostosFatura::ultimaTeclaEnter() const { return m_.UltimaTecla == 13; }
