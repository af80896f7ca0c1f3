#pragma once

#include <QString>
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

    // When the screen is shown with nothing of the credit used yet, a value
    // still open and an operation that allows it: the customer's balance is
    // offered and, accepted, used up to what is open (the credits of every
    // branch chosen one by one in the credit dialog when the installation
    // uses them all).
    void POfereceCredito();
    // The customer's credits generated less those used, of the logged branch
    // or of every branch as the installation says.
    double FSaldoCreditoCliente(const QString& CodCliente);
    // The customer's open credits through the credit dialog; a customer
    // without any is told so. Failures come back as plain errors with the
    // same message.
    void PSelecionaCreditos();

private:
    TMotorFormaPagamento& m_;
    std::unique_ptr<TColCreditos> FCreditos;
};
