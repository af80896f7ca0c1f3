#include "core/funcoes/rateio.h"

#include "core/funcoes/funcoes.h"

#include <algorithm>

QList<double> FRateiaProporcional(const QList<double>& Pesos, double Valor, int Decimais)
{
    const auto arredonda = [Decimais](double x) { return Decimais >= 0 ? TFuncoes::Arredondar(Decimais, x) : x; };
    double soma = 0;
    for (const double peso : Pesos)
        soma += peso;
    QList<double> partes;
    partes.reserve(Pesos.size());
    double restante = Valor;
    for (int i = 0; i < Pesos.size(); ++i) {
        double parte = i + 1 == Pesos.size() ? restante
                       : soma > 0            ? arredonda(Pesos[i] * Valor / soma)
                                             : arredonda(Valor / Pesos.size());
        if (Valor > 0)
            parte = std::min(parte, restante);
        partes << parte;
        restante = arredonda(restante - parte);
    }
    return partes;
}
