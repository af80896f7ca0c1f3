#include "model/produto/locprod.h"
