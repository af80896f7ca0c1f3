#include "registers/sales/clascli.h"
