#pragma once

#include <string_view>

// Every control of the exchange form (TFTrocaPdvVenda) that its engine
// (TMotorTrocaPdvVenda) reads, writes, enables, shows, focuses or clicks,
// by object name, sorted. The screen test holds the table against the real
// form, the engine tests' fake view refuses a name outside it, and
// scripts/check-controles the names written out in the engine's sources.
namespace controlesTrocaPdvVenda {
inline constexpr std::string_view Nomes[] = {
    "BtLimpa",
    "BtOk",
    "BtSair",
    "CodCliente",
    "CodPedido",
    "CodVendedor",
    "DataPedido",
    "ListaGrade",
    "MostraCliente",
    "MostraVendedor",
    "PanelSenha",
    "Senha",
    "StringTroca",
    "VlrLiquido",
    "VlrPedido",
    "VlrTroca",
};
}  // namespace controlesTrocaPdvVenda
