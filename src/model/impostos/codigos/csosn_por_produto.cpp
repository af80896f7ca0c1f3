#include "model/impostos/codigos/csosn_por_produto.h"
