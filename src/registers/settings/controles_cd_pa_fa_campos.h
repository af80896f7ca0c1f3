#pragma once

#include <string_view>

// The controls of the billing parameters screen (TFCdPaFa) that its field
// rules (TRegrasCamposFaturamento) name besides those of controlesCdPaFa:
// the lookup lists of the code fields, the buttons beside them and the
// panel they show, by object name, sorted. The screen test holds the table
// against the real form; the rules tests' fake view takes both tables.
namespace controlesCdPaFaCampos {
inline constexpr std::string_view Nomes[] = {
    "BitBtn1",
    "BitBtn2",
    "BtDevTrans",
    "BtVenda",
    "MostraBanco",
    "MostraContaCxa",
    "MostraContaCxa2",
    "MostraTVenda",
    "MostraTipoDocNf",
    "MostraTipoDocNfServ",
    "MostraTipoDocPed",
    "MostraTpVendaInterior",
    "MostraTpVendaOutras",
    "PnlInfo",
    "SpeedButton1",
    "SpeedButton2",
    "SpeedButton21",
    "SpeedButton4",
    "SpeedButton5",
    "btnCaminhoVersoes",
    "btnConfigEnvioEmail",
    "btnLiberaDownGrade",
    "btnVideoTrei",
};
}  // namespace controlesCdPaFaCampos
