#include "model/produto/produtodetalhe.h"
