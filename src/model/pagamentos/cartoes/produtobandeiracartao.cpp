/*
 * Joins the two codes of a card product into one key, trimmed so that padding blanks do not make
 * equal products differ.
 */
#include "model/pagamentos/cartoes/produtobandeiracartao.h"

QString TProdutobandeiracartao::GetHashCode() const
{
    return GetCodoperadora().trimmed() + GetCodprodutobandeira().trimmed();
}
