#pragma once

#include <string_view>

// Every control of the redistribution dialog (TfrmRedistribuicaoEntregas)
// that its engine (TMotorRedistribuicaoEntregas) reads, writes, enables,
// shows, focuses or clicks, by object name, sorted. The screen test holds
// the table against the real form and the engine tests' fake view refuses a
// name outside it.
namespace controlesRedistribuicaoEntregas {
inline constexpr std::string_view Nomes[] = {
    "btnCancelaEdicao",
    "btnConfirmaEdicao",
    "btnInfoGeral",
    "btnOk",
    "btnRedistribuirBaixoCima",
    "btnRedistribuirCimaBaixo",
    "btnSair",
    "gbRedistribuicao",
    "grdItens",
    "grdPedidos",
    "lblDescricaoProduto",
    "lblDicaItem",
    "lblIdTroca",
    "lblNumeroTroca",
    "lblProduto",
    "lblQtdTroca",
    "lblQuantidadeInformada",
    "pnlEdicao",
    "pnlRedistribuicao",
};
}  // namespace controlesRedistribuicaoEntregas
