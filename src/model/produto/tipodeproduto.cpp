#include "model/produto/tipodeproduto.h"
