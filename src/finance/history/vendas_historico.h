#pragma once

#include <QString>

class TClientDataSet;

// The display patterns of the "Vendas" page from the invoicing decimals
// (PARAFAT.DecimaisPrecoDigNF and DecimaisQtdeEnt).
struct TFormatosVendas {
    QString Quantidade;  // "#,##0." and the quantity decimals
    QString Valor;       // "#,##0." and the price decimals: price, discount and total
    QString Percentual;  // "#,##0.00": discount percentage and IPI rate
    QString Totais;      // "####0." and the price decimals: the two totals below the grid
};
TFormatosVendas FormatosVendas(int DecimaisPreco, int DecimaisQuantidade);

// The total of the lines and the total of the invoiced ones (FATURADO "S");
// returns come in with their negative totals.
struct TTotaisVendas {
    double Total = 0;
    double Faturado = 0;
};
TTotaisVendas TotaisVendas(TClientDataSet& Venda);

// Gives the sales lines' number fields their display patterns.
void AplicaFormatosVendas(TClientDataSet& Venda, const TFormatosVendas& Formatos);
// Shows the field's number through the pattern (nothing when null).
void AplicaFormato(TClientDataSet& DataSet, const QString& Campo, const QString& Mascara);

// What the totals show when the page is emptied.
inline const char* const kTotalVendasVazio = "0.00";
// Shows the field's date as "dd/mm/yyyy" (nothing when null).
void AplicaFormatoData(TClientDataSet& DataSet, const QString& Campo);
