#pragma once

#include <string_view>

// Every control of the territory register (TFCdPracTr) that its engine
// names; the screen test holds the table against the real form. Kept in
// alphabetical order.
namespace controlesCdPracTr {
inline constexpr std::string_view Nomes[] = {
    "BtAlt",
    "BtAnterior",
    "BtCancelar",
    "BtCidades",
    "BtCons",
    "BtExc",
    "BtExcCidade",
    "BtInc",
    "BtIncCidade",
    "BtLista",
    "BtOk",
    "BtPesq",
    "BtProximo",
    "BtSair",
    "BtVoltar",
    "BtVoltarCid",
    "cbEstados",
    "CodCidade",
    "CodPraca",
    "Descricao",
    "GridCidades",
    "GridPracTra",
    "MostraCidade",
    "PnlCidades",
    "PnlDados",
    "PnlOperacao",
};
}  // namespace controlesCdPracTr
