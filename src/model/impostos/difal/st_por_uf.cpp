#include "model/impostos/difal/st_por_uf.h"
