#include "model/produto/unidades.h"
