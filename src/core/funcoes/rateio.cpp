#include "core/funcoes/rateio.h"

#include "core/funcoes/funcoes.h"

QList<double> FRateiaProporcional(const QList<double>& Pesos, double Valor)
{
    double soma = 0;
    for (const double peso : Pesos)
        soma += peso;
    QList<double> partes;
    partes.reserve(Pesos.size());
    double restante = Valor;
    for (int i = 0; i < Pesos.size(); ++i) {
        const double parte = i + 1 == Pesos.size() ? restante
                             : soma > 0            ? TFuncoes::Arredondar(2, Pesos[i] * Valor / soma)
                                                   : TFuncoes::Arredondar(2, Valor / Pesos.size());
        partes << parte;
        restante = TFuncoes::Arredondar(2, restante - parte);
    }
    return partes;
}
