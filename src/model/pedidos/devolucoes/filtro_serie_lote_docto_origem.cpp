/*
 * Gathers the typed codes for a search; blank entries stay as empty strings.
 */
#include "model/pedidos/devolucoes/filtro_serie_lote_docto_origem.h"

QStringList TColFiltroSerieLoteDoctoOrigem::Codigos() const
{
    QStringList codigos;
    for (const TFiltroSerieLoteDoctoOrigem* f : Itens())
        codigos << f->GetSerieLote().trimmed();
    return codigos;
}
