#pragma once

#include "invoicing/entryform/motor_dig_em_nf.h"

#include <QList>
#include <QString>

// The product-bound rules of an item's quantity: multiples of
// PRODUTO.MULTIPLO, the factor of a unit other than the product's output
// unit, and the measures (pieces, length, width, thickness) of items sold
// by the square or cubic metre.
class TQuantidadesItemDigEmNf {
public:
    using TMedidas = TMotorDigEmNf::TMedidaItem;

    explicit TQuantidadesItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // The multiples setting of the logged branch: PARAMDAV.VALIDAMULTIPLO
    // when the branch uses pre-sales, else PARAPDV.VALIDARMULTIPLOS; empty
    // when there is no row.
    QString FParametroValidaMultiplo();
    // PRODUTO.MULTIPLO of the product; a multiple of 0 or less lets every
    // quantity through.
    bool FValidaMultiplo(const QString& CodProd, double Quantidade);
    // The quantity is a whole number of multiples, within a thousandth, so
    // the binary noise of the division never refuses a quantity typed with
    // three decimals. A refusal shows the warning (naming the product while
    // an import validates), clears the quantity and focuses it.
    bool FQuantidadeEhMultiplo(const QString& CodProd, double Quantidade, double Multiplo);

    // The quantity typed in the item's unit, in the product's output unit.
    // A unit without a factor raises "A unidade X não tem fator de
    // conversão cadastrado." rather than dividing by nothing.
    double FConverteQuantidadeUnidade(double Quantidade);
    // UNIDADES.MULTDIVIDE and FATORCONVERSAO of the unit in "Unidade";
    // empty and 0 when the unit has no row.
    QString FMultDivideUnidade();
    double FFatorConversaoUnidade();

    // Measures of an entry list.
    static int FIndiceMedidas(const QList<TMedidas>& Medidas, int IdItem, const QString& CodGrade,
                              const QString& CodProd);
    static void PExcluiMedidas(QList<TMedidas>& Medidas, int Indice);
    static void PLimpaMedidas(QList<TMedidas>& Medidas);
    static bool FQuantidadeConfereMedidas(const QList<TMedidas>& Medidas, const QString& CodProd, double Quantidade);
    // "M2" and "M3": a quantity that no longer agrees with the measures
    // typed for the item is confirmed; No puts the measured quantity back,
    // Yes forgets the measures.
    void PVerificaQuantidadeMedidas(const QString& Unidade);
    // The measures of the saved item shown, from its PEDIDOI row.
    void PCarregaMedidasItem();

private:
    bool usaPreVenda(const QString& CodEmpresa);

    TMotorDigEmNf& m_;
};
