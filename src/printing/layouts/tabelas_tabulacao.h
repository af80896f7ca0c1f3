#pragma once

#include <QString>

// The print-layout tables: one per kind of document printed in text mode on
// a pre-printed form. TABULASERVICO is keyed by CODIGO; the others by
// POSICAO (TABULANFEMP by branch, invoice series and POSICAO).
enum class TTabelaTabulacao {
    NotaFiscal,         // TABULANF: invoice
    NotaFiscalD,        // TABULANFD: invoice of series "D"
    NotaFiscalEmpresa,  // TABULANFEMP: invoice per branch and series
    Servico,            // TABULASERVICO: the service lines of an invoice
    Pedido,             // TABULAPD: exit authorisation and order printout
    OrdemCompra,        // TABULAOC: purchase order
    Duplicata,          // TABULADP: trade bill (duplicata)
    Lancamento,         // TABPDV: counter order
};

struct TDescricaoTabulacao {
    QString Tabela;
    bool ChaveCodigo;      // keyed by CODIGO instead of POSICAO
    bool PorEmpresa;       // rows belong to a branch and series
    int LarguraTabela;     // TABELA and TABELACHAVE
    int LarguraRotulo;     // ROTULO
    // TABULADP has neither key nor POSICAO: its rows are read in the order
    // they were written.
    bool OrdemGravacao = false;
};

const TDescricaoTabulacao& DescricaoTabulacao(TTabelaTabulacao Tabela);

// Yes/no columns the register of a layout may carry beyond the common set.
namespace tabulacao {

// Print asterisks instead of the value on every page but the last.
inline const QString Asteriscos = QStringLiteral("ASTERISCOSSENAOULTPAGINA");
// Print the row only on the last page.
inline const QString UltimaPagina = QStringLiteral("DADOULTIMAPAGINA");

// The fixed row of the print order of the items (1 by code, 2 alphabetical,
// 0 the printer's own) that the invoice and exit layouts keep.
inline const QString OrdemImpressao = QStringLiteral("Ordem de Impressão");
// Fixed rows the invoice and exit layouts share: item lines per form, and
// the unit price and item total printed without discount.
inline const QString QtdItens = QStringLiteral("Qtd. De Itens");
inline const QString ValorUnitarioDesc = QStringLiteral("Valor Unitario Desc");
inline const QString TotalItemDesc = QStringLiteral("Total Item Desc");

}  // namespace tabulacao
