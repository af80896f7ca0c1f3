/*
 * Keeps the product code in one fixed six-character form: 123 becomes 000123.
 */
#include "model/produto/cadastro/class_produto_base.h"

#include "core/texto/preenchimento.h"

namespace classproduto {

void TClassProdutoBase::SetCodprod(const QString& Valor)
{
    codprod_ = Valor.trimmed().isEmpty() ? QString() : FStrZero(Valor, 6);
}

}  // namespace classproduto
