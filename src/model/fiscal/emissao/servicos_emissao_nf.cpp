/*
 * Defines one integer with program lifetime, starting at 0.
 */
#include "model/fiscal/emissao/servicos_emissao_nf.h"

namespace servicosEmissaoNF {

int EnvioNFeIniciado = 0;

}  // namespace servicosEmissaoNF
