#include "model/fiscal/nfentri.h"

#include "model/produto/produto.h"
