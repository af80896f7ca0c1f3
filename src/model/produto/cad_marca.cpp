#include "model/produto/cad_marca.h"
