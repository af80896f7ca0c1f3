#include "model/produto/fornecedores/fornece.h"
