// Stand-ins for two operations of the engine's frame that the ICMS steps
// call, until the frame is built: the frame's own definitions replace them
// at link time. Kept out of unity batches so that they never share a
// translation unit with the frame. Delete this file once the frame is in.
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"
#include "refdata/estados.h"

[[gnu::weak]] bool TImpostoBO::EstadoNaLista(const TEstados* Estado, const QString& Lista)
{
    return Estado && !Estado->GetEstado().isEmpty() && Lista.contains(Estado->GetEstado());
}

[[gnu::weak]] bool TImpostoBO::UsaPerfilImposto(const TItem&)
{
    ImpostoNaoDisponivel("UsaPerfilImposto");
}
