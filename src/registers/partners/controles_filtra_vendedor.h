#pragma once

#include <string_view>

// Every control of the route filter of the seller list (TFFiltraVendedor)
// that its engine names; the screen test holds the table against the real
// dialog. Kept in alphabetical order.
namespace controlesFiltraVendedor {
inline constexpr std::string_view Nomes[] = {
    "BtCancelar",
    "BtOk",
    "CodRota",
    "MostraRota",
};
}  // namespace controlesFiltraVendedor
