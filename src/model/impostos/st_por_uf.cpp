#include "model/impostos/st_por_uf.h"
