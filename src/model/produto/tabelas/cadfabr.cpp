#include "model/produto/tabelas/cadfabr.h"
