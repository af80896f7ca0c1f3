#include "registers/sales/tipodoc.h"
