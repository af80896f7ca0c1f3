#pragma once

#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/pedido/pedidoc.h"

// The sale being billed as the payment forms read it: the order header,
// the invoice's number, series and dates, and the orders the invoice bills.
class TVendaNFPagamento : public IVendaNF {
public:
    explicit TVendaNFPagamento(TVendaNF& Venda) : venda_(Venda) {}

    const TPedidoc& Pedidoc() const override { return *venda_.vCabecalho; }
    QString NumeroNF() const override { return venda_.Numnf; }
    QString Serie() const override { return venda_.Serie; }
    QDate DataEmissao() const override { return venda_.DtEmissao.date(); }
    QDate DataEntrega() const override { return venda_.DataEntrega.date(); }
    QList<const TPedidoc*> PedidosNota() const override
    {
        QList<const TPedidoc*> pedidos;
        if (venda_.Pedidos)
            for (int i = 0; i < venda_.Pedidos->Count(); ++i)
                pedidos << venda_.Pedidos->GetItem(i);
        return pedidos;
    }

private:
    TVendaNF& venda_;
};
