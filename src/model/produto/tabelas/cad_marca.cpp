#include "model/produto/tabelas/cad_marca.h"
