#include "sales/exchanges/permissaousuariotroca.h"
