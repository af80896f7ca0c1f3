#pragma once

class TMotorDigEmNf;

// The header fields of the entry form (operation, date, order number, customer, sellers, payment term, carrier), their exits and the header checks.
class TCabecalhoDigEmNf {
public:
    explicit TCabecalhoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // --- minimal header checks the header save runs (to be folded into the
    // full checks of these fields) ------------------------------------------
    // Each shows its own message, focuses its field and answers false when
    // the field is refused.
    bool CodOperExit2();
    bool CodPedidoExit2();
    bool CodClienteExit2();
    bool DataPedidoExit2();
    bool CodVendedorExit2(bool MantemComissao);
    bool CodTransptExit2();

private:
    TMotorDigEmNf& m_;
};
