#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

class TMotorDigEmNf;

// The invoice of a stock transfer in transit ("Importar Transferência em
// Trânsito"): the header typed on the form and one item per product and
// grade of the transfer, written in one run, then shown for billing.
class TImportacaoTransferenciaDigEmNf {
public:
    explicit TImportacaoTransferenciaDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    void ImportarTransfernciaemTrnsito1Click();
    // True when the import completed (also for a transfer without rows).
    bool FImportaTransferenciaTransito(const IDialogosDigEmNf::TTransferenciaImportada& Selecao);

private:
    bool recusa(const QString& Texto, const QString& Campo);
    TMotorDigEmNf& m_;
};
