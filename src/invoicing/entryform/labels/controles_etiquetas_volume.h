#pragma once

#include <string_view>

// Every control of the volume-label window (TFEtqVol) that its label engine
// (TEtiquetasVolumeDigEmNf) reads, writes, enables, shows, focuses or clicks,
// by object name; a name the engine builds at run time is listed expanded.
// The form's screen test holds the table against the real form, the engine
// tests' fake view refuses a name outside it, and scripts/check-controles the
// names written out in the engine's sources.
namespace controlesEtiquetasVolume {
inline constexpr std::string_view Nomes[] = {
    "BtConfgEtqNf",
    "BtEmiteEtq",
    "BtFiltrar",
    "BtMarcarEtq",
    "ckEtiquetas",
    "CodClienteEtq",
    "CodEtq",
    "DataFim",
    "Dataini",
    "GridNf",
    "MostraClienteEtq",
    "MostraEtq",
    "NumNf",
    "rbEtqPadrao",
    "rbEtqPerson",
};
}  // namespace controlesEtiquetasVolume
