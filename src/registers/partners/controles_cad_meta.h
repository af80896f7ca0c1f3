#pragma once

#include <string_view>

// Every control of the goals register (TFCadMeta) that its engine names; the
// screen test holds the table against the real form. Kept in alphabetical
// order.
namespace controlesCadMeta {
inline constexpr std::string_view Nomes[] = {
    "BtAlt",
    "BtAnt",
    "BtCancel",
    "BtCons",
    "BtExc",
    "BtInc",
    "BtOk",
    "BtPesq",
    "BtProx",
    "BtSair",
    "CodMeta",
    "dbgMetas",
    "ValorMaximo",
};
}  // namespace controlesCadMeta
