#pragma once

#include <string_view>

// Every control of the counter order screen (TFLanca) that its counter order
// engine (TMotorLancamento) reads, writes, enables, shows, focuses or clicks,
// by object name; a name the engine builds at run time is listed expanded.
// The form's screen test holds the table against the real form, the engine
// tests' fake view refuses a name outside it, and scripts/check-controles the
// names written out in the engine's sources.
namespace controlesLancamento {
inline constexpr std::string_view Nomes[] = {
    "Bairro",
    "bbCancPedC",
    "bbOKPedidoC",
    "BtAltCab",
    "BtConsCab",
    "BtExcCab",
    "btImpCab",
    "BtIncCab",
    "btOkClie",
    "btPesqAut",
    "BtPesqCab",
    "BtSomaDia",
    "CBTP",
    "CgcCpf",
    "CodCidade",
    "CodCliente",
    "CodPedido",
    "CodPesCliente",
    "CodPrazo",
    "CodVendedor",
    "Comissao",
    "Datafim",
    "dataIni",
    "DataPedido",
    "Desconto",
    "DescVrl",
    "Endereco",
    "Estado",
    "Frete",
    "GridPedidoC",
    "GridProd",
    "InscEstCI",
    "lblInfo",
    "LbPrazo",
    "MostraCidade",
    "MostraCliente",
    "MostraClientePes",
    "MostraPrazo",
    "MostraVendedor",
    "NomeCliente",
    "NumCopias",
    "Observacao",
    "pCadCliente",
    "PPesquisa",
    "Telefone",
    "TotalPedido",
    "VlrTotItems",
};
}  // namespace controlesLancamento
