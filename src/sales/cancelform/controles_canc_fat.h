#pragma once

#include <string_view>

// Every control of the billing cancellation screen (TFCancFat) that its
// cancellation engine (TMotorCancFat) reads, writes, enables, shows, focuses
// or clicks, by object name; a name the engine builds at run time is listed
// expanded. The form's screen test holds the table against the real form, the
// engine tests' fake view refuses a name outside it, and
// scripts/check-controles the names written out in the engine's sources.
namespace controlesCancFat {
inline constexpr std::string_view Nomes[] = {
    "BtDesistir",
    "BtOk",
    "BtSair",
    "CodCliente",
    "CodPedido",
    "Data",
    "edtVlrNFCancelar",
    "edtVlrNfseCancelar",
    "edtVlrPedCancelar",
    "GridCaixa",
    "GridCheques",
    "GridCredito",
    "GridCreditoA",
    "GridNotas",
    "GridPedidos",
    "GridReceber",
    "LbEstoque",
    "lbFinanciamento",
    "lblMotivo",
    "lblVlrNFCancelar",
    "lblVlrNfseCancelar",
    "Memo1",
    "MostraTipoPedido",
    "Motivo",
    "NomeCliente",
    "NumNf",
    "Serie",
    "StatusBar1",
    "TipoPedido",
};
}  // namespace controlesCancFat
