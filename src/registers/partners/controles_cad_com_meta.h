#pragma once

#include <string_view>

// Every control of the commission-per-goal register (TFCadComMeta) that its
// engine names; the screen test holds the table against the real form. Kept
// in alphabetical order.
namespace controlesCadComMeta {
inline constexpr std::string_view Nomes[] = {
    "BtAlt",
    "BtCancel",
    "BtCons",
    "BtExc",
    "BtInc",
    "btIncComis",
    "BtIncluiMeta",
    "BtOk",
    "BtPesq",
    "BtSair",
    "chbComisPadrao",
    "Comissao",
    "dbgComissao",
    "dbgMetaVend",
    "edtMeta",
    "lblNomeVend",
    "MesValidade",
    "MostraMeta",
};
}  // namespace controlesCadComMeta
