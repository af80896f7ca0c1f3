#pragma once

#include <string_view>

// Every control of the installments screen (TFParLanc) that its engine
// (TMotorParLanc) reads, writes, enables, shows, focuses or clicks, by
// object name, sorted; the names the engine builds at run time are listed
// expanded. The screen test holds the table against the real form, the
// engine tests' fake view refuses a name outside it, and
// scripts/check-controles the names written out in the engine's sources.
namespace controlesParLanc {
inline constexpr std::string_view Nomes[] = {
    "BtLimpar",
    "BtOk",
    "BtSair",
    "DtEntrada",
    "Entrada",
    "ParJuros",
    "ParcelaFix",
    "QuantParc",
    "TotalDoPedido",
    "TotalJuros",
    "TotalParcelas",
    "TxJuros",
    "VencParc01",
    "VencParc02",
    "VencParc03",
    "VencParc04",
    "VencParc05",
    "VencParc06",
    "VencParc07",
    "VencParc08",
    "VencParc09",
    "VencParc10",
    "VencParc11",
    "VencParc12",
    "VlrParc01",
    "VlrParc02",
    "VlrParc03",
    "VlrParc04",
    "VlrParc05",
    "VlrParc06",
    "VlrParc07",
    "VlrParc08",
    "VlrParc09",
    "VlrParc10",
    "VlrParc11",
    "VlrParc12",
};
}  // namespace controlesParLanc
