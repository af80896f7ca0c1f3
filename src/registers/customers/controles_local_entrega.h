#pragma once

#include <string_view>

// Every control of the delivery places window (TFrmLocalEntrega) that its
// engine (TLocaisEntregaTela) reads, writes, enables, focuses or clicks, by
// object name, sorted. The screen test holds the table against the real
// form, the engine tests' fake view refuses a name outside it.
namespace controlesLocalEntrega {
inline constexpr std::string_view Nomes[] = {
    "btnCep",
    "btnGravar",
    "btnIncluirEntrega",
    "btnInfo",
    "btnLimpar",
    "btnLimparEntrega",
    "btnSair",
    "cmbMostraCidade",
    "edtBairro",
    "edtCEP",
    "edtCodCidade",
    "edtComplemento",
    "edtEndereco",
    "edtEstado",
    "edtLocalEntrega",
    "edtNumero",
    "frameCliente.edCodCliente",
    "frameCliente.edMostraCliente",
    "grdLocaisEntrega",
    "lblEmAlteracao",
};
}  // namespace controlesLocalEntrega
