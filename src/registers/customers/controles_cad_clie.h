#pragma once

#include <string_view>

// Every control of the customer register (TFCadClie) that its engine reads,
// writes, enables, shows, focuses or clicks, by object name; a name the
// engine builds at run time is listed expanded. The form's screen test holds
// the table against the real form, the engine tests' fake view refuses a
// name outside it, and scripts/check-controles the names written out in the
// engine's sources. Kept in alphabetical order.
namespace controlesCadClie {
inline constexpr std::string_view Nomes[] = {
    "Bairro",
    "BairroCob",
    "BairroEnt",
    "CGCCPF",
    "Cep",
    "CepCob",
    "CepEnt",
    "CodCidade",
    "CodCidadeCob",
    "CodCidadeEnt",
    "CodClie",
    "ComplementoNfe",
    "Endereco",
    "EnderecoCob",
    "EnderecoEnt",
    "EnderecoNfe",
    "Estado",
    "EstadoCob",
    "EstadoEnt",
    "Nome",
    "NumeroNfe",
    "chkEnderecoUnico",
    "cmbMostraCidadeNfe",
    "edtBairroNfe",
    "edtCepNfe",
    "edtCodCidadeNfe",
    "edtComplemento",
    "edtComplementoEnt",
    "edtEstadoNfe",
    "edtNumero",
    "edtNumeroCob",
    "edtNumeroEnt",
};
}  // namespace controlesCadClie
