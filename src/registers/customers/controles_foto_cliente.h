#pragma once

#include <string_view>

// Every control of the customer photos (TFCadClieFoto) that its engine
// (TFotosCliente) reads, writes, enables, focuses or clicks, by object name,
// sorted. The screen test holds the table against the real form, the engine
// tests' fake view refuses a name outside it.
namespace controlesFotoCliente {
inline constexpr std::string_view Nomes[] = {
    "btnAjuda",
    "btnAnterior",
    "btnCancelar",
    "btnExcluir",
    "btnGravar",
    "btnIncluir",
    "btnProximo",
    "btnSair",
    "btnVisualizar",
    "edtCodCliente",
    "edtMostrarCliente",
    "imgImagemCliente",
    "pnlIndice",
};
}  // namespace controlesFotoCliente
