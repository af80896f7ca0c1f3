#pragma once

#include <string_view>

// Every control of the exchange reasons register (TFrmMotivosTrocas) that
// its engine (TMotorMotivosTrocas) reads, writes, enables, shows, focuses or
// clicks, by object name, sorted. The screen test holds the table against
// the real form, the engine tests' fake view refuses a name outside it.
namespace controlesMotivosTrocas {
inline constexpr std::string_view Nomes[] = {
    "btnAlterar",
    "btnCancelar",
    "btnConsultar",
    "btnExcluir",
    "btnIncluir",
    "btnListar",
    "btnOk",
    "btnPesquisar",
    "btnSair",
    "btnVoltar",
    "edtCodigo",
    "edtDescricao",
    "grdMotivos",
};
}  // namespace controlesMotivosTrocas
