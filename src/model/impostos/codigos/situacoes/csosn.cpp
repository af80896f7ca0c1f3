/*
 * Scans the list from the front; the row returned still belongs to it.
 */
#include "model/impostos/codigos/situacoes/csosn.h"

TCsosn* TColCsosn::Localizar(const QString& Codcsosn) const
{
    for (TCsosn* linha : Itens()) {
        if (linha->GetCodcsosn() == Codcsosn)
            return linha;
    }
    return nullptr;
}
