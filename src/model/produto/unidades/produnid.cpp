/*
 * Finds a unit in a loaded list and converts quantities to base units.
 */
#include "model/produto/unidades/produnid.h"

TProdunid* TColProdunid::Localiza(const QString& CodProd, const QString& Unidade) const
{
    for (TProdunid* p : Itens()) {
        if (p->GetCodprod() == CodProd && p->GetUnidade() == Unidade)
            return p;
    }
    return nullptr;
}

double QuantidadeNaUnidadeBase(double Quantidade, double Fator, const QString& MultDivide)
{
    const double fator = Fator == 0 ? 1 : Fator;
    // Any mark but "D" multiplies: 2 with factor 12 gives 24.
    return MultDivide == QLatin1String("D") ? Quantidade / fator : Quantidade * fator;
}
