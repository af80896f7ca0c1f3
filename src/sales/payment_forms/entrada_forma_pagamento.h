#pragma once

#include <QDate>

class TSQLConnection;

// What the two invoicing screens hand the payment-forms screen besides the
// composite it edits: the connection, their "Emitir NF" box, whether every
// finance company is offered, and the document's values and modes.
struct TEntradaFormaPagamento {
    TSQLConnection* Conexao = nullptr;
    bool EmiteNF = false;
    bool TodasFinanceiras = false;
    // The invoice total and its withheld taxes (ISS, IRRF, PIS, COFINS).
    double ValorTotal = 0;
    double ValorRetencao = 0;
    // The issue date: the reference date of every date rule of the screen.
    QDate DtEmissao;
    // Only the receivables page, and what it may still offer then.
    bool ApenasReceber = false;
    bool PermitePrazo = false;
    bool PermiteParcelas = false;
    // The several-orders invoice; retentions still to be apportioned; 1
    // goods only, 2 services only, 3 both.
    bool VariosPedidos = false;
    bool RetencaoPendente = false;
    int TipoItens = 3;
    // Credit-usage rows are already recorded for the document.
    bool CreditoRegistrado = false;
};
