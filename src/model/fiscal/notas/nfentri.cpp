#include "model/fiscal/notas/nfentri.h"

#include "model/produto/cadastro/produto.h"
