#include "registers/partners/prazos_b2b.h"
