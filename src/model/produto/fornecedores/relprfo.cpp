#include "model/produto/fornecedores/relprfo.h"
