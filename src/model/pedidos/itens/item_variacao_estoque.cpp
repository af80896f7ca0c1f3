/*
 * Finds a grade code in a product's grade stock and ties a copy of that row to a sale item, which
 * then reads its grade from it. The item is not touched until the row is found and its class
 * checked.
 */
#include "model/pedidos/itens/item_variacao_estoque.h"

#include "model/estoque/movimento/estoque.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"

QString TVariacaoGrade::Codgrade() const
{
    return compprod_ ? compprod_->GetCodgrade() : QString();
}

bool AtribuiVariacaoGrade(TItem& Item, const QString& Codgrade)
{
    const std::shared_ptr<TProduto>& produto = Item.GetProduto();
    if (!produto || !produto->GetEstoqueGrade())
        return false;
    const IEstoque& grades = *produto->GetEstoqueGrade();
    for (int i = 0; i < grades.Count(); ++i) {
        if (grades.Codigo(i) != Codgrade)
            continue;
        const TObjetoRtti linha = grades.Item(i);
        if (linha.Classe() != &TCompprod::staticMetaObject)
            return false;
        // The class check above makes this cast valid, and the copy keeps the item independent of
        // the stock list's own row.
        auto compprod = std::make_shared<TCompprod>(*static_cast<const TCompprod*>(linha.Endereco()));
        const uint8_t tipo = produto->GetTipoEstoque();
        const bool deGrade = tipo >= TProduto::EstoqueSimples && tipo <= TProduto::EstoqueGradeComposta;
        Item.SetCodGrade(deGrade ? compprod->GetCodgrade() : QStringLiteral("0000"));
        Item.SetEstoqueVariacao(std::make_shared<TVariacaoGrade>(std::move(compprod)));
        return true;
    }
    return false;
}
