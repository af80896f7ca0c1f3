#include "model/produto/cadastro/relprfo.h"
