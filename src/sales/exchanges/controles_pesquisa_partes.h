#pragma once

#include <string_view>

// Every control of "Pesquisa de" (TfrmConsulta) that its engine
// (TMotorPesquisaPartes) reads, writes or focuses, by object name, sorted.
namespace controlesPesquisaPartes {
inline constexpr std::string_view Nomes[] = {
    "EdConsulta",
    "GridConsulta",
};
}  // namespace controlesPesquisaPartes
