#pragma once

#include <string_view>

// Every control of the cash accounts register (TCadPContas) that its engine
// names; the screen test holds the table against the real form. Kept in
// alphabetical order.
namespace controlesCadPContas {
inline constexpr std::string_view Nomes[] = {
    "BtAlt",
    "BtAnterior",
    "BtCancelar",
    "BtCContLancAvulso",
    "BtCons",
    "BtExc",
    "BtInc",
    "BtLista",
    "BtOk",
    "BtPesq",
    "BtProximo",
    "BtSair",
    "BtVoltar",
    "btnVideoTrei",
    "ConfiguraRGSC",
    "ContaCx",
    "ContaRedu",
    "DC",
    "Descricao",
    "GridContaCx",
    "MostraCContabil",
    "PnlBotoes",
    "PnlDados",
    "rgTipoDespesa",
};
}  // namespace controlesCadPContas
