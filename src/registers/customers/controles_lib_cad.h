#pragma once

#include <string_view>

// Every control of the registration release (TFLiBCad) that its engine
// (TLiberacaoCadastro) reads, writes, enables, focuses or clicks, by object
// name, sorted. The screen test holds the table against the real form, the
// engine tests' fake view refuses a name outside it, and
// scripts/check-controles the names written out in the engine's sources.
namespace controlesLibCad {
inline constexpr std::string_view Nomes[] = {
    "BtCancelar",
    "BtOK",
    "BtSair",
    "CliBloqueado",
    "CodCliente",
    "Data",
    "MostraCliente",
    "RefBancarias",
    "RefComerciais",
    "Usuario",
    "edtLimiteCredito",
    "lblLimiteCredito",
};
}  // namespace controlesLibCad
