#pragma once

#include <string_view>

// Every control of the exchange item detail (TFrmDetalheTroca) that its
// engine (TDetalheTroca) reads, writes, enables, shows, focuses or clicks,
// by object name, sorted. The screen test holds the table against the real
// form; the engine tests' fake view refuses a name outside it.
namespace controlesDetalheTroca {
inline constexpr std::string_view Nomes[] = {
    "BtIncluiMotivo",
    "Complementos",
    "Lotes",
    "Series",
    "btnCasasDecimais",
    "btnLimpar",
    "btnOk",
    "btnSair",
    "chkTodasSeries",
    "cmbMotivos",
    "edtCodMotivo",
    "edtJustificativa",
    "edtQtdeTroca",
    "edtVlrCredito",
    "edtVlrUnitario",
    "grdLotes",
    "grdSeries",
    "lblContador",
    "lblLabelSaldo",
    "lblQtdeTroca",
    "lblSaldo",
    "lblVlrCredito",
    "lblVlrUnitario",
    "pnlComplem",
};
}  // namespace controlesDetalheTroca
