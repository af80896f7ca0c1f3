#pragma once

#include "model/produto/precos/preco_custo_venda_calculado.h"

#include <QString>
#include <memory>

// The cost and sale price calculation of a product in the logged branch, on
// the business layer's shared connection. The purchase price and what
// burdens it give the cost; the sale price is the cost plus a margin over
// it (price = cost x (1 + margin / 100)); the taxes, costs and commission of
// the sale give the operating cost and profit. Every value is rounded to 4
// places, half away from zero. Holds no data.
class TCalculaCustoVendaBO {
public:
    static TCalculaCustoVendaBO* get();
    static void destruirInstancia();

    // A new calculation, owned by the caller. Each component's percentage
    // comes from where the settings say: the invoice's line for the product
    // (UsarDadosUltimaNF, the invoice given by number and supplier), or the
    // last calculation (UsarDadosUltimoCalculo) or else the settings'
    // default; margin and ICMS to be paid always come from the last
    // calculation or the default. UsarDadosDefault is not consulted: without
    // a last calculation the defaults are used anyway. Codes, invoice data,
    // marks, user and dates stay empty. Raises "É necessário realizar a
    // configuração padrão." while there are no settings, and what the
    // invoice read raises.
    std::unique_ptr<TPrecoCustoVendaCalculado> Calcular(const QString& CodProd, const QString& NumeroNF,
                                                        const QString& CodFornecedor, bool UsarDadosUltimaNF,
                                                        bool UsarDadosUltimoCalculo, bool UsarDadosDefault);
    // The product's last entry invoice in the logged branch, or nullptr.
    std::unique_ptr<TPrecoCustoVendaCalculado> RetornaUltimaNFEntrada(const QString& CodProd);
    // Recomputes every value of the calculation from its own purchase price
    // and percentages (after the user changed some). With a tax substitution
    // there is no ICMS to be paid.
    void Recalcular(TPrecoCustoVendaCalculado& PrecoCustoVenda);

private:
    TCalculaCustoVendaBO() = default;
};
