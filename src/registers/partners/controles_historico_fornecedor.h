#pragma once

#include <string_view>

// Every control of the supplier register's "Histórico" page that its engine
// reads, writes, enables or shows, by object name. The page's screen test
// holds the table against the real page, the engine tests' fake view
// refuses a name outside it. Kept in alphabetical order.
namespace controlesHistoricoFornecedor {
inline constexpr std::string_view Nomes[] = {
    "cmbTotalizarPorFilial",
    "Credito",
    "DocsEmAberto",
    "Dt_MaiorNF",
    "Dt_MaiorOC",
    "Dt_PriNF",
    "Dt_PriOC",
    "Dt_UltNF",
    "Dt_UltOC",
    "edtCreditoAproveitado",
    "edtCreditoDisponivel",
    "edtCreditoGerado",
    "GridCredito",
    "GridDocuPags",
    "GridMoviPags",
    "GridNFEntrI",
    "GridNFs",
    "GridOCItens",
    "GridOCs",
    "HistoricoForn",
    "MediaDeNF",
    "MediaDeOC",
    "Movimentacao",
    "NFEntrada",
    "OrdensCompra",
    "PageHistorico",
    "PageNF",
    "PageOC",
    "PedidoMaiorNF",
    "PedidoMaiorOC",
    "PedidoPriNF",
    "PedidoPriOC",
    "PedidoUltNF",
    "PedidoUltOC",
    "TabNFEntrC",
    "TabNFEntrI",
    "TabOCCabec",
    "TabOCItens",
    "TotalDeNFs",
    "TotalDeOCs",
    "TotalGeralNFs",
    "TotalGeralOCs",
    "ValorMaiorNF",
    "ValorMaiorOC",
    "ValorPriNF",
    "ValorPriOC",
    "ValorUltNF",
    "ValorUltOC",
};
}  // namespace controlesHistoricoFornecedor
