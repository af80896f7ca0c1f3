/*
 * Makes a deep copy of the per-state list: each row is cloned, so both lists own separate objects.
 */
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"

std::unique_ptr<TColPerfilimposto_tributacao_uf> TColPerfilimposto_tributacao_uf::Copia() const
{
    auto copia = std::make_unique<TColPerfilimposto_tributacao_uf>();
    for (const TPerfilimposto_tributacao_uf* linha : Itens())
        copia->Adiciona(new TPerfilimposto_tributacao_uf(*linha));
    return copia;
}
