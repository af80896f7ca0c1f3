#include "model/produto/cadastro/fornece.h"
