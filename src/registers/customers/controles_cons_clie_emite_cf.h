#pragma once

#include <string_view>

// Every control of the consultation "Consulta cliente com CF"
// (TFConsClieEmiteCF) that its engine (TConsultaClientesCF) reads, writes,
// enables or focuses, by object name, sorted.
namespace controlesConsClieEmiteCF {
inline constexpr std::string_view Nomes[] = {
    "BtLimpar",
    "BtPesquisar",
    "BtSair",
    "CkCartaFrete",
    "CodCliente",
    "DBGrid1",
    "edtNomeCliente",
    "lblCodCliente",
    "lblNomeCliente",
};
}  // namespace controlesConsClieEmiteCF
