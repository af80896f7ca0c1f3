#pragma once

#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"

#include <memory>

// A chosen origin row of a product, at a price, with an ICMS CST; each
// row names another line of the origin invoice.
inline std::shared_ptr<TPedidoidevolucao> linha(const char* CodProd, double Preco, double Quantidade,
                                                  const char* Cst = "000")
{
    auto l = std::make_shared<TPedidoidevolucao>();
    l->SetCodprod(QLatin1String(CodProd));
    l->SetCodgrade(QStringLiteral("0000"));
    l->SetPreco(Preco);
    l->SetQuantidade(Quantidade);
    l->SetUnidade(QStringLiteral("UN"));
    l->SetTipoDoctoOrigem(QStringLiteral("NF"));
    l->SetDoctoOrigem(QStringLiteral("00000777"));
    l->SetCompDoctoOrigem(QStringLiteral("1"));
    static int linhaOrigem = 0;
    l->SetId_itemOrigem(++linhaOrigem);
    l->GetImpostos()->GetICMS()->SetCST(QLatin1String(Cst));
    l->GetImpostos()->GetICMS()->SetAliquota(18);
    return l;
}
