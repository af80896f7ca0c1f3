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
    "BtOk",
    "CGCCPF",
    "Cep",
    "CepCob",
    "CepEnt",
    "CodCidade",
    "CodCidadeCob",
    "CodCidadeEnt",
    "CodClie",
    "CodVendend2Landix",
    "ComplementoNfe",
    "Endereco",
    "EnderecoCob",
    "EnderecoEnt",
    "EnderecoNfe",
    "Estado",
    "EstadoCob",
    "EstadoEnt",
    "InscEst",
    "MostraVendedorLandix",
    "Nome",
    "NumeroNfe",
    "chkEnderecoUnico",
    "cmbDetalhe",
    "cmbMostraCidadeNfe",
    "cmbRegime",
    "cmbTPOPadraoPrevenda",
    "edtAliqIRRFProd",
    "edtAliqIRRFServc",
    "edtBairroNfe",
    "edtCepNfe",
    "edtCodCidadeNfe",
    "edtComplemento",
    "edtComplementoEnt",
    "edtEstadoNfe",
    "edtNumero",
    "edtNumeroCob",
    "edtNumeroEnt",
    "edtSUFRAMA",
    "edtTPOPadraoPrevenda",
    "grpTPOPadraoPrevenda",
    "lblSUFRAMA",
};
}  // namespace controlesCadClie
