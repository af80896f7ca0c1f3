#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class TSQLConnection;

// The font colours of invoiced and not invoiced order lines in the sales
// grid, in the colour notation of corVcl.
struct TCoresVendas {
    quint32 FCorFaturado;
    quint32 FCorNaoFaturado;
};
// PARACAD.COR_PEDIDOFATURADO and COR_PEDIDONAOFATURADO when both are set,
// else both the window-text colour. A fresh read on the connection given.
TCoresVendas PCarregaCoresPedidos(TSQLConnection* Conexao);
// Only these users may change those colours ("MESTRE" and "ADMIN").
bool PodeConfigurarCoresPedidos(const QString& Usuario);

// How one cell is painted; an empty colour leaves the grid's own.
struct TCorCelula {
    std::optional<quint32> Fundo;
    std::optional<quint32> Fonte;
};
// A sales line: a return (DevVenda "S") black on the info background; then
// an invoiced line (Faturado "S") in FCorFaturado and a not invoiced one
// ("N") in FCorNaoFaturado. A selected cell is white on the highlight.
TCorCelula CorCelulaVenda(const QString& DevVenda, const QString& Faturado, bool Selecionada,
                          const TCoresVendas& Cores);

// The swatch of the quotes of the older routine.
inline constexpr quint32 kCorOrcamentoRotinaAntiga = 11524572;
// A quote row: when the branch uses pre-sales, a quote of the older routine
// (OrcPreVenda 0) is filled with the legend colour (blue when selected);
// any other row keeps the grid's own.
std::optional<quint32> CorFundoOrcamento(bool UsaPreVenda, int OrcPreVenda, bool Selecionada);
