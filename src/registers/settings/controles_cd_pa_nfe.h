#pragma once

#include <string_view>

// Every control of the NF-e parameters (TFCdPaNfe) that its engine
// (TParametrosNFe) reads, writes, enables, focuses or clicks, by object
// name, sorted. The screen test holds the table against the real form, the
// engine tests' fake view refuses a name outside it, and
// scripts/check-controles the names written out in the engine's sources.
namespace controlesCdPaNfe {
inline constexpr std::string_view Nomes[] = {
    "BtCancelar",
    "BtDiretorioXML",
    "BtDiretorioXSD",
    "BtOk",
    "ChkCertificadoA3",
    "ChkEnvioSincrono",
    "ChkGerarVencPdv",
    "CmbCRT",
    "CmbVersaoLayout",
    "EdtDiretorioXML",
    "EdtDiretorioXSD",
    "EdtUFWS",
    "GradeServicos",
    "PageControl1",
    "TabDanfe",
    "TabGeral",
    "TabWebServices",
    "rgAmbiente",
};
}  // namespace controlesCdPaNfe
