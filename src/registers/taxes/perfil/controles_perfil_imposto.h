#pragma once

#include <string_view>

// Every control of the tax-profile register (TfrmPerfilImposto) that its
// engine (TMotorPerfilImposto and its topics) reads, writes, enables, shows,
// focuses or clicks, by object name. The form's screen test holds the table
// against the real form, and scripts/check-controles the names written out
// in the engine's sources.
namespace controlesPerfilImposto {
inline constexpr std::string_view Nomes[] = {
    "btnAlteracao",
    "btnAlterarImposto",
    "btnAnterior",
    "btnCadClasFiscal",
    "btnCadSegmento",
    "btnCancelar",
    "btnCancelarImposto",
    "btnCarregaImpostos",
    "btnConfigurar",
    "btnConfirmarImposto",
    "btnConsulta",
    "btnConsultarImposto",
    "btnExcluirImposto",
    "btnExclusao",
    "btnIncluirImposto",
    "btnInclusao",
    "btnLista",
    "btnOK",
    "btnPesquisa",
    "btnProximo",
    "btnSair",
    "chkAtivo",
    "chkTodasFiliais",
    "chkTodasOperacoes",
    "cmbNCM",
    "cmbSegmento",
    "cmbTipoTributacao",
    "dbgFiliais",
    "dbgTipoOper",
    "dbgTiposTributacoesVinculadas",
    "edtCodClasFiscal",
    "edtCodigo",
    "edtCodSegmento",
    "edtDescricao",
    "lblClasFiscal",
    "lblCodigo",
    "lblDescricao",
    "lblDuploClique",
    "lblSegmento",
    "lblTipoTributacao",
    "pgcPerfilImposto",
    "pnlBotoesTributacao",
    "pnlTipoTributacao",
};
}  // namespace controlesPerfilImposto
