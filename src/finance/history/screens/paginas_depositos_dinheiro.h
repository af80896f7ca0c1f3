#pragma once

#include "finance/history/screens/pagina_pagamento_base.h"

#include <memory>

class TClientDataSet;
class TGradePesquisa;

// The "Depósitos bancários" and "Dinheiro" pages of the customer history:
// the customer's sales and settlements paid by bank deposit (or digital
// wallet) or in cash, every branch, read each time the page is entered. A
// click on a title orders the list by that column (again: descending) and
// makes that title bold.
class TPaginaListaPagamentos : public TPaginaPagamentoBase {
public:
    enum class Tipo { Depositos, Dinheiro };
    TPaginaListaPagamentos(TEstadoHistorico& Estado, QWidget* Pai, Tipo Qual);
    ~TPaginaListaPagamentos() override;

    void Carregar() override;
    // PCarregaDepositos or PCarregaDinheiro, with the hourglass cursor.
    void PCarregaLista();
    // gDeDepositosTitleClick, dbgMovDinheiroTitleClick.
    void TitleClick(int Coluna);

private:
    Tipo tipo_;
    std::unique_ptr<TClientDataSet> lista_;
    TGradePesquisa* grade_ = nullptr;
};

std::unique_ptr<IPaginaHistorico> NovaPaginaDepositos(TEstadoHistorico& Estado, QWidget* Pai);
std::unique_ptr<IPaginaHistorico> NovaPaginaDinheiro(TEstadoHistorico& Estado, QWidget* Pai);
