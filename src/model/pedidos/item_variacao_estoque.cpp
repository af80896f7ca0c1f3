/*
 * Reads the variation's grade code from its component, empty without one.
 */
#include "model/pedidos/item_variacao_estoque.h"

#include "model/produto/compprod.h"

QString TVariacaoGrade::Codgrade() const
{
    return compprod_ ? compprod_->GetCodgrade() : QString();
}
