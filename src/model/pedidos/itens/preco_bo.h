#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>
#include <memory>

class TColPrecosespeciais;

// The price service of the sale closing: the price of a product at a price
// level, under the rule of a sale type, and a special price for a customer.
// That subsystem registers its implementation at start-up; with none
// registered every price asked raises "Rotina não implementada!", so a
// screen never prices an item with a price nobody computed.
class IPrecoBO {
public:
    virtual ~IPrecoBO() = default;

    // The product's price at level 0 to 3 (price 1 to 4) for the grade; 0
    // when there is none.
    virtual double RetornaPreco(int Nivel, const QString& Codprod, bool UsaPrecoDoItem, bool CarregaEstoque,
                                const QString& Grade) = 0;
    // The product's price under the sale type's rule; Nivel receives the
    // rule's number (1 to 8).
    virtual double RetornaPrecoTipoVenda(int& Nivel, const QString& TipoVenda, bool UsaPrecoDoItem,
                                         const QString& Grade, const QString& Codprod) = 0;
    // The first special price of the list that applies to the grade, the
    // customer, its class or the sale type, with its legend; 0 when none.
    virtual double RetornaPrecoEspecial(const QString& Grade, const QString& Codcliente, QString& Legenda,
                                        const TColPrecosespeciais& Lista, const QString& TipoVenda,
                                        const QString& Codclascli) = 0;
};

namespace precoBO {

// Makes the price service of a branch for the screen of that origin code.
struct Fabrica : FuncaoRegistrada<std::unique_ptr<IPrecoBO>(const QString& CodEmpresa, int Origem)> {};

// The registered service, or one that raises "Rotina não implementada!".
std::unique_ptr<IPrecoBO> getInstancia(const QString& CodEmpresa, int Origem);

}  // namespace precoBO
