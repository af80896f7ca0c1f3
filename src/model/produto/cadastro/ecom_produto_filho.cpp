/*
 * Cuts a row's grid code out of its SKU or store product code by position.
 */
#include "model/produto/cadastro/ecom_produto_filho.h"

QString TRegistroEcom_produto_filho::CodigoGrade() const
{
    const QString& codigo = GetCod_sku().trimmed().isEmpty() ? GetCodprod_ecom() : GetCod_sku();
    // Relies on a product code of six characters: 0001230205 gives 0205, while a bare 000123 gives
    // an empty text.
    return codigo.mid(6, 4);
}
