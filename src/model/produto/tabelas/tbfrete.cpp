#include "model/produto/tabelas/tbfrete.h"
