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

    // The current price at list 0 to 3 (price 1 to 4): the grade's own
    // price when asked and above 0, else a promotion in force, else the
    // list's price; 0 when the product is missing.
    virtual double RetornaPrecoAtual(int ListaPreco, const QString& CodProd, const QString& CodGrade, bool CodigoExato,
                                     bool UsaPrecoGrade) = 0;
    // The price under the sale type's rule; UsarPreco receives the rule's
    // number (1 to 8). PreferirPromocional does not change the result.
    virtual double RetornaPrecoTipoVenda(int& UsarPreco, const QString& CodTVenda, const QString& CodProd,
                                         const QString& CodGrade, bool PreferirPromocional, bool UsaPrecoGrade) = 0;
    // The price of the product in a sale unit of the logged branch at list
    // 0 to 3; the current price of grade "0000" when the unit has none.
    virtual double RetornaPrecoUnidade(int ListaPreco, const QString& CodProd, const QString& Unidade) = 0;
    // The first special price of the list that applies to the grade, the
    // customer, its class or the sale type, with the text that says why; 0
    // and an empty text when none (or no list).
    virtual double RetornaPrecoEspecial(const QString& CodGrade, const QString& CodCliente,
                                        const QString& Classificacao, const QString& TipoVenda,
                                        const TColPrecosespeciais* Lista, QString& Mensagem) = 0;
};

namespace precoBO {

// Makes the price service of a branch for the screen of that origin code.
struct Fabrica : FuncaoRegistrada<std::unique_ptr<IPrecoBO>(const QString& CodEmpresa, int Origem)> {};

// The registered service, or one that raises "Rotina não implementada!".
std::unique_ptr<IPrecoBO> getInstancia(const QString& CodEmpresa, int Origem);

}  // namespace precoBO
