#include "model/produto/relprfo.h"
