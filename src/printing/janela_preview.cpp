/*
 * Keeps the preview window's factory in a static built on first use; definirFabrica returns the
 * former one, so it can be put back.
 */
#include "printing/janela_preview.h"

namespace janelaPreview {

namespace {

Fabrica& registrada()
{
    static Fabrica f;
    return f;
}

}  // namespace

Fabrica definirFabrica(Fabrica F)
{
    Fabrica anterior = std::move(registrada());
    registrada() = std::move(F);
    return anterior;
}

const Fabrica& fabrica()
{
    return registrada();
}

}  // namespace janelaPreview
