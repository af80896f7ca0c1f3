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
    "btCopiaDados",
    "btExportar",
    "BtIncluirFoto",
    "BtIncPrazoForma",
    "btListarContas",
    "btnLocaisEntrega",
    "BtOk",
    "BtProximo",
    "Celular",
    "CGCCPF",
    "CliBloqueado",
    "CodCidade",
    "CodClasCli",
    "CodClie",
    "CodCliente",
    "CodFornec",
    "CodOpCel",
    "CodPais",
    "CodPrazo",
    "CodRota",
    "CodSegmento",
    "CodTipoPes",
    "CodTranspt",
    "CodTVenda",
    "CodVendend1",
    "Contato",
    "ContribuinteICMS",
    "CtCtBred",
    "Desativado",
    "DocEstrangeiro",
    "Dt_Cadastro",
    "Dt_Nascimento",
    "Dt_ValCad",
    "EMail",
    "Endereco",
    "Estado",
    "Fone",
    "HomePage",
    "InscEst",
    "lbFornecedor",
    "LimiteCredito",
    "MostraCidade",
    "MostraFornecedor",
    "MostraPais",
    "MostraTipoCliente",
    "MostraTipoPes",
    "MostraTransportadora",
    "Nome",
    "NomeFantasia",
    "Observacao",
    "PrefixCelular",
    "TipoCliente",
};
}  // namespace controlesCadClie
