#pragma once

#include <string_view>

// Every control of the goals per seller and month (TFrmCadMetaVend) that
// its engine names; the screen test holds the table against the real form.
// Kept in alphabetical order.
namespace controlesCadMetaVend {
inline constexpr std::string_view Nomes[] = {
    "BtExc",
    "BtInc",
    "BtOk",
    "BtSair",
    "cbBaseMeta",
    "dbgMetaVendedor",
    "edtBaseMeta",
    "edtCodVendedor",
    "edtNomeVendedor",
};
}  // namespace controlesCadMetaVend
