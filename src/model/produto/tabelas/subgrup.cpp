#include "model/produto/tabelas/subgrup.h"
