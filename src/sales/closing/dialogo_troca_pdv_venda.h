#pragma once

class TMotorLancamento;
class IFechamentoTroca;

// The exchange form ("Formulário de Troca") shown modally over the counter
// sale: the counter order that keeps the exchange, and the closing whose
// discount carries its value (none: the counter order's total stands in).
// With none registered it raises "Rotina não implementada!".
class IDialogoTrocaPdvVenda {
public:
    virtual ~IDialogoTrocaPdvVenda() = default;
    virtual void Executar(TMotorLancamento& Lancamento, IFechamentoTroca* Fechamento) = 0;
};
