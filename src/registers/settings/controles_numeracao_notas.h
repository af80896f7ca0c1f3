#pragma once

#include <string_view>

// Every control of the billing parameters' invoice-number fields that
// their rules (TNumeracaoNotasParametros) read, write, show or focus, by
// object name, sorted. The engine tests' fake view refuses a name outside it.
namespace controlesNumeracaoNotas {
inline constexpr std::string_view Nomes[] = {
    "BtSair",
    "ENumerNFD",
    "ENumerNf",
    "EdServico",
};
}  // namespace controlesNumeracaoNotas
