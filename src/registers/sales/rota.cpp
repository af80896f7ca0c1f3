#include "registers/sales/rota.h"
