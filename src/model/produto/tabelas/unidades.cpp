#include "model/produto/tabelas/unidades.h"
