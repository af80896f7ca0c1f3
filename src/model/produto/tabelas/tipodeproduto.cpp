#include "model/produto/tabelas/tipodeproduto.h"
