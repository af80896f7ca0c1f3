#include "model/impostos/csosn_por_produto.h"
