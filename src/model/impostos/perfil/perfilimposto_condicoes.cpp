/*
 * Builds the WHERE conditions on profile, taxation and product, each placeholder paired with its
 * parameter.
 */
#include "model/impostos/perfil/perfilimposto_condicoes.h"

namespace perfilImposto {

TCondicaoSQL DoPerfil(int IdPerfil)
{
    return TCondicaoSQL(QStringLiteral("ID_PERFILIMPOSTO = :ID_PERFILIMPOSTO"),
                        {{QStringLiteral("ID_PERFILIMPOSTO"), IdPerfil}});
}

// Extends DoPerfil, text and parameter together: (7, 3) binds 7 and 3 to two tests joined by AND,
// while (7, 0) keeps only the profile test.
TCondicaoSQL DaTributacao(int IdPerfil, int IdTributacao)
{
    TCondicaoSQL c = DoPerfil(IdPerfil);
    if (IdTributacao > 0) {
        c.Texto += QStringLiteral(" AND ID_PERFILIMPOSTO_TRIBUTACAO = :ID_PERFILIMPOSTO_TRIBUTACAO");
        c.Parametros.append({QStringLiteral("ID_PERFILIMPOSTO_TRIBUTACAO"), IdTributacao});
    }
    return c;
}

TCondicaoSQL DoProduto(const QString& CodProd)
{
    return TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), CodProd}});
}

}  // namespace perfilImposto
