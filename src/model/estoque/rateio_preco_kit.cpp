/*
 * Splits a kit's price, discount and surcharge over its rows by weight, then places what rounding
 * left over. Rateia runs first and rewrites the rows in place. Its result carries the total
 * reached and the index of the largest row, so AjustaSobra must get the same list in the same
 * order.
 */
#include "model/estoque/rateio_preco_kit.h"

#include "core/texto/arredondamento.h"
#include "core/texto/rotinas_numero.h"

namespace rateioPrecoKit {

namespace {

double r2(double Valor)
{
    return FArredondaFormato(2, Valor);
}

}  // namespace

TResultado Rateia(QList<TLinha>& Linhas, int TipoPreco, double Preco, double Desconto, double Acrescimo)
{
    // The weights are summed in a pass of their own because the main loop overwrites Precototal,
    // the field that holds them.
    double peso = 0;
    for (const TLinha& l : Linhas)
        peso += l.Precototal;
    TResultado r;
    double maior = 0;
    for (int i = 0; i < Linhas.size(); ++i) {
        TLinha& l = Linhas[i];
        l.Descunit = 0;
        l.Acresunit = 0;
        const double parte = FDivide(l.Precototal * 100, peso);
        if (TipoPreco == 1) {
            if (r2(l.Quantidade) > 0) {
                // With Preco 50 and weights 30 and 70, a row of 2 pieces gets 50 * 30 / 100 / 2 =
                // 7.50 and a row of 1 piece gets 35.
                double unit = r2(Preco * parte / 100 / l.Quantidade);
                // A share that rounds to nothing keeps its exact value, so
                // the row is not taken for a row without price.
                if (unit == 0)
                    unit = Preco * parte / 100 / l.Quantidade;
                l.Precounit = unit;
            } else {
                l.Precounit = 0;
            }
        }
        if (Desconto > 0)
            l.Descunit = r2(Desconto * parte / 100);
        if (Acrescimo > 0)
            l.Acresunit = r2(Acrescimo * parte / 100);
        l.Precototal = l.Quantidade * l.Precounit;
        if (l.Precototal > maior) {
            r.MaiorLinha = i;
            maior = l.Precototal;
        }
        r.Total += l.Precototal;
    }
    return r;
}

void AjustaSobra(QList<TLinha>& Linhas, const TResultado& Rateio, double PrecoKit)
{
    // Three equal rows of one piece sharing 10 get 3.33 each, 9.99 in total; the missing 0.01
    // raises the first to 3.34.
    double d = PrecoKit - Rateio.Total;
    if (d == 0)
        return;
    for (TLinha& l : Linhas) {
        if (l.Quantidade == 1 && l.Precounit + d >= 0) {
            l.Precounit += d;
            l.Descunit = 0;
            return;
        }
    }
    if (Rateio.MaiorLinha < 0 || Rateio.MaiorLinha >= Linhas.size())
        return;
    TLinha& l = Linhas[Rateio.MaiorLinha];
    // In the other branch d is negative, so subtracting it makes the discount larger.
    if (d > 0)
        l.Acresunit += d;
    else
        l.Descunit -= d;
    l.Precototal = l.Precounit + l.Acresunit;
}

}  // namespace rateioPrecoKit
