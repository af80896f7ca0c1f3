#pragma once

#include "finance/history/screens/pagina_pagamento_base.h"

#include <memory>

class TClientDataSet;
class TGradePesquisa;

// The "Cartão/Convênio" page of the customer history: the customer's
// orders charged to a card or an agreement, newest first, of the logged
// branch under the history's branch rule.
class TPaginaCartaoConvenio : public TPaginaPagamentoBase {
public:
    TPaginaCartaoConvenio(TEstadoHistorico& Estado, QWidget* Pai);
    ~TPaginaCartaoConvenio() override;

    void Carregar() override { PCarregaCartaoConvenio(); }
    void PCarregaCartaoConvenio();

private:
    std::unique_ptr<TClientDataSet> qPedidoC_;
    TGradePesquisa* gridCartConv_ = nullptr;
};
