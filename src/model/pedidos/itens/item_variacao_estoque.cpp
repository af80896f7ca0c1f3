#include "model/pedidos/itens/item_variacao_estoque.h"

#include "model/produto/cadastro/compprod.h"

QString TVariacaoGrade::Codgrade() const
{
    return compprod_ ? compprod_->GetCodgrade() : QString();
}
