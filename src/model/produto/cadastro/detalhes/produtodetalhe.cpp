#include "model/produto/cadastro/detalhes/produtodetalhe.h"
