#pragma once

#include <string_view>

// Every control of "Consulta Trocas" (TFrmConsultaTrocas) and of "Consulta
// Trocas por Cliente" (TFrmConsTrocaPorCliente) that their engines read,
// write, enable or focus, by object name, sorted.
namespace controlesConsultaTrocas {
inline constexpr std::string_view Nomes[] = {
    "btnCancelar",
    "btnOk",
    "btnPesquisar",
    "btnSair",
    "edtDataFim",
    "edtDataIni",
    "gridTrocas",
    "pnlFiltros",
    "vCliente",
    "vCliente.edCodCliente",
    "vCliente.edMostraCliente",
    "vProduto",
    "vProduto.edCodProd",
    "vProduto.edMostraProd",
};
}  // namespace controlesConsultaTrocas

namespace controlesConsTrocaPorCliente {
inline constexpr std::string_view Nomes[] = {
    "btnOk",
    "btnSair",
    "edtJustificativa",
    "edtMotivo",
    "grdCabec",
    "grdItens",
    "lblValorTroca",
    "vCliente",
    "vCliente.edCodCliente",
};
}  // namespace controlesConsTrocaPorCliente
