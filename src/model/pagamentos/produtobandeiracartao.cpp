/*
 * Joins two codes into one text key, trimmed so that padding spaces do not matter.
 */
#include "model/pagamentos/produtobandeiracartao.h"

QString TProdutobandeiracartao::GetHashCode() const
{
    return GetCodoperadora().trimmed() + GetCodprodutobandeira().trimmed();
}
