#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <optional>

// A cheque read by the cheque reader and confirmed by the cashier in
// "Captura de Cheques": the ten values the capture hands back, and the bank
// name its lookup showed. Dates as "dd/mm/yyyy".
struct TChequeCapturado {
    QString Banco;
    QString Agencia;
    QString NumCheque;
    QString Conta;
    QString DtEmissao;
    QString DtEntrada;
    double Valor = 0;
    QString Sacado;
    QString CodBarra;
    QString CnpjCpf;
    QString NomeBanco;
};

// The cheque capture as the payment screens call it: the dialog over the
// active window; nothing when the cashier left it without confirming. The
// capture writes no row: the caller puts the values into its own cheque.
struct TCapturaChequeLeitor : FuncaoRegistrada<std::optional<TChequeCapturado>()> {};
