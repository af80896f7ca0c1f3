#include "registers/partners/comissaonivel.h"
