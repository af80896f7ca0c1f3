#pragma once

#include <QString>

class TDadosadicecom;

// What the product register asks of the online-store screens, which a later
// part of the program supplies: the additional-data form over the record
// the register holds, the store's product data and its view of a product.
// Until one is there, the register shows no store control.
class IEcommerceProduto {
public:
    virtual ~IEcommerceProduto() = default;

    // The additional-data form ("Dados Adicionais E-Commerce") modally over
    // Dados, filled in place; true when confirmed.
    virtual bool EditarDadosAdicionais(TDadosadicecom& Dados, const QString& CodProd) = 0;
    // The store's product data form for the product.
    virtual void AbrirDadosProdutoEcommerce(const QString& CodProd) = 0;
    // The store's view of the product.
    virtual void AbrirVisaoEcommerce(const QString& CodProd) = 0;
};
