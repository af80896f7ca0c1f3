#pragma once

#include "finance/history/consultas_historico_creditos.h"
#include "finance/history/screens/pagina_pagamento_base.h"

#include <memory>

class QComboBox;
class QLabel;
class TClientDataSet;
class TGradePesquisa;

// The "Crédito" page of the customer history: the credits generated for
// the customer and their uses, every branch, with the totals of every
// branch or of the branch chosen in "Totalizar por filial". The rows of
// the logged branch are painted money green.
class TPaginaCredito : public TPaginaPagamentoBase {
public:
    TPaginaCredito(TEstadoHistorico& Estado, QWidget* Pai);
    ~TPaginaCredito() override;

    // The page loads itself each time it is shown, not on the page change.
    void Carregar() override {}
    void Mostrada() override { PageCreditoShow(); }

    void PageCreditoShow();
    // The branch combo changed: the totals of the chosen branch (or of
    // every branch); the grid stays as it is.
    void cmbFiliaisChange();

private:
    void mostrarTotais(const QString& Filial);

    std::unique_ptr<TClientDataSet> qCredito_;
    TGradePesquisa* gridCredito_ = nullptr;
    QComboBox* cmbFiliais_ = nullptr;
    QLabel* credGer_ = nullptr;
    QLabel* credApv_ = nullptr;
    QLabel* credDis_ = nullptr;
};
