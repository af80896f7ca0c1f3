#include "model/produto/tabelas/familia.h"
