#pragma once

#include <string_view>

// Every control of the supply contract (TFAutAbast) that its engine
// (TContratoAbastecimento) and its grids read, write, enable, show, focus or
// click, by object name, sorted. The screen test holds the table against
// the real form and the engine tests' fake view refuses a name outside it.
namespace controlesAutAbast {
inline constexpr std::string_view Nomes[] = {
    "BtAlt",
    "BtAnterior",
    "BtCancelar",
    "BtCliEmiteCF",
    "BtCons",
    "BtExc",
    "BtInc",
    "BtIncCliente",
    "BtIncPrazo",
    "BtLista",
    "BtOk",
    "BtPesq",
    "BtProximo",
    "BtSair",
    "BtVoltar",
    "Carencia",
    "CkCartaFrete",
    "CkCtf",
    "CkExigeAut",
    "CkExigeKm",
    "CkImprimeNotinha",
    "CkNotinhas",
    "CkPlacaObrigatoria",
    "CkQuinzenal",
    "CkSomenteCheque",
    "CkVale",
    "CodCliente",
    "CodPrazo",
    "DiaVenc",
    "DtAutorizacao",
    "GridClienteAut",
    "GridPlacas",
    "GridProd",
    "GridProdLib",
    "LimiteVale",
    "MostraCliente",
    "MostraPrazo",
    "PageControl",
    "PnDiaFixo",
    "PnPrazo",
    "PnSemanal",
    "RGDiaSemanal",
    "RgTipoPgto",
};
}  // namespace controlesAutAbast
