#pragma once

#include <memory>

class TColCreditos;
class TFormaPagamentoMovanta;
class TMotorFormaPagamento;

// "Aproveitamento de crédito": the customer's credit used on the invoice
// (edtAprCredito) and the credits reserved through the credit dialog.
class TCreditosFormaPagamento {
public:
    explicit TCreditosFormaPagamento(TMotorFormaPagamento& Motor);
    ~TCreditosFormaPagamento();

    double Valor() const;
    void Carregar(const TFormaPagamentoMovanta& Forma);
    // UsarCredito, ValorCredito and the reserved credits into the composite.
    void Devolver(TFormaPagamentoMovanta& Forma);

    // The credits the clerk reserved on the screen (none: the composite
    // keeps its own).
    void DefinirCreditos(std::unique_ptr<TColCreditos> Creditos);
    bool FCreditoUtilizado = false;

private:
    TMotorFormaPagamento& m_;
    std::unique_ptr<TColCreditos> FCreditos;
};
