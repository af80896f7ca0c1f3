#pragma once

#include <string_view>

// Every control of the exchange settings screen (TFrmConfiguraTrocas) that
// its engine (TMotorConfiguraTrocas) reads, writes, enables, shows, focuses
// or clicks, by object name, sorted. The screen test holds the table
// against the real form, the engine tests' fake view refuses a name
// outside it.
namespace controlesConfiguraTrocas {
inline constexpr std::string_view Nomes[] = {
    "btnOK",
    "btnSair",
    "chkAlteraCreditoItem",
    "chkAlterarDataTroca",
    "chkConsideraAcrescimo",
    "chkInformarVendedor",
    "chkItemPrecoPromo",
    "chkItemSemDocOrig",
    "chkUsuarioReimpressao",
    "chkVisualizaPedidosFaturados",
    "cmbMostraContaCaixaDev",
    "cmbMostraContaCaixaExc",
    "cmbTpoIdentificado",
    "cmbTpoNaoIdentificado",
    "edtContaCaixaDev",
    "edtContaCaixaExc",
    "edtDiasConsulta",
    "edtMascaraQuant",
    "edtMascaraValor",
    "edtQtdeDocumentos",
    "edtTpoIdentificado",
    "edtTpoNaoIdentificado",
    "lblAlteraCreditoItem",
    "lblAlterarDataTroca",
    "lblItemPrecoPromo",
    "lblItemSemDocOrig",
    "lblUsuarioReimpressao",
    "lstAlteraCreditoItem",
    "lstAlterarDataTroca",
    "lstItemPrecoPromo",
    "lstItemSemDocOrig",
    "lstUsuarioReimpressao",
    "rdgAbateFinanceiro",
    "rdgEmitirComprovante",
    "rdgGerarCreditoFinalTroca",
    "rdgMovEstoque",
    "tbsConfiguracoes",
    "tbsPermissoes",
};
}  // namespace controlesConfiguraTrocas
