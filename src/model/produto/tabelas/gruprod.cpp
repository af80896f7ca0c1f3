#include "model/produto/tabelas/gruprod.h"
