#include "model/produto/cadastro/cod_prod_anp.h"
