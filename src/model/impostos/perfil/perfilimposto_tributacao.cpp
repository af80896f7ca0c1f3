/*
 * Copies a taxation row through its Qt meta-object, so properties need no list here, then
 * duplicates the per-state rows.
 */
#include "model/impostos/perfil/perfilimposto_tributacao.h"

#include <QMetaProperty>

TPerfilimposto_tributacao::TPerfilimposto_tributacao(const TPerfilimposto_tributacao& Outra)
{
    *this = Outra;
}

TPerfilimposto_tributacao& TPerfilimposto_tributacao::operator=(const TPerfilimposto_tributacao& Outra)
{
    if (this == &Outra)
        return *this;
    const QMetaObject& classe = staticMetaObject;
    // Starts at this class's own properties; a plain member outside the meta-object needs its own
    // copy line.
    for (int i = classe.propertyOffset(); i < classe.propertyCount(); ++i) {
        const QMetaProperty p = classe.property(i);
        p.writeOnGadget(this, p.readOnGadget(&Outra));
    }
    // Rows not loaded stay nullptr in the copy.
    tributacoesUF_ = Outra.tributacoesUF_ ? Outra.tributacoesUF_->Copia() : nullptr;
    return *this;
}

TPerfilimposto_tributacao::~TPerfilimposto_tributacao() = default;
