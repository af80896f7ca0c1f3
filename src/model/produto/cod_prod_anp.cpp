#include "model/produto/cod_prod_anp.h"
