#pragma once

// A stand-in for the stock of order items, until the stock business object
// answers them: products carry no stock object, and each order item takes
// its goods from the grade row of the grade its row names.
#include "model/pedidos/itens/item_servicos.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/produto/cadastro/complementos/compprod.h"

class EstoquePedidoFalso : public IEstoquePedido {
public:
    std::shared_ptr<IEstoque> RetornaEstoqueGrades(const TProduto&, const QString&) override { return nullptr; }
    std::shared_ptr<IEstoque> RetornaEstoqueLotes(const TProduto&, const QString&) override { return nullptr; }
    std::shared_ptr<IEstoque> RetornaEstoqueSeries(const TProduto&, const QString&) override { return nullptr; }
    std::shared_ptr<IVariacaoEstoque> RetornaVariacaoItemPedido(const TPedidoi& Pedidoi, int) override
    {
        auto c = std::make_shared<TCompprod>();
        c->SetCodprod(Pedidoi.GetCodprod());
        c->SetCodgrade(Pedidoi.GetCodgrade());
        return std::make_shared<TVariacaoGrade>(c);
    }
};
