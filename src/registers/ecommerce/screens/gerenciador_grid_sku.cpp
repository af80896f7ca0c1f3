/*
 * Feeds a SKU table through a rules object: rows are loaded, read back and checked there, while
 * the base class handles keys, movement and messages. The rules answer a check with a text, empty
 * when the value passes, and Falha turns any other text into a warning on the cell.
 */
#include "registers/ecommerce/screens/gerenciador_grid_sku.h"

#include "core/funcoes/message_util.h"

#include <QTableWidget>

TGerenciadorGridSKU::TGerenciadorGridSKU(QTableWidget* Grid) : TGerenciadorStringGrid(Grid), regras_(*this, {})
{
    // Called here because Inicia runs the virtual ConfiguraGrid, which would not reach this
    // override from the base constructor.
    Inicia();
}

void TGerenciadorGridSKU::ConfiguraGrid()
{
    using R = TRegrasGradeSKU;
    DefineColunas(R::QuantidadeColunas, 0);
    SetTitulos(R::Titulos());
    SetIncluiAoFinal(true);
    SetPermiteExcluir(true);
    for (int c : {R::ColTipo, R::ColCodigo, R::ColCodigoPai})
        SetColunaEditavel(c, false);
    SetColunaNumerica(R::ColPreco, true);
    SetTipoColuna(R::ColStatus, cgdCheck);
}

void TGerenciadorGridSKU::CarregaGrid(const TListaInformacaoSKU& Lista)
{
    LimpaGrid();
    regras_.CarregaGrid(Lista);
}

void TGerenciadorGridSKU::LeGrid(TListaInformacaoSKU& Lista)
{
    regras_.LeGrid(Lista);
}

bool TGerenciadorGridSKU::ProximaColuna(int Col)
{
    bool achou = TGerenciadorStringGrid::ProximaColuna(Col);
    // Each pass moves right, so the loop ends at an accepted column or when the row has none left.
    while (achou && regras_.PulaColuna(ColunaAtual(), LinhaAtual()))
        achou = TGerenciadorStringGrid::ProximaColuna(-1);
    return achou;
}

bool TGerenciadorGridSKU::ValidaCelula(int Col, int Row)
{
    using R = TRegrasGradeSKU;
    const int col = Coluna(Col), row = Linha(Row);
    if (col == R::ColReferencia) {
        if (!ValidaPreenchido(col, row))
            return false;
        const QString falha = regras_.ValidaReferencia(row);
        return falha.isEmpty() || Falha(falha, col, row);
    }
    if (col == R::ColPreco) {
        // Comes before the checks so that they see the cell as this call leaves it.
        regras_.PrecoDoPai(row);
        // Stops at the first failure, so only one message appears; the sign is checked on the text
        // ValidaNumero has rewritten.
        return ValidaPreenchido(col, row) && ValidaNumero(col, row, QStringLiteral("#0.00")) &&
               ValidaNaoNegativo(col, row);
    }
    if (col >= R::ColPrimeiraCaracteristica && col <= R::ColUltimaCaracteristica) {
        if (!ValidaTamanho(col, row, 50))
            return false;
        const QString falha = regras_.ValidaCaracteristica(col, row, Titulos().value(col));
        return falha.isEmpty() || Falha(falha, col, row);
    }
    return true;
}

bool TGerenciadorGridSKU::ValidaLinha(int Row)
{
    const int row = Linha(Row);
    if (!TGerenciadorStringGrid::ValidaLinha(row))
        return false;
    // The column Falha selects, unless the rules' check changes it.
    int coluna = TRegrasGradeSKU::ColReferencia;
    const QString falha = regras_.ValidaLinha(row, coluna);
    return falha.isEmpty() || Falha(falha, coluna, row);
}

bool TGerenciadorGridSKU::LinhaVazia(int Row)
{
    return regras_.LinhaVazia(Linha(Row));
}

bool TGerenciadorGridSKU::PodeExcluirLinha(int Row)
{
    QString mensagem;
    if (regras_.PodeExcluir(Linha(Row), mensagem))
        return true;
    TMessageUtil::MostrarAlerta(mensagem);
    return false;
}
