#pragma once

#include "registers/ecommerce/ecommerce_produto.h"

// The online-store screens the product register opens: the additional-data
// window, the store's product data and its view of a product.
class TEcommerceProdutoTelas : public IEcommerceProduto {
public:
    bool EditarDadosAdicionais(const TAberturaDadosAdicEcom& Abertura, TDadosadicecom* Dados,
                               std::unique_ptr<TDadosadicecom>& Novo) override;
    void AbrirDadosProdutoEcommerce(const QString& CodProd) override;
    void AbrirVisaoEcommerce(const QString& CodProd) override;

    // The one instance, put in the register's slot at start-up.
    static void Registrar();
};
