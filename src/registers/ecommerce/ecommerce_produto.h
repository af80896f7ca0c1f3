#pragma once

#include "registers/ecommerce/dados_adicionais_ecom_tela.h"

#include <QString>
#include <memory>

class TDadosadicecom;

// What the product register asks of the online-store screens, which a later
// part of the program supplies: the additional-data form over the record
// the register holds, the store's product data and its view of a product.
// Until one is there, the register shows no store control.
class IEcommerceProduto {
public:
    virtual ~IEcommerceProduto() = default;

    // The additional-data form ("Dados Adicionais E-Commerce") modally with
    // what the register shows of the product (Abertura) over its record
    // Dados, filled in place; without a record (null) a confirmed form
    // hands a new one back in Novo. True when confirmed.
    virtual bool EditarDadosAdicionais(const TAberturaDadosAdicEcom& Abertura, TDadosadicecom* Dados,
                                       std::unique_ptr<TDadosadicecom>& Novo) = 0;
    // The store's product data form for the product.
    virtual void AbrirDadosProdutoEcommerce(const QString& CodProd) = 0;
    // The store's view of the product.
    virtual void AbrirVisaoEcommerce(const QString& CodProd) = 0;
};
