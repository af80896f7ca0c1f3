/*
 * Lets the issuing form open these windows through IDialogosFatura without including any screen
 * class. Registrar must have run before the form looks the interface up in the registry.
 */
#pragma once

#include "invoicing/issuing/dialogos_fatura.h"

// The issuing form's modal windows of this folder; registered at start-up.
class TDialogosInvoicingFatura : public IDialogosFatura {
public:
    static void Registrar();

    void TFDadosClienteAv(const QString& CodOperacao, const QString& CodCliente, bool SomenteConsulta,
                          TVendaNF& Documento) override;
    void ConfiguraObservacoesNF() override;
    void PrevisaoImpostos(TVendaNF& Documento) override;
    void PSelecionaNota(const QString& Numero, const QString& CodEmpresa, QString& NumeroEntrada,
                        QString& CodFornec) override;
};
