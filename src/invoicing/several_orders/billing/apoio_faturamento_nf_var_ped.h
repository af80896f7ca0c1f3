#pragma once

// The small rules the parts of TFaturamentoNfVarPed share; they stand in
// faturamento_nf_var_ped.cpp.

#include <QString>
#include <vector>

struct TPedidoFaturamentoNfVarPed;

namespace nfvarped_faturamento {

bool sim(const QString& Valor);
// The header discount over items of these values (Soma their total), by
// value and rounded to the cent, the cents left over on the last item.
std::vector<double> partesDoDesconto(double Desconto, const std::vector<double>& Valores, double Soma);
// Characters 2 and 3 of a tax code: its CST.
QString cstDe(const QString& CodTribut);
// The freight that enters the invoice by the freight kind.
bool freteSomaNota(int Indice);
QString avisoCst041();
// The orders of the run, each once, in the order they first come.
std::vector<const TPedidoFaturamentoNfVarPed*> pedidosDistintos(const std::vector<TPedidoFaturamentoNfVarPed>& Pedidos);

}  // namespace nfvarped_faturamento
