#include "model/fiscal/notas/entrada/nfentri.h"

#include "model/produto/cadastro/produto.h"
