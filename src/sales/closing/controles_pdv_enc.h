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
    "btCancelarProposta",
    "btCancelFinanc",
    "BtCheque",
    "BtConvenio",
    "BtDeposito",
    "btFinanciamento",
    "BtLibProposta",
    "BtLimpar",
    "BtOkEncerra",
    "btProposta",
    "BtReceber",
    "BtTroca",
    "CodAgenDep",
    "CodBancoDep",
    "CodCliente",
    "CodClienteCh",
    "CodFinanc",
    "Codigo",
    "CodPrazo",
    "ContaDep",
    "Conveniado",
    "DataEntrega",
    "Desconto",
    "Entrada",
    "Historico",
    "HoraEntrega",
    "LabelTroco",
    "LbSenha",
    "LbSenhaProp",
    "lbSenhaProposta",
    "LCodPedido",
    "Lucro",
    "Matricula",
    "MostraCliente",
    "MostraPrazo",
    "NumDoc",
    "Observacao",
    "PageEnc",
    "PanelBot",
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
    "ValorConv",
    "ValorDeposito",
    "ValorPago",
    "ValorRec",
    "VlrProposta",
};
}  // namespace controlesPDVEnc
