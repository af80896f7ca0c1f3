#include "model/produto/cadastro/produtodetalhe.h"
