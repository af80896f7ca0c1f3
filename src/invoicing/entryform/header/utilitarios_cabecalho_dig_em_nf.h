#pragma once

#include <QString>

class TMotorDigEmNf;

// Small jobs of the entry form's header: the stock reservation a quote gets
// back when an order made from it is deleted, the received CT-e a
// freight-annulment note annuls, whether an order has no total or mixes
// goods and services, and the exchange and training-video buttons.
class TUtilitariosCabecalhoDigEmNf {
public:
    explicit TUtilitariosCabecalhoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // With PARAORC.GERARESERVA 1 or 2 and an order (logged branch, "51",
    // CodPedido) made from a quote, a new reservation of the quote: one
    // RESERVASC row and one RESERVASI row per item of the order, not
    // written off. Runs in the caller's transaction; a failure is raised
    // as "Houve um problema ao retornar as reservas do Orçamento ...".
    void PRetornaReservasOrcamento();

    // The CT-e being annulled forgotten: its number, series, supplier,
    // customer, CFOP and key emptied, its date and value zeroed; the
    // contributor flag and the ICMS figures stay.
    void PLimpaCTeAnulacao();
    // The received CT-e (species "CTE") of that branch, number and series
    // with its supplier's customer; left as it was when there is none.
    void PCarregaCTeAnulacao(const QString& CodEmpresa, const QString& NumeroNF, const QString& Serie);

    // Whether the order of that key has no total (TOTALPEDIDO null, or no
    // order at all); false when a key part is blank.
    bool FTotalPedidoNulo(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Whether the order mixes services (TIPOPROD "S") with goods; false when
    // an argument is empty or the order or its items are missing.
    bool FPedidoMisto(const QString& CodPedido, const QString& CodEmpresa, const QString& TipoPedido);

    // "Trocas": the exchange entry screen.
    void btnTrocasClick();
    // The address of the form's training video; empty when none.
    QString EnderecoVideoTreinamento();

private:
    TMotorDigEmNf& m_;
};
