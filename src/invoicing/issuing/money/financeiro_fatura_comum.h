#pragma once

#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "params/faturamento/cdoperc.h"

#include <QString>
#include <cmath>

// What the money topics of the issuing form's engine share: the screen's
// amounts, the operation row and the tolerance of the payment comparisons.
namespace financeiroFatura {

// Two reals within 0.001 are equal; "above 0" means greater than 0.001.
inline bool acimaDeZero(double Valor) { return Valor > 0.001; }
inline bool iguais(double A, double B) { return std::fabs(A - B) <= 0.001; }

inline void defineValor(IVisaoFatura& Visao, const QString& Controle, double Valor)
{
    Visao.DefinirTexto(Controle, formatoBR::numero(Valor, 2));
}
// "Emitir NF" is ticked.
inline bool emitirNF(TMotorFatura& Motor) { return Motor.Marcado(QStringLiteral("CheckImprimir")); }

// The operation of the document: the form's own read, else the entry
// form's row; null when neither has one.
inline const TCdoperc* operacao(TMotorFatura& Motor)
{
    return Motor.CdOperc() ? Motor.CdOperc() : Motor.Entrada().CdOperc();
}
inline QString campoOperacao(TMotorFatura& Motor, QString (TCdoperc::*Campo)() const)
{
    const TCdoperc* op = operacao(Motor);
    return op ? (op->*Campo)().trimmed() : QString();
}

// The order's number on the form and the origin of its cash rows.
inline QString numOrdem(TMotorFatura& Motor) { return Motor.Entrada().Campos().CodPedido; }
inline QString docOrigemCaixa(TMotorFatura& Motor) { return TMotorFatura::TipoPedidoNota + numOrdem(Motor); }

}  // namespace financeiroFatura
