/*
 * Builds the text shown for a product's grid code by reading the product with its stock for the
 * session's branch and searching its grid list. An unknown product gives an empty text.
 */
#include "model/estoque/movimento/estoque.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/produto/cadastro/produto.h"
#include "core/sessao/sessao_atual.h"
#include "sales/exchanges/contexto_lancamento_trocas.h"

QString TContextoLancamentoTrocas::FDescricaoGrade(const QString& CodProd, const QString& CodGrade)
{
    const QString filial = sessaoAtual::codigoFilial();
    const std::unique_ptr<TProduto> produto = TItemBO::getInstancia(conexao_, filial)
                                                  ->RetornaProdutoComEstoque(CodProd, filial, true, false, false,
                                                                             false, false);
    if (!produto)
        return {};
    // The list is searched only for a product that uses grids and has one of the three grid stock
    // types. A code not in it gives an empty text and never reaches the "0000" default below,
    // which serves products without a grid.
    const std::shared_ptr<IEstoque>& grades = produto->GetEstoqueGrade();
    const uint8_t tipo = produto->GetTipoEstoque();
    if (grades && produto->GetGrade() != 0
        && (tipo == TProduto::EstoqueGradeComum || tipo == TProduto::EstoqueGradeEspecial
            || tipo == TProduto::EstoqueGradeComposta)) {
        for (int i = 0; i < grades->Count(); ++i)
            if (grades->Codigo(i) == CodGrade)
                return grades->Codigo(i) + QStringLiteral(" - ") + grades->Descricao(i);
        return {};
    }
    return CodGrade == QLatin1String("0000") ? QStringLiteral("0000 - GRADE PADRÃO") : QString();
}
