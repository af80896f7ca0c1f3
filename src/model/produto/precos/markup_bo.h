#pragma once

#include "model/produto/tabelas/gruprod.h"

#include <QString>

// Sale prices from markups and back. The markup is a margin on the sale
// price: price = cost x 100 / (100 - markup), so a markup of 20 on a cost of
// 80 gives 100; a markup of exactly 100 gives 0. No rounding. Holds no data.
class TMarkupBO {
public:
    static TMarkupBO* getInstancia();

    double CalculaPrecoVenda(double Markup, double PrecoCusto) const;
    // 0 when the price or the cost is 0.
    double CalculaMarkup(double PrecoVenda, double PrecoCusto) const;
    // Whether the four markups of the product (of the branch's price row
    // when prices are kept per branch) add up to something other than 0;
    // false for a blank code or a missing row. A failure goes on with its
    // class name after a carriage return.
    bool PossuiMarkup(const QString& CodProd, const QString& CodEmpresa);
    // The group whose markups a product without its own is offered: the
    // group of that code, else the product's group; an empty group when
    // there is neither.
    TGruprod GrupoDosMarkups(const QString& CodGrupo, const QString& CodProd);

private:
    TMarkupBO() = default;
};
