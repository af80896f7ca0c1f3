#include "model/produto/precos/produtodescontoatacado.h"
