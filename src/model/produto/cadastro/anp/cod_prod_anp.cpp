#include "model/produto/cadastro/anp/cod_prod_anp.h"
