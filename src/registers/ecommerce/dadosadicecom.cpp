#include "registers/ecommerce/dadosadicecom.h"
