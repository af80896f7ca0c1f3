#include "model/produto/locais/locprod.h"
