#include "model/produto/produtodescontoatacado.h"
