#include "registers/taxes/cad_cnae.h"
