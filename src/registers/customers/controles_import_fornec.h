#pragma once

#include <string_view>

// Every control of the supplier import of the customer register
// (TFImportFornec) that its engine (TImportacaoFornecedorCliente) reads,
// writes, enables, focuses or clicks, by object name, sorted. The screen
// test holds the table against the real form, the engine tests' fake view
// refuses a name outside it, and scripts/check-controles the names written
// out in the engine's sources.
namespace controlesImportFornec {
inline constexpr std::string_view Nomes[] = {
    "BtCancelar",
    "BtOk",
    "CodFornec",
    "MostraFornec",
};
}  // namespace controlesImportFornec
