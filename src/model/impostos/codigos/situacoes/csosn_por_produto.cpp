#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
