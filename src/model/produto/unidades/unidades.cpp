#include "model/produto/unidades/unidades.h"
