#pragma once

#include <string_view>

// Every control of the sale-closing screen (TFPDVEnc) that its engine
// (TMotorPDVEnc) reads, writes, enables, shows, focuses or clicks, by
// object name, sorted. The screen test holds the table against the real
// form, the engine tests' fake view refuses a name outside it, and
// scripts/check-controles the names written out in the engine's sources.
namespace controlesPDVEnc {
inline constexpr std::string_view Nomes[] = {
    "Acrescimo",
    "Banco",
    "BtCancCh",
    "BtCancConv",
    "btCaptura",
    "BtCheque",
    "BtConvenio",
    "BtDeposito",
    "btFinanciamento",
    "BtLimpar",
    "BtOkCh",
    "BtOkConv",
    "BtOkEncerra",
    "btProposta",
    "BtReceber",
    "BtTroca",
    "CodAgen",
    "CodBanco",
    "CodCliente",
    "CodClienteCh",
    "Codigo",
    "Conta",
    "Conveniado",
    "DataEntrega",
    "Desconto",
    "Dt_Emissao",
    "Dt_Entrada",
    "Entrada",
    "HoraEntrega",
    "LabelTroco",
    "LbSenha",
    "LCodPedido",
    "Lucro",
    "Matricula",
    "MostraCliente1",
    "MostraConvenio",
    "NumCheque",
    "Observacao",
    "Pagamento",
    "PageEnc",
    "PanelBot",
    "Prazo",
    "Sacado",
    "TabCheque",
    "TabConvenio",
    "TabDeposito",
    "TabEncerra",
    "TabFinanciamento",
    "TabProposta",
    "TabReceber",
    "TotalGeral",
    "TotalVenda",
    "Troco",
    "ValorCh",
    "ValorConv",
    "ValorPago",
};
}  // namespace controlesPDVEnc
