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
    "brPropostaOk",
    "BtCheque",
    "BtConvenio",
    "BtDeposito",
    "btFinanciamento",
    "BtLibProposta",
    "BtLibRec",
    "BtLimpar",
    "BtOkEncerra",
    "BtOkRec",
    "btProposta",
    "BtReceber",
    "BtTroca",
    "CodCliente",
    "CodPrazo",
    "DataEntrega",
    "Desconto",
    "Entrada",
    "HoraEntrega",
    "LabelTroco",
    "LbSenha",
    "LbSenhaProp",
    "LbSenhaRec",
    "LCodPedido",
    "Lucro",
    "MostraPrazo",
    "Observacao",
    "PageEnc",
    "PanelBot",
    "PercDescontoP",
    "SenhaLib",
    "SenhaLibRec",
    "SenhaProposta",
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
    "ValorPago",
    "ValorRec",
    "VlrDiferencaP",
    "VlrPedido",
    "VlrProposta",
};
}  // namespace controlesPDVEnc
