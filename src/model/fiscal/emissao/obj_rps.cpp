#include "model/fiscal/emissao/obj_rps.h"

QString TObjRPS::FormataValor(double Valor)
{
    return QString::number(Valor, 'f', 2);
}

QString TObjRPS::FormataAliquota(double Aliquota)
{
    QString texto = QString::number(Aliquota / 100, 'f', 5);
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    return texto;
}
