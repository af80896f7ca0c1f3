#pragma once

#include "core/db/condicao_sql.h"

// The conditions the tax-profile DAOs and controller share, their values
// bound as parameters.
namespace perfilImposto {

// The rows of one profile: ID_PERFILIMPOSTO equal to the key.
TCondicaoSQL DoPerfil(int IdPerfil);
// The rows of one profile and, when IdTributacao is above 0, of that
// taxation row only (ID_PERFILIMPOSTO_TRIBUTACAO).
TCondicaoSQL DaTributacao(int IdPerfil, int IdTributacao);
// The rows of one product: CODPROD equal to the code.
TCondicaoSQL DoProduto(const QString& CodProd);

}  // namespace perfilImposto
