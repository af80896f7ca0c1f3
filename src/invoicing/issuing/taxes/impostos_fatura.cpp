/*
 * Small helpers the tax handlers share: writing an amount to a form field with two decimals, and
 * reading the print box and the last key.
 */
#include "invoicing/issuing/taxes/impostos_fatura.h"

#include "core/texto/formato_br.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"

using namespace Qt::StringLiterals;

void TImpostosFatura::definirValor(const QString& Controle, double Valor)
{
    m_.Visao().DefinirTexto(Controle, formatoBR::numero(Valor, 2, false));
}

bool TImpostosFatura::emitirNF() const { return m_.Marcado(u"CheckImprimir"_s); }

// 13 is the Enter key.
bool TImpostosFatura::ultimaTeclaEnter() const { return m_.Preparacao().UltimaTecla() == 13; }
