#include "registers/partners/metavendedor.h"
